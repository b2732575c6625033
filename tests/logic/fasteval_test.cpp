// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"
#include "hands/fasteval.h"
#include "hands/pokercalc.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// Every place a hand text can hold: a card, "--", or a value or a suit alone.
std::array<std::string, 70> PlaceTexts() {
    std::array<std::string, 70> places;
    const std::string values = "A23456789TJQK-";
    const std::string suits = "CSDH-";
    std::size_t n = 0;
    for (char value : values)
        for (char suit : suits)
            places[n++] = std::string{value, suit};
    return places;
}

// Both evaluators ignore the order of the places, so every multiset of five
// places covers all hand texts: the 2,598,960 hands of one deck, hands with
// empty places, two-deck hands with repeated cards and five of a kind.  Under
// the sanitizers every 23rd multiset is checked (the full sweep takes minutes
// there), plus every hand of cards and empty places.
TEST(FastEvaluator, AgreesWithEvaluateHandOnEveryHandText) {
    const auto places = PlaceTexts();
    const int count = static_cast<int>(places.size());
    std::string text(10, '-');
    long checked = 0;
    long multiset = 0;
    int failures = 0;
    std::array<int, 5> p{};
    for (p[0] = 0; p[0] < count; ++p[0])
        for (p[1] = p[0]; p[1] < count; ++p[1])
            for (p[2] = p[1]; p[2] < count; ++p[2])
                for (p[3] = p[2]; p[3] < count; ++p[3])
                    for (p[4] = p[3]; p[4] < count; ++p[4]) {
                        bool cardsOnly = true;
                        for (int i = 0; i < 5; ++i) {
                            const std::string& place = places[static_cast<std::size_t>(p[i])];
                            text[2 * i] = place[0];
                            text[2 * i + 1] = place[1];
                            cardsOnly = cardsOnly && ((place[0] == '-') == (place[1] == '-'));
                        }
                        if (Sanitized && !cardsOnly && multiset++ % 23 != 0)
                            continue;
                        const HandResult slow = EvaluateHand(text);
                        const HandResult fast = FastEvaluateText(text);
                        ++checked;
                        if ((slow.Category != fast.Category || slow.Total != fast.Total) &&
                            ++failures <= 10)
                            ADD_FAILURE() << text << ": " << slow.Category << "/" << slow.Total
                                          << " against " << fast.Category << "/" << fast.Total;
                    }
    EXPECT_EQ(failures, 0);
    EXPECT_GE(checked, Sanitized ? 4'000'000L : 16'108'764L);

    // The card codes used by search are the codes of the card names.
    for (int number = 0; number < DeckSize; ++number) {
        const TCard card(number);
        EXPECT_EQ(FastCardOf(number), FastPlaceOf(card.Name[0], card.Name[1])) << card.Name;
    }
    EXPECT_THROW(FastCardOf(52), std::out_of_range);
    EXPECT_THROW(FastEvaluateText("AC2D"), std::out_of_range);
}

} // namespace
