// SPDX-License-Identifier: GPL-3.0-or-later
// The greedy player: the listed move after which the total is highest.  The
// headless bench plays it, and the rollout advisor plays its hands out with
// it.
#pragma once

#include "games/framework/move.h"

#include <optional>
#include <vector>

class TGame;

struct TTriedMove {
    TMove Move;
    int Total = 0; // the total right after it
};

// The move of moves after which the total is highest, ties by the list's
// order; each is tried and the position (and the deal generator) put back.
// Nothing for no moves.
std::optional<TTriedMove> BestTriedMove(TGame& game, const std::vector<TMove>& moves);

// The greedy player's move of moves (the game's list now): the best tried,
// or nothing when nothing raises the total and the best only moves a card
// from place to place: the player would deal again rather than shuffle for
// ever.
std::optional<TMove> GreedyMove(TGame& game, const std::vector<TMove>& moves);

// A card moved from one place to another: play that may go on for ever.
bool Rearranges(const TMove& move);
