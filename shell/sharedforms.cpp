// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sharedforms.h"

#include "games/framework/window/selecthand.h"
#include "shell/historywindow.h"
#include "shell/optionsdialog.h"
#include "shell/statsdialog.h"

namespace {
// The single live TSharedForms that the Shared* functions build into; the constructor sets it and
// the destructor clears it, so every getter returns null outside that lifetime.
TSharedForms* current = nullptr;
} // namespace

TSharedForms::TSharedForms() {
    current = this;
}

TSharedForms::~TSharedForms() {
    current = nullptr;
    // Clearing the globals here keeps them from pointing at dialogs that the unique_ptr members
    // free just after this body ends.
    OptionsDialogForm = nullptr;
    StatsDialogForm = nullptr;
}

TSelectHandForm* SharedSelectHandDialog() {
    if (current == nullptr)
        return nullptr;
    if (!current->selectHand_)
        current->selectHand_ = std::make_unique<TSelectHandForm>();
    return current->selectHand_.get();
}

TStatsDialogForm* SharedStatsDialog() {
    if (current == nullptr)
        return nullptr;
    if (!current->stats_) {
        current->stats_ = std::make_unique<TStatsDialogForm>();
        // StatsDialogForm is set only when the dialog is first made, so it stays null until
        // SharedStatsDialog is first called.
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

THistoryWindow* SharedHistoryWindow() {
    if (current == nullptr)
        return nullptr;
    if (!current->history_)
        current->history_ = std::make_unique<THistoryWindow>();
    return current->history_.get();
}
