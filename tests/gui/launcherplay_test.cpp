// SPDX-License-Identifier: GPL-3.0-or-later
// Every game opened from the launcher's list of games: the launcher hides
// while the game window is active and comes back after; the window carries
// the game's name; a hand with a move, left by closing the window (after the
// question when it is unfinished), is recorded under the game's name.
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "shell/catalogue.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"

#include <QToolButton>

#include <functional>
#include <map>
#include <string>

namespace {

// One move of each game, made through its rules as the window's handler
// would make it on a fresh deal.
template <typename TForm> using TMove = std::function<void(TForm&)>;
using TAnyMove = std::function<void(TGameForm&)>;

template <typename TForm> std::pair<const std::string, TAnyMove> MoveOf(TMove<TForm> move) {
    return {CatalogueRowOf<TForm>().Name(),
            [move](TGameForm& window) { move(dynamic_cast<TForm&>(window)); }};
}

const std::map<std::string, TAnyMove>& Moves() {
    static const std::map<std::string, TAnyMove> moves = {
        MoveOf<TPokerSquaresForm>([](auto& w) { w.Squares().MakeMove(::TMove::PlaceCard(0)); }),
        MoveOf<TPokerShuffleForm>([](auto& w) { w.Shuffle().MakeMove(::TMove::Drag(0, 1)); }),
        MoveOf<TPokerEliminationForm>(
            [](auto& w) { w.Elimination().MakeMove(::TMove::PlaceCard(12)); }),
        MoveOf<TPokerPuzzleForm>([](auto& w) { w.Puzzle().MakeMove(::TMove::Slide(7)); }),
        MoveOf<TPokerColumnsForm>([](auto& w) { w.Columns().MakeMove(::TMove::PlaceCard(0)); }),
        MoveOf<TPokerHoldemForm>([](auto& w) { w.btnCashIn->click(); }),
        MoveOf<TPokerYachtForm>([](auto& w) { w.Input().Make(::TMove::ScoreCategory(0)); }),
    };
    return moves;
}

std::vector<int> GameIndexes() {
    std::vector<int> indexes;
    for (const TGameInfo& game : GameCatalogue())
        indexes.push_back(game.Traits.Index);
    return indexes;
}

class LauncherPlay : public TGameWindowTest<TGameForm>, public ::testing::WithParamInterface<int> {
protected:
    TTestGameHost host;
};

TEST_P(LauncherPlay, TheGameOpensAndItsHandIsRecordedUnderItsName) {
    const TGameInfo& game = GameInfo(GetParam());
    const auto move = Moves().find(game.Name());
    ASSERT_NE(move, Moves().end()) << game.Name() << " has no move here";
    QWidget launcher;
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    bool hiddenMeanwhile = false;
    bool asks = false;
    int score = -1;
    QString caption;
    WhenModal<TGameForm>([&](TGameForm* window) {
        hiddenMeanwhile = !launcher.isVisible();
        caption = window->windowTitle();
        move->second(*window);
        EXPECT_EQ(window->Game().MoveCount, 1);
        score = window->Game().TotalScore;
        asks = window->Game().HandInProgress();
        EXPECT_TRUE(window->close()); // the host answers Yes
    });
    EXPECT_TRUE(OpenGameWindow(GetParam(), &launcher));
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(caption.startsWith(QString::fromStdString(game.Name()) + " [Hand Number "))
        << caption.toStdString();
    EXPECT_EQ(host.questions,
              asks ? QStringList{"Are you sure you want to abandon this hand and exit this game?"}
                   : QStringList{});
    EXPECT_EQ(ReadIniInteger(game.Name(), "Games", 0), 1);
    EXPECT_EQ(ReadIniInteger(game.Name(), "Score", -1), score);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, LauncherPlay, ::testing::ValuesIn(GameIndexes()),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name = GameInfo(param.param).Name();
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
