#include "sharedforms.h"

#include "gameregistry.h"
#include "optionsdialog.h"
#include "statsdialog.h"

namespace {
TSharedForms* current = nullptr;
} // namespace

TSharedForms::TSharedForms() {
    if (SelectHandFormCreator)
        selectHand_ = SelectHandFormCreator();
    current = this;
}

TSharedForms::~TSharedForms() {
    current = nullptr;
    OptionsDialogForm = nullptr;
    StatsDialogForm = nullptr;
}

TStatsDialogForm* SharedStatsDialog() {
    if (current == nullptr)
        return nullptr;
    if (!current->stats_) {
        current->stats_ = std::make_unique<TStatsDialogForm>();
        StatsDialogForm = current->stats_.get();
    }
    return current->stats_.get();
}

TOptionsDialogForm* SharedOptionsDialog() {
    if (current == nullptr)
        return nullptr;
    if (!current->options_) {
        current->options_ = std::make_unique<TOptionsDialogForm>();
        OptionsDialogForm = current->options_.get();
    }
    return current->options_.get();
}
