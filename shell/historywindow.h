// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: every recorded hand in a table (sorted by any column,
// newest first to begin with; filtered by game and scoring system), the
// chosen game's totals as a chart, Play This Deal (or a double-click on a
// row) and Export to CSV.  Made the first time it is asked for and kept; the
// hands are read again each time it opens.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;
class THistoryChart;
class THistoryModel;

class THistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit THistoryWindow(QWidget* parent = nullptr);

    // Reads every hand again.  game: the catalogue's index of the game to
    // show (-1: leave the filter as it is).
    void Load(int game = -1);
    void cboFilterChange();
    void btnPlayClick();
    void btnExportClick();
    // Writes the rows shown, in the table's order, to file; false (and the
    // player told) when the file cannot be written.
    bool ExportCsv(const QString& file);

    // The file chooser of Export to CSV (empty: cancelled); tests replace it.
    std::function<QString(QWidget*)> ChooseExportFile;

    QComboBox* cboGame;
    QComboBox* cboScoring;
    QLabel* lblCount;
    THistoryChart* chtTotals;
    QTableView* tblHands;
    QPushButton* btnPlay;
    QPushButton* btnExport;
    QPushButton* btnClose;
    THistoryModel* Model;

private:
    void FillGameChoices();
    void ShowChart();
    void UpdatePlayButton();
    // The catalogue's index of the current row's game; -1 when no row is
    // chosen or its game is none of this program's.
    int CurrentCatalogueGame() const;
};

// Opens the program's history window modally over opener, with this game's
// hands (catalogue index; -1: as it was left).  A deal chosen there waits in
// TakeReplayRequest for the launcher.
void ShowHistory(QWidget* opener, int game = -1);
