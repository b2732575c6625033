// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Shuffle's par: the best total that twenty-five given cards make on
// the 5 x 5 grid, with an arrangement that scores it, found by simulated
// annealing over swaps.  The search depends only on which cards they are and
// on the scoring system, never on how they lie now, so the same cards always
// get the same par and the same arrangement.
#pragma once

#include "games/framework/gridlines.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

// Card numbers (0 to 51) by place, row-major.
using TShuffleGrid = std::array<int, GridPlaces>;

struct TShufflePar {
    int Total = 0;
    TShuffleGrid Grid{};
    // False when the time ran out before every run was made: the best found
    // by then, which a later search of the same cards may beat.
    bool Whole = true;
};

// How hard the search works: Runs annealing runs of Steps swaps tried each,
// every run from its own shuffle of the cards.  For the same number of swaps,
// twelve runs did better than six longer or 24 shorter ones, and runs started
// again from the best grid so far did worse than fresh ones
// (bench/shufflepar_bench).  The defaults are the hint's: some seven million
// swaps, a fifth of a second or so on a desktop processor.
struct TShuffleParLimits {
    int Runs = 12;
    std::int64_t Steps = 600'000;
    // Temperatures at the start and the end of a run, as multiples of the
    // mean size of a swap's change in total.
    double HotFactor = 1.0;
    double ColdFactor = 0.05;
    // Wall time after which the search stops and gives the best so far
    // (0: none).  The hint's search sets one, so that a slow or busy machine
    // still gets a hint inside the hint's second.
    int Milliseconds = 0;
};

// The total of the grid's ten lines under the scoring system.
int ShuffleGridTotal(const TShuffleGrid& grid, int scoreSystem);

// The par of the cards (any order; 25 distinct card numbers) under the
// scoring system.  Nothing when cancel is set before the search ends; the best
// so far, not Whole, when limits.Milliseconds run out first.
std::optional<TShufflePar> FindShufflePar(const TShuffleGrid& cards, int scoreSystem,
                                          const std::atomic<bool>* cancel = nullptr,
                                          const TShuffleParLimits& limits = {});
