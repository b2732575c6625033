// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/pokercalc.h"
#include "cards/translatable.h"

#include <stdexcept>
#include <utility>

// Indexed by the HandCategory values, so the order must stay that of the enum, from FiveOfAKind at
// 0 to NoHand at 10; QT_TRANSLATE_NOOP keeps the English text and marks it for translation under
// "Hands".
const std::array<std::string, HandCategoryCount> HandNames = {
    QT_TRANSLATE_NOOP("Hands", "Five Of A Kind"),
    QT_TRANSLATE_NOOP("Hands", "Royal Flush"),
    QT_TRANSLATE_NOOP("Hands", "Straight Flush"),
    QT_TRANSLATE_NOOP("Hands", "Four Of A Kind"),
    QT_TRANSLATE_NOOP("Hands", "Straight"),
    QT_TRANSLATE_NOOP("Hands", "Full House"),
    QT_TRANSLATE_NOOP("Hands", "Three Of A Kind"),
    QT_TRANSLATE_NOOP("Hands", "Flush"),
    QT_TRANSLATE_NOOP("Hands", "Two Pair"),
    QT_TRANSLATE_NOOP("Hands", "One Pair"),
    QT_TRANSLATE_NOOP("Hands", "None")};

namespace {

// Above every real rank (0 to 12) and suit (0 to 3), so after sorting, unknown places sit at the
// high end and cannot equal a real card.
constexpr int Unknown = 99;

// The evaluation state: overwritten by every call, read through the getters.
HandResult last;

int RankOf(char c) {
    switch (c) {
    case 'A': return 0;
    case 'T': return 9;
    case 'J': return 10;
    case 'Q': return 11;
    case 'K': return 12;
    // Ranks run from 0 for an ace to 12 for a king: '5' - '1' gives 4, and 'T' is 9.
    default: return (c >= '2' && c <= '9') ? c - '1' : Unknown;
    }
}

int SuitOf(char c) {
    switch (c) {
    case 'C': return 0;
    case 'S': return 1;
    case 'D': return 2;
    case 'H': return 3;
    default: return Unknown;
    }
}

// Comb sort exactly as the scores were always computed: gaps 3, 2, 1, 1, ...
void CombSort(std::array<int, 5>& r) {
    int gap = 5;
    bool swapped = true;
    // A pass with gap 1 is a bubble pass, and the loop ends only after one of them makes no swap,
    // so r leaves in ascending order.
    while (gap > 1 || swapped) {
        gap = gap * 8 / 11;
        if (gap == 0)
            gap = 1;
        swapped = false;
        for (int i = 0; i < 5 - gap; ++i) {
            if (r[i] > r[i + gap]) {
                std::swap(r[i], r[i + gap]);
                swapped = true;
            }
        }
    }
}

} // namespace

HandResult EvaluateHand(std::string_view text) {
    if (text.size() < 10)
        throw std::out_of_range("hand text \"" + std::string(text) +
                                "\" is shorter than ten characters");
    std::array<int, 5> r{};
    std::array<int, 5> s{};
    for (int i = 0; i < 5; ++i) {
        r[i] = RankOf(text[2 * i]);
        s[i] = SuitOf(text[2 * i + 1]);
    }
    // Unknown places become distinct, never consecutive, and never share a suit.
    for (int i = 0; i < 5; ++i) {
        // Places 0 and 3 unknown become 99 and 93, two apart, so neither makes a pair nor extends
        // a run.
        if (r[i] == Unknown)
            r[i] = Unknown - 2 * i;
        if (s[i] == Unknown)
            s[i] = Unknown - 2 * i;
    }
    CombSort(r);

    // Each test assumes sorted ranks, where equal ranks are adjacent; stronger categories are
    // tested later and overwrite. For 3,3,3,7,7 the pair, two-pair, three and full-house tests all
    // match, and FullHouse stays.
    int category = NoHand;
    if (r[0] == r[1] || r[1] == r[2] || r[2] == r[3] || r[3] == r[4])
        category = OnePair;
    if ((r[0] == r[1] && r[2] == r[3]) || (r[0] == r[1] && r[3] == r[4]) ||
        (r[1] == r[2] && r[3] == r[4]))
        category = TwoPair;
    if ((r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]) ||
        (r[2] == r[3] && r[3] == r[4]))
        category = ThreeOfAKind;
    if ((r[0] == r[1] && r[2] == r[3] && r[3] == r[4]) ||
        (r[0] == r[1] && r[1] == r[2] && r[3] == r[4]))
        category = FullHouse;
    if ((r[0] == r[1] && r[1] == r[2] && r[2] == r[3]) ||
        (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]))
        category = FourOfAKind;
    if (r[0] == r[1] && r[1] == r[2] && r[2] == r[3] && r[3] == r[4])
        category = FiveOfAKind;
    // With the ace as 0, A2345 is a run (0 to 4); the ace-high straight sorts as 0,9,10,11,12 and
    // is caught by broadway.
    const bool run = r[1] == r[0] + 1 && r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[4] == r[3] + 1;
    const bool broadway = r[0] == 0 && r[1] == 9 && r[2] == 10 && r[3] == 11 && r[4] == 12;
    if (run || broadway)
        category = Straight;
    // A flush overwrites every earlier result: a run becomes StraightFlush, broadway becomes
    // RoyalFlush, and anything else becomes Flush.
    if (s[0] == s[1] && s[1] == s[2] && s[2] == s[3] && s[3] == s[4])
        category = run ? StraightFlush : broadway ? RoyalFlush : Flush;

    int total = 0;
    // A run starting 0,1 is A2345, where the ace counts as one: 1+2+3+4+5 = 15. Otherwise an ace
    // counts 14 and other ranks rank + 1, and unknown ranks (above 12) add nothing, so K,K,Q plus
    // two blanks totals 13+13+12 = 38.
    if ((category == Straight || category == StraightFlush) && r[0] == 0 && r[1] == 1) {
        total = 15;
    } else {
        for (int rank : r) {
            if (rank == 0)
                total += 14;
            else if (rank <= 12)
                total += rank + 1;
        }
    }
    // Only a call that gets this far replaces the results the getters return.
    last = {category, total};
    return last;
}

int GetHandCategory() {
    return last.Category;
}

int GetHandValue() {
    return last.Total;
}
