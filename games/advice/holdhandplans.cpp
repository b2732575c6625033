// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/holdhandplans.h"

#include "games/framework/holdhand.h"

#include <algorithm>

// A game that is not a hold-hand game gets each listed move as a plan of its own.
std::vector<TPlan> HoldHandPlans(TGame& game) {
    const auto* hand = dynamic_cast<const THoldHandGame*>(&game);
    const std::vector<TMove> moves = game.LegalMoves();
    if (hand == nullptr)
        return EachMoveAlone(game);
    std::vector<TPlan> plans;
    std::vector<int> holdable;
    bool drawListed = false;
    for (const TMove& move : moves) {
        if (move.Kind == TMoveKind::ToggleHold)
            holdable.push_back(move.From);
        else if (move.Kind == TMoveKind::Draw)
            drawListed = true;
        else
            plans.push_back({move});
    }
    if (!drawListed)
        return plans.empty() ? EachMoveAlone(game) : plans;
    // One plan per subset of the holdable positions, bit i of keep meaning holdable[i] ends up
    // held; clicks go only where the mark differs. With holdable {0, 2}, 0 held and keep = 2:
    // click 0, click 2, Draw.
    const unsigned sets = 1u << holdable.size();
    for (unsigned keep = 0; keep < sets; ++keep) {
        TPlan plan;
        for (std::size_t i = 0; i < holdable.size(); ++i) {
            const int position = holdable[i];
            const bool held = hand->HoldMarks[static_cast<std::size_t>(position)] == MarkHold;
            if (held != ((keep >> i) & 1u))
                plan.push_back(TMove::ToggleHold(position));
        }
        plan.push_back(TMove::Draw());
        plans.push_back(std::move(plan));
    }
    return plans;
}

// The rollout advisor weighs each of these plans.
std::unique_ptr<TMoveAdvisor> MakeHoldHandAdvisor() {
    return std::make_unique<TRolloutAdvisor>(&HoldHandPlans);
}
