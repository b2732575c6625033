// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving a hand, by New Hand or by closing the window, the same way for
// every game: what it asks, what it records, and that a No keeps the hand.
#pragma once

#include "games/framework/gamebase.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

struct TLeavingCase {
    const char* Name;
    int Moves;      // moves made before leaving
    bool ByClosing; // leave by closing the window, else New Hand
    bool Answer;    // the player's answer, if asked
    bool Asks;      // a question is expected
    bool Records;   // one result is expected
};

// Deals `hand`, makes the case's moves with `move(i)`, leaves as the case
// says and checks the outcome.
inline void CheckLeavingHand(TGame& game, RecordingOutside& world, int hand,
                             const TLeavingCase& c, const std::function<void(int)>& move) {
    SCOPED_TRACE(c.Name);
    game.DealHand(hand);
    for (int i = 0; i < c.Moves; ++i)
        move(i);
    const int score = game.TotalScore;
    world.answer = c.Answer;
    if (c.ByClosing) {
        const bool closes = game.CloseQuery();
        EXPECT_EQ(closes, !c.Asks || c.Answer);
        if (closes)
            game.Close();
    } else {
        EXPECT_EQ(game.StartNewHand(NewRandomHand), !c.Asks || c.Answer);
    }
    ASSERT_EQ(world.questions.size(), c.Asks ? 1u : 0u);
    if (c.Asks) {
        EXPECT_EQ(world.questions[0],
                  c.ByClosing ? "Are you sure you want to abandon this hand and exit this game?"
                              : "Are you sure you want to abandon this hand and deal a new one?");
    }
    ASSERT_EQ(world.results.size(), c.Records ? 1u : 0u);
    if (c.Records) {
        EXPECT_EQ(world.results[0], score);
    }
    if (c.Asks && !c.Answer) {
        // No leaves the hand exactly as it was.
        EXPECT_EQ(game.MoveCount, c.Moves);
        EXPECT_EQ(game.HandNumber(), hand);
    }
    // Closing once more (the window going away) records nothing further.
    if (c.ByClosing && c.Answer) {
        game.Close();
        EXPECT_EQ(world.results.size(), c.Records ? 1u : 0u);
    }
}
