// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/historywindow.h"

#include "shell/catalogue.h"
#include "shell/historychart.h"
#include "shell/historymodel.h"
#include "shell/replay.h"
#include "shell/sharedforms.h"
#include "store/gamedata.h"
#include "store/history/history.h"
#include "ui/application.h"
#include "ui/dialogframe.h"
#include "ui/logictexts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A CSV field, quoted when it holds a separator, a quote or a line break.
QString CsvField(const QString& text) {
    // Example: a,b becomes "a,b". Inside quotes, each quote is doubled, so say "hi" becomes "say
    // ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A linear search by name. It gives -1 for a name the catalogue lacks.
int CatalogueIndexOf(const std::string& name) {
    for (int g = 0; g < GameCount(); ++g)
        if (GameInfo(g).Name() == name)
            return g;
    return -1;
}

} // namespace

THistoryWindow::THistoryWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("%1 - History").arg(ApplicationTitle()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(760, 540);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(tr("&Game:"), this));
    cboGame = new QComboBox(this);
    cboGame->setObjectName(QStringLiteral("cboGame"));
    cboGame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filters->addWidget(cboGame);
    filters->addSpacing(12);
    auto* scoringLabel = new QLabel(tr("&Scoring:"), this);
    filters->addWidget(scoringLabel);
    cboScoring = new QComboBox(this);
    cboScoring->setObjectName(QStringLiteral("cboScoring"));
    // Each choice carries the system number that SetFilter takes, with EverySystem for the first
    // choice.
    cboScoring->addItem(tr("All scoring systems"), THistoryModel::EverySystem);
    // Systems 0 to 2 are named through the same mapping the table uses.
    for (int system = 0; system < 3; ++system)
        cboScoring->addItem(THistoryModel::ScoringName(system), system);
    filters->addWidget(cboScoring);
    filters->addStretch();
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    filters->addWidget(lblCount);
    layout->addLayout(filters);
    // Item 0 of the filter row is the "&Game:" label, so its mnemonic moves focus to the game box.
    qobject_cast<QLabel*>(filters->itemAt(0)->widget())->setBuddy(cboGame);
    scoringLabel->setBuddy(cboScoring);

    chtTotals = new THistoryChart(this);
    layout->addWidget(chtTotals, 2);

    Model = new THistoryModel(this);
    tblHands = new QTableView(this);
    tblHands->setObjectName(QStringLiteral("tblHands"));
    tblHands->setModel(Model);
    tblHands->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblHands->setSelectionMode(QAbstractItemView::SingleSelection);
    tblHands->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHands->setAlternatingRowColors(true);
    tblHands->setWordWrap(false);
    tblHands->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured row by row.
    tblHands->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row takes its height from the font plus 6 pixels, so the height is fixed once rather
    // than measured per row.
    tblHands->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = tblHands->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const int widths[THistoryModel::ColumnCount] = {120, 90, 70, 60, 55, 120, 60, 70};
    for (int column = 0; column < THistoryModel::ColumnCount; ++column)
        tblHands->setColumnWidth(column, widths[column]);
    // The indicator matches the model's own starting sort, ended time descending. Enabling sorting
    // then applies the same order.
    header->setSortIndicator(THistoryModel::EndedColumn, Qt::DescendingOrder);
    // With sorting enabled, header clicks reach Model->sort with the column and order.
    tblHands->setSortingEnabled(true);
    layout->addWidget(tblHands, 3);

    auto* buttons = new QHBoxLayout;
    btnPlay = new QPushButton(tr("&Play This Deal"), this);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setToolTip(tr("Deal this hand number again under its scoring system "
                           "(the scoring system saved in the options stays)"));
    btnPlay->setAutoDefault(false);
    btnExport = new QPushButton(tr("&Export to CSV..."), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setAutoDefault(false);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    // Esc closes, and so does Enter, except on a row of the table, where it
    // plays that deal (the window is gone before Enter reaches Close).
    btnClose->setDefault(true);
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnExport);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    // btnExportClick gets the file name through this member. An empty name stands for a cancelled
    // dialog.
    ChooseExportFile = [](QWidget* over) {
        return QFileDialog::getSaveFileName(over, tr("Export to CSV"),
                                            QDir::home().filePath(tr("Tressalo history.csv")),
                                            tr("CSV files (*.csv);;All files (*)"));
    };

    // A change in either box recomputes the whole filter and the chart.
    connect(cboGame, &QComboBox::currentIndexChanged, this, [this] { cboFilterChange(); });
    connect(cboScoring, &QComboBox::currentIndexChanged, this, [this] { cboFilterChange(); });
    // A double-click on a row, or Enter, plays its deal.
    connect(tblHands, &QTableView::activated, this, [this] { btnPlayClick(); });
    connect(tblHands->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { UpdatePlayButton(); });
    // After a reset the current row may no longer exist, so the button is checked again.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] { UpdatePlayButton(); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void THistoryWindow::Load(int game) {
    // A valid game number chooses that game. Otherwise the current choice's name is kept, so
    // reloading keeps the filter.
    const QString chosen = game >= 0 && game < GameCount()
                               ? QString::fromStdString(GameInfo(game).Name())
                               : cboGame->currentData().toString();
    THistoryRows rows;
    if (THandHistory* history = ProgramHistory())
        rows = history->ReadAll();
    {
        // With signals blocked, clearing and refilling the box does not run the filter on
        // half-built choices. A single cboFilterChange follows the block instead.
        const QSignalBlocker quiet(cboGame);
        Model->SetRows(std::move(rows));
        FillGameChoices();
        const int place = cboGame->findData(chosen);
        // A name missing from the choices falls back to index 0, all games.
        cboGame->setCurrentIndex(place >= 0 ? place : 0);
    }
    cboFilterChange();
}

void THistoryWindow::FillGameChoices() {
    // The program's games, then any other game the file names (a game of
    // another version of the program).
    cboGame->clear();
    // The empty data marks "All games"; cboFilterChange reads an empty name as EveryGame.
    cboGame->addItem(tr("All games"), QString());
    for (const std::string& name : GameNames())
        cboGame->addItem(QString::fromStdString(name), QString::fromStdString(name));
    for (const std::string& name : Model->Rows().Games)
        if (cboGame->findData(QString::fromStdString(name)) < 0)
            cboGame->addItem(QString::fromStdString(name), QString::fromStdString(name));
}

void THistoryWindow::cboFilterChange() {
    const std::string name = cboGame->currentData().toString().toStdString();
    int game = THistoryModel::EveryGame;
    if (!name.empty()) {
        // A game without rows matches none of them.
        const std::vector<std::string>& games = Model->Rows().Games;
        const auto found = std::find(games.begin(), games.end(), name);
        // -2 is neither EveryGame nor any row's game, so the table and chart become empty instead
        // of showing every game.
        game = found == games.end() ? -2 : static_cast<int>(found - games.begin());
    }
    Model->SetFilter(game, cboScoring->currentData().toInt());
    const int count = Model->rowCount();
    // %L1 groups digits by locale, for example "12,345 hands".
    lblCount->setText(count == 1 ? tr("1 hand") : tr("%L1 hands").arg(count));
    ShowChart();
}

void THistoryWindow::ShowChart() {
    // With every game shown there is no chart, only this message.
    if (Model->GameFilter() == THistoryModel::EveryGame) {
        chtTotals->SetMessage(tr("Choose a game to see its totals in a chart."));
        return;
    }
    std::vector<int> totals;
    // The totals are taken in the order played rather than the table's sort order, so sorting a
    // column never changes the chart.
    for (const THistoryRow* row : Model->ShownInOrderPlayed())
        totals.push_back(row->Total);
    if (totals.empty())
        chtTotals->SetMessage(tr("No hands of %1 here yet.").arg(cboGame->currentText()));
    else
        chtTotals->SetTotals(std::move(totals));
}

int THistoryWindow::CurrentCatalogueGame() const {
    const QModelIndex current = tblHands->currentIndex();
    if (!current.isValid())
        return -1;
    const THistoryRow& row = Model->Shown(current.row());
    // row.Game is an index into the file's game names. That name is then looked up in the
    // catalogue, giving -1 when this program lacks it.
    return CatalogueIndexOf(Model->Rows().Games[static_cast<std::size_t>(row.Game)]);
}

void THistoryWindow::UpdatePlayButton() {
    // The button is disabled without a current row, or for a game this program cannot open.
    btnPlay->setEnabled(CurrentCatalogueGame() >= 0);
}

void THistoryWindow::btnPlayClick() {
    const int game = CurrentCatalogueGame();
    if (game < 0)
        return;
    const THistoryRow& row = Model->Shown(tblHands->currentIndex().row());
    // The replay carries the catalogue index, the hand number and the row's stored scoring system;
    // the window then closes.
    RequestReplay({game, row.HandNumber, row.ScoreSystem});
    accept();
}

void THistoryWindow::btnExportClick() {
    const QString file = ChooseExportFile(this);
    if (!file.isEmpty())
        ExportCsv(file);
}

bool THistoryWindow::ExportCsv(const QString& file) {
    // The header is fixed English in column order. The Time column is written as raw seconds,
    // hence its name.
    QString text = QStringLiteral("Game,Hand Number,Scoring,Total,Moves,Ended,Seconds,Result\n");
    for (int i = 0; i < Model->rowCount(); ++i) {
        const THistoryRow& row = Model->Shown(i);
        QStringList fields;
        for (int column = 0; column < THistoryModel::ColumnCount; ++column) {
            if (column == THistoryModel::EndedColumn) {
                // Local time with its offset, so that the moment is exact.
                const QDateTime local = QDateTime::fromSecsSinceEpoch(row.Ended);
                // Converting to the local offset makes the ISO text carry that offset, such as
                // +01:00, rather than a bare local time.
                fields << local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
            } else if (column == THistoryModel::TimeColumn) {
                fields << QString::number(row.Seconds);
            } else {
                // Other columns use the untranslated cell text, quoted for CSV when needed.
                fields << CsvField(Model->Text(row, column, false));
            }
        }
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as
    // it was.
    QSaveFile out(file);
    // A failure to open, to write or to commit shows one error message and returns false.
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        ShowErrorMessage(this, tr("Unable to write to %1").arg(file));
        return false;
    }
    return true;
}

void ShowHistory(QWidget* opener, int game) {
    // Without a shared window, nothing is shown.
    THistoryWindow* window = SharedHistoryWindow();
    if (window == nullptr)
        return;
    window->Load(game);
    // A damaged file moved aside, or a history turned off, is told first.
    if (const std::string notice = TakeHistoryNotice(); !notice.empty())
        ShowErrorMessage(opener, StoreMessageText(notice));
    ExecOver(*window, opener);
}
