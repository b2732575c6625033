#include "sharedforms.h"

#include "gameregistry.h"
#include "optionsdialog.h"
#include "statsdialog.h"

namespace {
TSharedForms* current = nullptr;
} // namespace

TSharedForms::TSharedForms() {
    current = this;
}

TSharedForms::~TSharedForms() {
    current = nullptr;
    OptionsDialogForm = nullptr;
    StatsDialogForm = nullptr;
}

QWidget* SharedSelectHandDialog() {
    if (current == nullptr)
        return nullptr;
    if (!current->selectHand_ && SelectHandFormCreator)
        current->selectHand_ = SelectHandFormCreator();
    return current->selectHand_.get();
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
