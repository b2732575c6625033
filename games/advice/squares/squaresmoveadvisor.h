// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Squares' move advisor as every game's advisor is asked: the cell for
// the card on offer that the search expects to end with the highest total.
#pragma once

#include "games/advice/moveadvisor.h"
#include "games/advice/squares/squaresadvisor.h"

#include <memory>

class TSquaresMoveAdvisor : public TMoveAdvisor {
public:
    // limits.Cancel is set by each request.
    explicit TSquaresMoveAdvisor(const TAdviceLimits& limits = {}) : limits_(limits) {}
    std::optional<TMoveAdvice> Advise(TGame& game, const std::atomic<bool>& cancel) override;
    void Limit(int milliseconds, int rounds) override {
        limits_.Milliseconds = milliseconds;
        limits_.Rounds = rounds;
    }

private:
    TAdviceLimits limits_;
};

std::unique_ptr<TMoveAdvisor> MakePokerSquaresAdvisor();
