// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint of every game window: key H shows a listed move on the table
// with its label, and is no move at all (no count, undo step, sound, score
// or record); the next move takes it away.
#include "games/framework/gamebase.h"
#include "games/framework/window/gamehint.h"
#include "games/framework/window/hintmark.h"
#include "tests/gui/gamewindowtesting.h"
#include "tests/logic/sameposition.h"

#include <algorithm>

namespace {

class GameHint : public TGameWindowTest<TGameForm>, public ::testing::WithParamInterface<int> {
protected:
    int GamesRecorded() const {
        return ReadIniInteger(GameInfo(GetParam()).Name(), "Games", 0);
    }
};

TEST_P(GameHint, ShowsAListedMoveAndChangesNothing) {
    const TGameInfo& row = GameInfo(GetParam());
    ASSERT_NE(row.Traits.MakeAdvisor, nullptr) << row.Name();
    OpenGame(GetParam(), 40 + GetParam());
    TGame& game = form->Game();
    // A little way into the hand.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(game.MakeMove(game.LegalMoves().front()));
    host.sounds.clear();
    const TGameContext before = game.Position();
    const int moves = game.MoveCount;
    const int total = game.TotalScore;
    const int depth = game.UndoHistory().Depth();
    const int recorded = GamesRecorded();
    const std::vector<TMove> listed = game.LegalMoves();

    QTest::keyClick(form.get(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Hint().Shown().has_value(); }, 5000));
    const TMoveAdvice& advice = *form->Hint().Shown();
    EXPECT_NE(std::find(listed.begin(), listed.end(), advice.Move), listed.end())
        << MoveText(advice.Move);
    ASSERT_FALSE(form->Hint().Marks().empty());
    for (const THintMark* mark : form->Hint().Marks())
        EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(form->Hint().Badge().isVisible());
    EXPECT_EQ(form->Hint().Badge().Label(), QString::fromStdString(advice.Label));

    // No move: the position, count, total, undo, sounds and records stand.
    EXPECT_TRUE(SamePosition(game.Position(), before));
    EXPECT_EQ(game.MoveCount, moves);
    EXPECT_EQ(game.TotalScore, total);
    EXPECT_EQ(game.UndoHistory().Depth(), depth);
    EXPECT_EQ(GamesRecorded(), recorded);
    EXPECT_TRUE(host.sounds.empty());

    // Taking the advice is a move, and the hint goes.
    const THintMark* mark = form->Hint().Marks().front();
    ASSERT_TRUE(game.MakeMove(advice.Move));
    EXPECT_FALSE(form->Hint().Shown().has_value());
    EXPECT_FALSE(mark->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameHint, ::testing::Range(0, GameCount()),
                         [](const auto& row) {
                             std::string name = GameInfo(row.param).Name();
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
