// SPDX-License-Identifier: GPL-3.0-or-later
// Where the five cards of a hold hand and their hold buttons go: the cards
// spread evenly left of what stands beside them, each button centred under
// its card.  Where neighbouring buttons would touch (small cards), the outer
// two move to the outer card edges, and if that is not enough buttons 2 and 4
// drop one row.
#pragma once

#include "games/framework/gridlayout.h"

#include <array>
#include <vector>

struct THoldHandLayout {
    std::array<TRect, 5> Cards;
    std::array<TRect, 5> Holds;
};

// right: the left edge of the control beside the hand (the cards share the
// width up to it); top: the cards' top; gap: between a card and its button,
// and between the two rows of buttons.
THoldHandLayout LayOutHoldHand(int right, int top, TSize card, TSize button, int gap = 8);

// Whether every rectangle lies inside a client area of this size and no two
// of them meet: the test a fitted layout of separate controls passes.
bool AllInsideApart(const std::vector<TRect>& rects, TSize client);
// Whether a hold hand keeps at least gap pixels before and between its
// cards (the space after the last is as wide as before the first).
bool HoldHandKeepsGaps(const THoldHandLayout& hand, int gap);
