// The windows made once and kept, hidden, until the end: the Select Hand
// dialog (when the game windows have registered it), the statistics window
// and the options window.  Select Hand is made at start; the statistics and
// options windows the first time they are asked for (SharedStatsDialog,
// SharedOptionsDialog), so that nothing the launcher does not show is built
// before it first paints.  They live until the TSharedForms goes.
#pragma once

#include <QWidget>
#include <memory>

class TStatsDialogForm;
class TOptionsDialogForm;

class TSharedForms {
public:
    TSharedForms();
    ~TSharedForms();
    TSharedForms(const TSharedForms&) = delete;
    TSharedForms& operator=(const TSharedForms&) = delete;

private:
    friend TStatsDialogForm* SharedStatsDialog();
    friend TOptionsDialogForm* SharedOptionsDialog();

    std::unique_ptr<QWidget> selectHand_;
    std::unique_ptr<TStatsDialogForm> stats_;
    std::unique_ptr<TOptionsDialogForm> options_;
};

// The program's statistics and options windows (StatsDialogForm,
// OptionsDialogForm), made on first use; null while no TSharedForms lives.
TStatsDialogForm* SharedStatsDialog();
TOptionsDialogForm* SharedOptionsDialog();
