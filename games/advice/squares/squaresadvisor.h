// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Squares move advisor: for the card to place it estimates, for
// every free cell, the expected final score of the game if the card goes
// there.  It knows only what the player knows: the grid, the card, and which
// cards have not been seen yet; the order of the rest of the deal is unknown
// to it.  Each free cell is tried on the same random orders of the unseen
// cards, the rest of the game played out by the greedy line-value policy.
// Cells that make the same move (empty rows or columns are alike) are tried
// once; cells clearly behind the best on the same orders stop taking time,
// and the search ends early once a single move is left.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

struct TSquaresPosition {
    std::array<int, 25> Cells; // card number 0 to 51, or -1 for a free cell
    int Card = -1;             // the card to place
    // Bit n set: card n has not been seen (neither in the grid nor offered).
    std::uint64_t Unseen = 0;

    // Unseen = every card neither in the grid nor the card to place.
    void SetUnseenFromGrid();
};

// The search time per move when none is given: strong enough (see
// bench/advisor_bench; a third of this plays about a point a game worse) and
// quick enough for a hint.  Most moves are decided well before it.
inline constexpr int DefaultAdviceMilliseconds = 300;

struct TAdviceLimits {
    // Processor time of the searching thread for the whole search
    // (milliseconds), so that the search is as deep on a busy machine...
    int Milliseconds = DefaultAdviceMilliseconds;
    // ...but never longer than this by the clock on the wall.
    int WallMilliseconds = 1000;
    // When above 0: exactly this many random orders, whatever the time
    // (repeatable with the same seed).
    int Rounds = 0;
    std::uint64_t Seed = 1;
    // Set from another thread to stop the search early.
    const std::atomic<bool>* Cancel = nullptr;
};

struct TCellAdvice {
    int Cell = -1;
    double Expected = 0.0; // estimated final score of the game
};

struct TAdvice {
    std::vector<TCellAdvice> Cells; // every free cell, best first
    int Rounds = 0;                 // random orders played out
    bool Cancelled = false;
};

// Processor time used by the calling thread (milliseconds).
double ThreadCpuMilliseconds();

// Throws std::invalid_argument for a position that cannot occur (a card
// twice, no card to place, no free cell, the card to place among the unseen).
TAdvice AdviseMove(const TSquaresPosition& position, int scoreSystem,
                   const TAdviceLimits& limits = {});

// The cell the search's play-outs would choose, without searching: greedy on
// the learned line values (for comparison).  Throws as AdviseMove does.
int PlayOutChoice(const TSquaresPosition& position, int scoreSystem);
