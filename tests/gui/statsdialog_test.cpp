// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"
#include "tests/gui/shelltesting.h"
#include "shell/statsdialog.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Each test opens a fresh store in its own temporary folder through TShellTest.
class StatsDialog : public TShellTest {};

// Each row's four texts, by game index.
std::vector<QStringList> Rows(const TStatsDialogForm& form) {
    // Row g holds game g's name, games played, average and best; the four label arrays are indexed
    // alike, so lblGameName's size bounds all four.
    std::vector<QStringList> rows;
    for (std::size_t g = 0; g < form.lblGameName.size(); ++g)
        rows.push_back({form.lblGameName[g]->text(), form.lblNumGames[g]->text(),
                        form.lblAvgScore[g]->text(), form.lblBestScore[g]->text()});
    return rows;
}

TEST_F(StatsDialog, EmptyStoreShowsEveryGameWithZerosAndTheCaption) {
    OpenStore();
    TStatsDialogForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tressalo - Statistics"));
    EXPECT_EQ(form.size(), QSize(313, 198));
    form.show();
    const auto rows = Rows(form);
    ASSERT_EQ(rows.size(), GameCatalogue().size());
    // Rows are placed by each game's Traits.Index, not by the order of the catalogue.
    for (const TGameInfo& game : GameCatalogue())
        EXPECT_EQ(rows[static_cast<std::size_t>(game.Traits.Index)],
                  (QStringList{QString::fromStdString(game.Name()), "0", "0", "0"}));
    form.hide();
}

TEST_F(StatsDialog, AverageIsTheWholeQuotientAndEveryShowingReloads) {
    OpenStore();
    TStatsDialogForm form;
    WriteIniInteger("Poker Puzzle", "Games", 3);
    WriteIniInteger("Poker Puzzle", "Score", 20);
    WriteIniInteger("Poker Puzzle", "Best", 11);
    form.show();
    // A score of 20 over 3 games shows as 6, the whole quotient, not 6.67.
    EXPECT_EQ(Rows(form)[3], (QStringList{"Poker Puzzle", "3", "6", "11"}));
    form.hide();
    // Changed while the form is hidden; showing it again must reread the store, giving 20 / 4 = 5.
    WriteIniInteger("Poker Puzzle", "Games", 4);
    form.show();
    EXPECT_EQ(Rows(form)[3][1], "4");
    EXPECT_EQ(Rows(form)[3][2], "5");
    form.hide();
}

TEST_F(StatsDialog, ClearAnsweredNoChangesNothingAndYesZeroesAllGamesButNotPlacements) {
    OpenStore();
    for (int g = 0; g < GameCount(); ++g) {
        const std::string section = GameInfo(g).Name();
        // Game g gets g + 1 games and a score of 10 (g + 1), so rows differ before the clear.
        WriteIniInteger(section, "Games", g + 1);
        WriteIniInteger(section, "Score", 10 * (g + 1));
        WriteIniInteger(section, "Best", 10);
    }
    WriteIniInteger("Poker Yacht", "Width", 640);
    TStatsDialogForm form;
    form.show();
    const auto before = Rows(form);

    QString question;
    // Queued before the click, since the click opens the modal box and blocks until it is
    // answered; the poll answers it from inside that modal loop.
    AnswerMessageBox(QMessageBox::No, &question);
    QTest::mouseClick(form.btnClear, Qt::LeftButton);
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to clear the statistics?"));
    EXPECT_EQ(Rows(form), before);
    // Poker Holdem holds 6 games from the loop above, so it is game 5; answering No must leave
    // that value as written.
    EXPECT_EQ(ReadIniInteger("Poker Holdem", "Games", -1), 6);

    AnswerMessageBox(QMessageBox::Yes);
    QTest::mouseClick(form.btnClear, Qt::LeftButton);
    for (const QStringList& row : Rows(form))
        EXPECT_EQ(row.mid(1), (QStringList{"0", "0", "0"}));
    for (int g = 0; g < GameCount(); ++g) {
        const std::string section = GameInfo(g).Name();
        EXPECT_EQ(ReadIniInteger(section, "Games", -1), 0);
        EXPECT_EQ(ReadIniInteger(section, "Score", -1), 0);
        EXPECT_EQ(ReadIniInteger(section, "Best", -1), 0);
    }
    // Clearing zeroes only Games, Score and Best, so the Width key in a game's section survives.
    EXPECT_EQ(ReadIniInteger("Poker Yacht", "Width", -1), 640);
    form.hide();
}

TEST_F(StatsDialog, OkAndEscapeClose) {
    OpenStore();
    TStatsDialogForm form;
    for (bool escape : {false, true}) {
        // exec() blocks in its own loop, so the close is queued to run once that loop is running.
        QTimer::singleShot(0, [&] {
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        });
        form.exec();
        // The same form is shown twice, so a dialog closed by OK must open again for the Escape
        // pass.
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
