// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: every game side by side, a row each, with Clear.
// Its context menu, and a double-click on a game's row, open the history.
#pragma once

#include <QDialog>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QFrame;

class TStatsDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit TStatsDialogForm(QWidget* parent = nullptr);

    // Fills the rows from the store.
    void FormShow();
    void btnClearClick();
    // The history window over this one, with this game's hands (-1: as it
    // was left).  A deal chosen there to play closes this window too.
    void OpenHistory(int game);

    QFrame* Panel4;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* lblHand0;
    QLabel* lblScore0;
    // A row per game the store keeps statistics for, by game index.
    std::vector<QLabel*> lblGameName;
    std::vector<QLabel*> lblNumGames;
    std::vector<QLabel*> lblAvgScore;
    std::vector<QLabel*> lblBestScore;
    QPushButton* OKBtn;
    QPushButton* btnClear;
    QPushButton* HelpBtn;
    // The context menu's way to the history window.
    QAction* mnuHistory;

    static constexpr int HelpContext = 220;

protected:
    void showEvent(QShowEvent* event) override;
    // F1 opens the window's help topic, as Help does.
    void keyPressEvent(QKeyEvent* event) override;
    // A double-click on a game's row opens that game's history.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The one statistics window of the program, created at start.
extern TStatsDialogForm* StatsDialogForm;
