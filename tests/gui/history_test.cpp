// SPDX-License-Identifier: GPL-3.0-or-later
// The history window over a history of the test's own: what it shows, its
// filters, chart and export; a deal played again from it, from the launcher
// and from a game window's statistics; Clear asking about the history; a
// history that cannot be written told once from a game window.
#include "games/pokersquares/window/pokersquaresform.h"
#include "shell/historychart.h"
#include "shell/historymodel.h"
#include "shell/historywindow.h"
#include "shell/pokermain.h"
#include "shell/replay.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "shell/statsdialog.h"
#include "store/history/history.h"
#include "store/history/recordinstore.h"
#include "tests/gui/gamewindowtesting.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace {

// The fixture adds helpers that fill the program's history and read back the history window.
class HistoryWindow : public TShellTest {
protected:
    // A hand of the history, ended `minute` minutes into the test's day.
    static THistoryHand Hand(const char* game, int number, int system, int total, int minute,
                             bool finished = true) {
        THistoryHand hand;
        hand.Game = game;
        hand.HandNumber = number;
        hand.ScoreSystem = system;
        hand.Total = total;
        hand.Moves = 25;
        // Ends are one minute apart, so a larger minute is a newer hand: minute 6 gives
        // 1'767'000'360, the time the first row expects below.
        hand.Ended = 1'767'000'000 + 60 * minute;
        // 75 seconds shows as "1:15", and 25 moves as "25".
        hand.Seconds = 75;
        hand.Finished = finished;
        return hand;
    }
    // A failed Add ends only this helper, not the test, as with any gtest ASSERT in a void
    // function.
    void Add(const THistoryHand& hand) { ASSERT_TRUE(ProgramHistory()->Add(hand)); }
    static QStringList Column(const THistoryWindow& window, int column) {
        QStringList texts;
        for (int row = 0; row < window.Model->rowCount(); ++row)
            texts << window.Model->index(row, column).data().toString();
        return texts;
    }
    static void Choose(QComboBox* box, const QString& text) {
        // findText gives -1 for a missing entry; the assertion stops a misspelt choice from
        // leaving the filter unchanged without notice.
        const int place = box->findText(text);
        ASSERT_GE(place, 0) << text.toStdString();
        box->setCurrentIndex(place);
    }
};

TEST_F(HistoryWindow, ShowsEveryHandNewestFirstAndFiltersChartsSortsAndExportsThem) {
    OpenStore();
    Add(Hand("Poker Squares", 11, 2, 100, 1));
    Add(Hand("Poker Squares", 12, 2, 250, 2));
    Add(Hand("Poker Yacht", 13, 2, 300, 3, false));
    Add(Hand("Poker Squares", 14, 2, 180, 4));
    Add(Hand("Poker Squares", 15, 0, 20, 5));
    // Hand 16 ends last, so it heads the newest-first list even though its game is not in the
    // catalogue.
    Add(Hand("Poker Future", 16, 1, 5, 6)); // a game this program does not have
    TSharedForms forms;
    THistoryWindow& window = *SharedHistoryWindow();
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tressalo - History");

    EXPECT_EQ(Column(window, THistoryModel::HandColumn),
              (QStringList{"16", "15", "14", "13", "12", "11"}));
    EXPECT_EQ(window.lblCount->text(), "6 hands");
    EXPECT_EQ(window.chtTotals->Message(), "Choose a game to see its totals in a chart.");
    // Row 0 is hand 16: its scoring system 1 shows as "American", and its 75 seconds as "1:15".
    const QStringList first = {"Poker Future", "16", "American", "5", "25",
                               QDateTime::fromSecsSinceEpoch(1'767'000'360).toString("yyyy-MM-dd HH:mm"),
                               "1:15", "Finished"};
    for (int column = 0; column < THistoryModel::ColumnCount; ++column)
        EXPECT_EQ(window.Model->index(0, column).data().toString(), first[column]) << column;
    // Row 3 is hand 13, added unfinished, so its result reads "Left".
    EXPECT_EQ(Column(window, THistoryModel::ResultColumn)[3], "Left");
    // A game of another version's is listed, but cannot be played here.
    window.tblHands->setCurrentIndex(window.Model->index(0, 0));
    // Row 0 (Poker Future) cannot be played; row 1 (hand 15 of Poker Squares) can.
    EXPECT_FALSE(window.btnPlay->isEnabled());
    window.tblHands->setCurrentIndex(window.Model->index(1, 0));
    EXPECT_TRUE(window.btnPlay->isEnabled());

    // One game: its totals in the order played, the best marked.
    Choose(window.cboGame, "Poker Squares");
    // With Poker Squares chosen, the table keeps newest first but the chart runs oldest first:
    // 100, 250, 180, 20, with the best, 250, at place 1.
    EXPECT_EQ(Column(window, THistoryModel::HandColumn), (QStringList{"15", "14", "12", "11"}));
    EXPECT_EQ(window.chtTotals->Totals(), (std::vector<int>{100, 250, 180, 20}));
    EXPECT_EQ(BestPlace(window.chtTotals->Totals()), 1);
    // "Wild" is system 2, as the export line below shows, so hand 15 (system 0) drops out and
    // three hands remain.
    Choose(window.cboScoring, "Wild");
    EXPECT_EQ(window.lblCount->text(), "3 hands");
    EXPECT_EQ(window.chtTotals->Totals(), (std::vector<int>{100, 250, 180}));
    Choose(window.cboGame, "Poker Holdem");
    EXPECT_EQ(window.lblCount->text(), "0 hands");
    EXPECT_EQ(window.chtTotals->Message(), "No hands of Poker Holdem here yet.");
    Choose(window.cboGame, "Poker Squares");

    // A click on a header sorts by that column, the lowest first.
    const QHeaderView* header = window.tblHands->horizontalHeader();
    // The click lands 10 pixels inside the Total header; either direction is accepted for it.
    // sortByColumn then fixes ascending order so that the export's order is known.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(THistoryModel::TotalColumn) + 10,
                             header->height() / 2));
    const QStringList totals = Column(window, THistoryModel::TotalColumn);
    EXPECT_TRUE(totals == (QStringList{"100", "180", "250"}) ||
                totals == (QStringList{"250", "180", "100"}))
        << totals.join(' ').toStdString();
    window.tblHands->sortByColumn(THistoryModel::TotalColumn, Qt::AscendingOrder);

    // The rows shown, in the table's order.
    const QString csv = FolderPath() + "/export.csv";
    ASSERT_TRUE(window.ExportCsv(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the last newline, leaving the header and three
    // rows.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Game,Hand Number,Scoring,Total,Moves,Ended,Seconds,Result");
    const QDateTime ended = QDateTime::fromSecsSinceEpoch(1'767'000'060);
    // The time is written in ISO form with the local UTC offset; toOffsetFromUtc makes that offset
    // explicit in the text, and the parse below checks that it gives back the same instant.
    EXPECT_EQ(lines[1], "Poker Squares,11,Wild,100,25," +
                            ended.toOffsetFromUtc(ended.offsetFromUtc()).toString(Qt::ISODate) +
                            ",75,Finished");
    // In ascending totals (100, 180, 250) the last row is hand 12.
    EXPECT_TRUE(lines[3].startsWith("Poker Squares,12,Wild,250,"));
    EXPECT_EQ(QDateTime::fromString(lines[1].section(',', 5, 5), Qt::ISODate).toSecsSinceEpoch(),
              1'767'000'060);
    window.hide();
}

TEST_F(HistoryWindow, ADealIsPlayedAgainUnderItsSystemWithoutChangingTheSavedOption) {
    OpenStore();
    // The saved system (2) differs from the hand's (1), so the checks can tell which one a replay
    // used.
    WriteIniInteger("Options", "ScoreSystem", 2);
    Add(Hand("Poker Puzzle", 4321, 1, 90, 1));
    ConnectGameWindows();
    TPokerMainForm form(StoreFile());
    TSharedForms forms;
    form.show();

    // -1 marks a value never filled in, which would show a window that never opened.
    struct TOpened {
        int game = -1, hand = -1, system = -1, saved = -1;
    };
    const auto note = [](TOpened& opened, TGameForm* window) {
        opened = {window->GameIndex(), window->Game().HandNumber(), window->ScoreSystem(),
                  ReadIniInteger("Options", "ScoreSystem", -1)};
    };

    // From the launcher's menu, which shows the game chosen in the launcher:
    // a double-click on the row.
    form.lstGames->setCurrentRow(3);
    TOpened replayed;
    // The click selects the row and the double-click plays it. The handler for the history window
    // is set before the one for the game window it leads to.
    WhenModal<THistoryWindow>([](THistoryWindow* history) {
        const QRect row = history->tblHands->visualRect(history->Model->index(0, 1));
        QTest::mouseClick(history->tblHands->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(history->tblHands->viewport(), Qt::LeftButton, {}, row.center());
    });
    WhenModal<TGameForm>([&](TGameForm* window) {
        note(replayed, window);
        window->close();
    });
    form.mnuHistoryClick();
    EXPECT_EQ(replayed.game, 3);
    EXPECT_EQ(replayed.hand, 4321);
    EXPECT_EQ(replayed.system, 1);
    // The replay used system 1 while the saved option stayed 2.
    EXPECT_EQ(replayed.saved, 2);
    EXPECT_TRUE(form.isVisible());

    // From a game window's statistics, through their context menu: the game
    // window closes, then the deal is dealt; the next Play is as ever.  Enter
    // on the row plays it, as a double-click does.
    TOpened fromGame, next;
    form.lstGames->setCurrentRow(0);
    // Play on row 0 opens Poker Squares. Its statistics, the statistics' History action and Enter
    // in the history then ask for the deal. Each handler is set before the call that opens its
    // window.
    WhenModal<TGameForm>([&](TGameForm* squares) {
        WhenModal<TStatsDialogForm>([](TStatsDialogForm* stats) {
            WhenModal<THistoryWindow>([](THistoryWindow* history) {
                history->tblHands->setCurrentIndex(history->Model->index(0, 0));
                QTest::keyClick(history->tblHands, Qt::Key_Return);
            });
            stats->mnuHistory->trigger();
        });
        squares->btnStatsClick();
        // The game window must already be hidden when the statistics return.
        EXPECT_FALSE(squares->isVisible());
        // The replayed window comes only after this handler returns, so its handler is set here.
        WhenModal<TGameForm>([&](TGameForm* window) {
            note(fromGame, window);
            window->close();
        });
    });
    form.btnPlayClick();
    EXPECT_EQ(fromGame.game, 3);
    EXPECT_EQ(fromGame.hand, 4321);
    EXPECT_EQ(fromGame.system, 1);
    WhenModal<TGameForm>([&](TGameForm* window) {
        note(next, window);
        window->close();
    });
    // The next Play is expected to open game 3 again, but under the saved system 2, with no replay
    // left pending.
    form.btnPlayClick();
    EXPECT_EQ(next.game, 3);
    EXPECT_EQ(next.system, 2);
    EXPECT_FALSE(ReplayRequested());
    form.close();
    SetGameHost(nullptr);
}

class GameWindowHistory : public TGameWindowTest<TPokerSquaresForm> {};

TEST_F(GameWindowHistory, AReplayedSystemHoldsUntilTheOptionsSaveAnother) {
    // The first window deals hand 77 under system 0, while the fixture's saved system is 2.
    TPokerSquaresForm::SetFirstHand(77, 0);
    form = std::make_unique<TPokerSquaresForm>(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form->show();
    EXPECT_EQ(form->Game().HandNumber(), 77);
    EXPECT_EQ(form->ScoreSystem(), 0);
    // Options closed without a change of system (the card size, say).
    host.changeOptions = [] {
        WriteIniInteger("Options", "CardSize", 0);
        return false;
    };
    form->btnOptionsClick();
    EXPECT_EQ(form->ScoreSystem(), 0);
    host.changeOptions = [] {
        WriteIniInteger("Options", "ScoreSystem", 1);
        return false;
    };
    form->btnOptionsClick();
    EXPECT_EQ(form->ScoreSystem(), 1);
    EXPECT_TRUE(form->close());
}

TEST_F(GameWindowHistory, AHistoryThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    std::filesystem::path history = StoreFile().parent_path() / "Tressalo.history.sqlite";
    // An empty history file, made read-only before the window opens, so every write to it is
    // refused.
    QFile(QString::fromStdString(history.string())).open(QIODevice::WriteOnly);
    std::filesystem::permissions(history, std::filesystem::perms::owner_read);
    Open(1); // records the hand Open's window dealt first
    form->StartNewHand(2);
    // Two hands are recorded, yet exactly one error is reported; the store's count of 2 shows that
    // the statistics are still written.
    EXPECT_EQ(host.errors,
              QStringList{"Unable to write to " + QString::fromStdString(history.string()) +
                          "\nThe file is read-only.\nHands are not added to the history until "
                          "Tressalo is started again."});
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Games", -1), 2);
    EXPECT_EQ(form->Game().HandNumber(), 2);
    EXPECT_TRUE(form->close());
}

// Answers the message boxes in turn, noting their texts.
void AnswerMessageBoxes(std::vector<QMessageBox::StandardButton> answers, QStringList* texts) {
    // With no answers left, no handler is set.
    if (answers.empty())
        return;
    WhenModal<QMessageBox>([answers, texts](QMessageBox* box) {
        *texts << box->text();
        // The next box comes from this click, so its handler, with the remaining answers, must be
        // in place before the click.
        AnswerMessageBoxes({answers.begin() + 1, answers.end()}, texts);
        box->button(answers.front())->click();
    });
}

TEST_F(HistoryWindow, ClearAsksAboutTheHistoryWhenItHoldsHandsAndDoesWhatWasAnswered) {
    OpenStore();
    TStatsDialogForm stats;
    stats.show();
    const QString clear = "Are you sure you want to clear the statistics?";
    const QString alsoHistory = "Do you also want to clear the history of hands?";
    struct TCase {
        std::vector<QMessageBox::StandardButton> answers;
        QStringList questions;
        bool historyKept;
        int gamesAfter;
    };
    // No: only the first question, and nothing is cleared. Yes then No: the statistics clear but
    // the history stays. Yes then Yes: both clear.
    const TCase cases[] = {
        {{QMessageBox::No}, {clear}, true, 1},
        {{QMessageBox::Yes, QMessageBox::No}, {clear, alsoHistory}, true, 0},
        {{QMessageBox::Yes, QMessageBox::Yes}, {clear, alsoHistory}, false, 0},
    };
    for (const TCase& c : cases) {
        // Each case records one hand, so the history has hands and Games becomes 1. The reset
        // below brings it back to 0 for the next case.
        RecordInStore({.Game = 0, .HandNumber = 5, .Score = 40, .Moves = 25, .Finished = true});
        QStringList asked;
        AnswerMessageBoxes(c.answers, &asked);
        stats.btnClear->click();
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(ProgramHistory()->HasHands(), c.historyKept);
        EXPECT_EQ(ReadIniInteger("Poker Squares", "Games", -1), c.gamesAfter);
        WriteIniInteger("Poker Squares", "Games", 0);
    }
    // An empty history is not asked about.
    ProgramHistory()->Clear();
    QStringList asked;
    AnswerMessageBoxes({QMessageBox::Yes}, &asked);
    stats.btnClear->click();
    EXPECT_EQ(asked, QStringList{clear});
    stats.hide();
}

} // namespace
