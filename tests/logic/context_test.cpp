// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Each position is told apart by its MoveCount.
void Move(TUndoHistory& history, int n) {
    // MoveCount tells positions apart, and TotalScore is set to ten times it so that each undo
    // check also proves a second field came back.
    history.GameContext.MoveCount = n;
    history.GameContext.TotalScore = 10 * n;
    history.PushGameContext();
}

class UndoRing : public ::testing::Test {
protected:
    // The :: is needed because this member hides the free Move above it.
    void Move(int n) { ::Move(h, n); }
    void SetUp() override {
        beeps = 0;
        // Counting beeps lets a test tell a refused undo, which beeps, from one that was taken;
        // TearDown clears the hook, since the lambda captures this fixture.
        SetUndoBeepHook([this] { ++beeps; });
        h.ResetUndoHistory();
        // After the reset this first push gives UndoDepth 1, the floor that undo never goes below.
        Move(0); // the dealt position
    }
    void TearDown() override { SetUndoBeepHook(nullptr); }
    int beeps = 0;
    std::unique_ptr<TUndoHistory> owned = std::make_unique<TUndoHistory>();
    TUndoHistory& h = *owned;
    TGameContext& GameContext = h.GameContext;
};

TEST_F(UndoRing, UndoAfterTheDealBeepsAndChangesNothing) {
    // With only the deal recorded there is nothing to return to, so the undo beeps and leaves
    // MoveCount, UndoDepth and the latest slot unchanged.
    EXPECT_EQ(GameContext.UndoDepth, 1);
    h.UndoGameContext();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(GameContext.MoveCount, 0);
    EXPECT_EQ(GameContext.UndoDepth, 1);
    EXPECT_EQ(h.LatestSlot(), 1);
}

TEST_F(UndoRing, ThreeMovesThreeUndos) {
    for (int n = 1; n <= 3; ++n)
        Move(n);
    // After three moves the depth is 4, and each undo lowers it by one: move 2 at depth 3, down to
    // the deal at depth 1.
    for (int n = 2; n >= 0; --n) {
        h.UndoGameContext();
        EXPECT_EQ(GameContext.MoveCount, n);
        EXPECT_EQ(GameContext.TotalScore, 10 * n);
        EXPECT_EQ(GameContext.UndoDepth, n + 1);
    }
    EXPECT_EQ(beeps, 0);
    h.UndoGameContext();
    EXPECT_EQ(beeps, 1);
}

TEST_F(UndoRing, AHundredAndFiftyMovesAllowExactlyAHundredUndos) {
    for (int n = 1; n <= 150; ++n)
        Move(n);
    // Only the newest 101 positions are kept (moves 50 to 150), so 100 undos reach move 50 and the
    // 101st beeps.
    EXPECT_EQ(GameContext.UndoDepth, 101);
    for (int i = 0; i < 100; ++i)
        h.UndoGameContext();
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(GameContext.MoveCount, 50);
    EXPECT_EQ(GameContext.UndoDepth, 1);
    h.UndoGameContext();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(GameContext.MoveCount, 50);
}

TEST_F(UndoRing, ANewMoveReplacesTheUndoneOnes) {
    for (int n = 1; n <= 5; ++n)
        Move(n);
    h.UndoGameContext();
    h.UndoGameContext();
    // Pushing after two undos drops moves 4 and 5, so undoing 99 lands on 3, then 2, 1 and 0.
    Move(99);
    h.UndoGameContext();
    EXPECT_EQ(GameContext.MoveCount, 3);
    h.UndoGameContext();
    h.UndoGameContext();
    h.UndoGameContext();
    EXPECT_EQ(GameContext.MoveCount, 0);
    EXPECT_EQ(beeps, 0);
}

TEST_F(UndoRing, WrapsAfterAHundredAndOnePushes) {
    h.ResetUndoHistory();
    // The reset leaves the latest slot at 0, so these 101 pushes fill slots 1 to 101; the next
    // push wraps to slot 0, and undoing it returns to slot 101.
    for (int n = 0; n < 101; ++n)
        Move(n);
    EXPECT_EQ(h.LatestSlot(), 101);
    EXPECT_EQ(h.NextSlot(), 0);
    Move(101);
    EXPECT_EQ(h.LatestSlot(), 0);
    EXPECT_EQ(h.NextSlot(), 1);
    EXPECT_EQ(h.Slot(0).MoveCount, 101);
    h.UndoGameContext();
    EXPECT_EQ(h.LatestSlot(), 101);
    EXPECT_EQ(h.NextSlot(), 0);
    EXPECT_EQ(GameContext.MoveCount, 100);
}

TEST_F(UndoRing, ResetTouchesOnlyTheDepthOfTheRecord) {
    GameContext.Places[3] = {12, 1, 1, 1};
    GameContext.Hole = 7;
    // The reset zeroes the depth and the next slot only, leaving the live record's places and hole
    // as they were.
    h.ResetUndoHistory();
    EXPECT_EQ(GameContext.UndoDepth, 0);
    EXPECT_EQ(GameContext.Places[3].CardNumber, 12);
    EXPECT_EQ(GameContext.Hole, 7);
    EXPECT_EQ(h.Depth(), 0);
    EXPECT_EQ(h.LatestSlot(), 0);
    EXPECT_EQ(h.NextSlot(), 1);
    TGameContext zero;
    std::memset(&zero, 0, sizeof zero);
    EXPECT_EQ(std::memcmp(&h.Slot(1), &zero, sizeof zero), 0);
}

TEST_F(UndoRing, UndoCopiesTheWholeRecord) {
    GameContext.Places[0] = {5, 1, 1, 1};
    GameContext.HoldMarks[2] = 1;
    GameContext.Counter2 = 44;
    Move(1);
    // HoldMarks and Counter2 are set outside Move, yet the undo brings back the values they had
    // when Move(1) copied the record.
    GameContext.Places[0].CardNumber = -1; // emptied: the other bytes stay as they were
    GameContext.HoldMarks[2] = 0;
    GameContext.Counter2 = 45;
    Move(2);
    h.UndoGameContext();
    EXPECT_EQ(GameContext.Places[0].CardNumber, 5);
    EXPECT_EQ(GameContext.HoldMarks[2], 1);
    EXPECT_EQ(GameContext.Counter2, 44);
    EXPECT_EQ(GameContext.UndoDepth, 2);
}

// Two games keep two histories: moves and undos in one never reach the other.
TEST(UndoHistories, AreIndependent) {
    auto first = std::make_unique<TUndoHistory>();
    auto second = std::make_unique<TUndoHistory>();
    first->ResetUndoHistory();
    second->ResetUndoHistory();
    for (int n = 0; n <= 3; ++n)
        Move(*first, n);
    Move(*second, 40);
    Move(*second, 41);
    first->UndoGameContext();
    EXPECT_EQ(first->GameContext.MoveCount, 2);
    EXPECT_EQ(second->GameContext.MoveCount, 41);
    EXPECT_EQ(second->Depth(), 2);
    second->UndoGameContext();
    EXPECT_EQ(second->GameContext.MoveCount, 40);
    EXPECT_EQ(first->GameContext.UndoDepth, 3);
}

} // namespace
