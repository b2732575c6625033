// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator used by search: the same category and card total as
// EvaluateHand, from five card codes added together.  A code carries a rank
// key (sums of up to five keys are distinct for every rank multiset), the
// card's value for the total and a counter for its suit, so a line that gains
// a card only adds that card's code, and one table look-up classifies it.
#pragma once

#include "hands/pokercalc.h"

#include <cstdint>
#include <string_view>

using FastCard = std::uint64_t;

// A place without a card.
inline constexpr FastCard FastEmpty = 0;

// The code of card number 0 to 51 (suit * 13 + value).
FastCard FastCardOf(int cardNumber);
// The code of one place of a hand text: a value letter and a suit letter,
// either of which may be unknown (then it matches nothing, as in EvaluateHand).
FastCard FastPlaceOf(char value, char suit);

// Classifies the sum of five place codes (empty places add nothing).
HandResult FastEvaluateSum(FastCard sum);

inline HandResult FastEvaluate(FastCard a, FastCard b, FastCard c, FastCard d, FastCard e) {
    return FastEvaluateSum(a + b + c + d + e);
}

// The first ten characters of a hand text; shorter texts throw
// std::out_of_range, as EvaluateHand does (but nothing is remembered).
HandResult FastEvaluateText(std::string_view handText);
