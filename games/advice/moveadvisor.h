// SPDX-License-Identifier: GPL-3.0-or-later
// A game's advisor: the move it rates best for the position in play, and
// what that move is worth.  It is asked off the window's thread and plays
// only on its own scratch copy of the game, in which the cards the player
// cannot see have already been shuffled among themselves: an advisor knows
// only what the player knows.
#pragma once

#include "games/framework/move.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

class TGame;

struct TMoveAdvice {
    TMove Move;
    // The total the advisor expects the hand to reach with this move (Poker
    // Shuffle: the best total its cards can make, the par).
    int Value = 0;
    // What the number is, for the player: "expected total 1732", "best 212".
    std::string Label;
    // Where the move is one of several the advisor means together (the holds
    // of a draw, then the draw), all of them in order, Move first; the hint
    // shows them at once.  Empty for a move alone.
    std::vector<TMove> Plan = {};
};

class TMoveAdvisor {
public:
    virtual ~TMoveAdvisor() = default;
    // game: the scratch copy, ScoreSystem set; the advisor may make moves on
    // it and set positions back at will.  cancel: set from another thread
    // when the answer is no longer wanted.  Nothing when no move is listed
    // or the search was cancelled.
    virtual std::optional<TMoveAdvice> Advise(TGame& game, const std::atomic<bool>& cancel) = 0;
    // The bench's limits for the search: processor milliseconds per answer,
    // or (rounds > 0) a fixed amount of work, so that runs repeat.
    virtual void Limit(int /*milliseconds*/, int /*rounds*/) {}
};
