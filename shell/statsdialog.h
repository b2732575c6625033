// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: every game side by side, a row each, with Clear.
#pragma once

#include <QDialog>
#include <vector>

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

    static constexpr int HelpContext = 220;

protected:
    void showEvent(QShowEvent* event) override;
    // F1 opens the window's help topic, as Help does.
    void keyPressEvent(QKeyEvent* event) override;
};

// The one statistics window of the program, created at start.
extern TStatsDialogForm* StatsDialogForm;
