// Where the five cards of a hold hand and their hold buttons go: the cards
// spread evenly left of what stands beside them, each button centred under
// its card.  Where neighbouring buttons would touch (small cards), the outer
// two move to the outer card edges, and if that is not enough buttons 2 and 4
// drop one row.
#pragma once

#include "gridlayout.h"

#include <array>

struct THoldHandLayout {
    std::array<TRect, 5> Cards;
    std::array<TRect, 5> Holds;
};

// right: the left edge of the control beside the hand (the cards share the
// width up to it); top: the cards' top.
THoldHandLayout LayOutHoldHand(int right, int top, TSize card, TSize button);
