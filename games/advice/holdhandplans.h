// SPDX-License-Identifier: GPL-3.0-or-later
// What a draw-poker player weighs: each set of cards to keep followed by the
// draw, and each move that ends the hand or the turn (Cash In, a category).
#pragma once

#include "games/advice/rolloutadvisor.h"

// The plans of a hold-hand game: every listed move but the holds and the
// draw alone, then, while a draw is listed, for every set of positions to
// keep, the hold clicks that make the marks so (position order) and Draw.
std::vector<TPlan> HoldHandPlans(TGame& game);

std::unique_ptr<TMoveAdvisor> MakeHoldHandAdvisor();
