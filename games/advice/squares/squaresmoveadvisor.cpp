// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/squaresmoveadvisor.h"

#include "games/advice/squares/squaresposition.h"
#include "games/pokersquares/pokersquares.h"

#include <cmath>

std::optional<TMoveAdvice> TSquaresMoveAdvisor::Advise(TGame& game,
                                                       const std::atomic<bool>& cancel) {
    // Other games, and a game with no hand in progress, get no advice.
    auto* squares = dynamic_cast<TPokerSquaresGame*>(&game);
    if (squares == nullptr || !squares->HandInProgress())
        return std::nullopt;
    // Only this copy carries the request's cancel flag, and limits_ keeps its own.
    TAdviceLimits limits = limits_;
    limits.Cancel = &cancel;
    const TAdvice advice = AdviseMove(SquaresPositionOf(*squares), game.ScoreSystem, limits);
    // A cancelled search gives nothing, even if some rounds had run.
    if (advice.Cancelled || advice.Cells.empty())
        return std::nullopt;
    const TCellAdvice& best = advice.Cells.front();
    // The estimate is rounded to the nearest whole point for the move and its text.
    const int expected = static_cast<int>(std::lround(best.Expected));
    return TMoveAdvice{TMove::PlaceCard(best.Cell), expected,
                       "expected total " + std::to_string(expected)};
}

std::unique_ptr<TMoveAdvisor> MakePokerSquaresAdvisor() {
    return std::make_unique<TSquaresMoveAdvisor>();
}
