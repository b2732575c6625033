// SPDX-License-Identifier: GPL-3.0-or-later
// The windows made once and kept, hidden, until the end: the Select Hand
// dialog, the statistics window, the options window and the history window.
// Each is made the first time it is asked for (a game asking for a hand
// number, SharedStatsDialog, SharedOptionsDialog, SharedHistoryWindow), so
// that nothing the launcher does not show is built before it first paints.
// They live until the TSharedForms goes.
#pragma once

#include <QWidget>
#include <memory>

class TSelectHandForm;
class TStatsDialogForm;
class TOptionsDialogForm;
class THistoryWindow;

class TSharedForms {
public:
    TSharedForms();
    ~TSharedForms();
    TSharedForms(const TSharedForms&) = delete;
    TSharedForms& operator=(const TSharedForms&) = delete;

private:
    friend TStatsDialogForm* SharedStatsDialog();
    friend TOptionsDialogForm* SharedOptionsDialog();
    friend TSelectHandForm* SharedSelectHandDialog();
// The history window, made on first use; null while no TSharedForms lives.
THistoryWindow* SharedHistoryWindow();
    friend THistoryWindow* SharedHistoryWindow();

    std::unique_ptr<TSelectHandForm> selectHand_;
    std::unique_ptr<TStatsDialogForm> stats_;
    std::unique_ptr<TOptionsDialogForm> options_;
    std::unique_ptr<THistoryWindow> history_;
};

// The program's statistics and options windows (StatsDialogForm,
// OptionsDialogForm), made on first use; null while no TSharedForms lives.
TStatsDialogForm* SharedStatsDialog();
TOptionsDialogForm* SharedOptionsDialog();
// The Select Hand dialog the game windows share (SelectHandForm), made on
// first use; null while no TSharedForms lives.
TSelectHandForm* SharedSelectHandDialog();
// The history window, made on first use; null while no TSharedForms lives.
THistoryWindow* SharedHistoryWindow();
