// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor of the games without a search of their own: every plan the
// position offers is played on, to the end of the hand, by the greedy player
// over many guesses at the cards the player cannot see; the plan whose hands
// end highest on average is the advice.  Every plan meets the same guesses
// and the same future deals, so that the comparison is fair.
#pragma once

#include "games/advice/moveadvisor.h"

#include <memory>
#include <vector>

// Moves meant together: the hint shows them at once and advises the first.
using TPlan = std::vector<TMove>;
// The plans worth comparing in a position.
using TPlanLister = std::vector<TPlan> (*)(TGame& game);

// Each listed move alone: the plans of the grid games.
std::vector<TPlan> EachMoveAlone(TGame& game);

class TRolloutAdvisor : public TMoveAdvisor {
public:
    explicit TRolloutAdvisor(TPlanLister plans = &EachMoveAlone) : plans_(plans) {}
    std::optional<TMoveAdvice> Advise(TGame& game, const std::atomic<bool>& cancel) override;
    void Limit(int milliseconds, int rounds) override;

private:
    TPlanLister plans_;
    // Time for the guesses, well inside the hint's second; a fixed number
    // of guesses instead when Rounds is set (the bench's repeatable runs).
    int milliseconds_ = 600;
    int rounds_ = 0;
};

std::unique_ptr<TMoveAdvisor> MakeRolloutAdvisor();
