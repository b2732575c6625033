// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Shuffle's move advisor as every game's advisor is asked: the par of
// the cards on the grid and, while the grid scores less, the swap that puts
// one card where the nearest par arrangement wants it.  Following the hints
// reaches the par in at most 24 swaps.
#pragma once

#include "games/advice/moveadvisor.h"
#include "games/advice/shuffle/shufflepar.h"

#include <memory>
#include <mutex>
#include <utility>

// The last par found, for the advisors that share it: the same cards are
// asked about hint after hint, each time by a new advisor.
class TShuffleParMemory {
public:
    std::optional<TShufflePar> Find(const TShuffleGrid& sortedCards, int scoreSystem);
    void Keep(const TShuffleGrid& sortedCards, int scoreSystem, const TShufflePar& par);

private:
    std::mutex mutex_;
    TShuffleGrid cards_{};
    int system_ = -1;
    TShufflePar par_;
};

class TShuffleMoveAdvisor : public TMoveAdvisor {
public:
    // memory: shared only among advisors with the same limits.
    explicit TShuffleMoveAdvisor(
        const TShuffleParLimits& limits = {},
        std::shared_ptr<TShuffleParMemory> memory = std::make_shared<TShuffleParMemory>())
        : limits_(limits), memory_(std::move(memory)) {}
    std::optional<TMoveAdvice> Advise(TGame& game, const std::atomic<bool>& cancel) override;

private:
    std::optional<TShufflePar> ParOf(const TShuffleGrid& cards, int scoreSystem,
                                     const std::atomic<bool>& cancel);

    TShuffleParLimits limits_;
    std::shared_ptr<TShuffleParMemory> memory_;
};

std::unique_ptr<TMoveAdvisor> MakePokerShuffleAdvisor();
