// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Shuffle's move advisor as every game's advisor is asked: the par of
// the cards on the grid and, while the grid scores less, the swap that puts
// one card where the nearest par arrangement wants it.  Following the hints
// reaches the par in at most 24 swaps.
#pragma once

#include "games/framework/moveadvisor.h"
#include "games/pokershuffle/shufflepar.h"

#include <memory>
#include <mutex>

class TShuffleMoveAdvisor : public TMoveAdvisor {
public:
    explicit TShuffleMoveAdvisor(const TShuffleParLimits& limits = {}) : limits_(limits) {}
    std::optional<TMoveAdvice> Advise(TGame& game, const std::atomic<bool>& cancel) override;

private:
    // The par of the cards under the system, kept from the last search: the
    // same cards are asked about hint after hint.
    std::optional<TShufflePar> ParOf(const TShuffleGrid& cards, int scoreSystem,
                                     const std::atomic<bool>& cancel);

    TShuffleParLimits limits_;
    std::mutex lastMutex_;
    TShuffleGrid lastCards_{};
    int lastSystem_ = -1;
    TShufflePar lastPar_;
};

std::unique_ptr<TMoveAdvisor> MakePokerShuffleAdvisor();
