// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"
#include "hands/pokercalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A ten-character hand text holds five two-character places, with "--" for an empty place, paired
// with the category and card total it must give.
struct Case {
    const char* text;
    int category;
    int total;
};

TEST(EvaluateHand, CategoriesAndTotals) {
    const Case cases[] = {
        {"----------", NoHand, 0},
        {"AC--AD----", OnePair, 28},
        {"ASAC--AD--", ThreeOfAKind, 42},
        {"2H3H4H5HAH", StraightFlush, 15},
        {"2H3C4H5HAH", Straight, 15},
        {"THJHQHKHAH", RoyalFlush, 60},
        {"TCJHQHKHAH", Straight, 60},
        {"QCKDAH2S3C", NoHand, 44},
        {"2C2D3C3D3H", FullHouse, 13},
        {"2C5C9CJCKC", Flush, 40},
        {"AC2D3H4S--", NoHand, 23},
        {"thjhqhkhah", NoHand, 0},
        {"THJHQHKHAh", Straight, 60},
        {"5C5S5D5H5C", FiveOfAKind, 25},
        {"5H5H7H9HKH", Flush, 39},
        {"5H5H7H7HKH", Flush, 37},
        {"AC2D--TH9S", NoHand, 35},
        {"9S9C9D9HKD", FourOfAKind, 49},
        {"KSKD2C2H7S", TwoPair, 37},
        {"9C8C7CTCJC", StraightFlush, 45},
        {"3C3S----3D", ThreeOfAKind, 9},
        {"AC2D3H4S5SXXtrailing", Straight, 15}, // characters after the tenth are ignored
    };
    for (const Case& c : cases) {
        const HandResult result = EvaluateHand(c.text);
        // EvaluateHand also leaves its result where GetHandCategory and GetHandValue read it, so
        // each case checks that those two agree with the returned HandResult.
        EXPECT_EQ(GetHandCategory(), c.category) << c.text;
        EXPECT_EQ(GetHandValue(), c.total) << c.text;
        EXPECT_EQ(result.Category, c.category) << c.text;
        EXPECT_EQ(result.Total, c.total) << c.text;
    }
}

// Texts shorter than ten characters must throw std::out_of_range without disturbing the flush
// result left by the first call, which the getters must still report afterwards.
TEST(EvaluateHand, ShortTextRaisesAndKeepsTheResults) {
    EvaluateHand("2C5C9CJCKC");
    for (const char* text : {"", "2C", "2C5C9CJCK"})
        EXPECT_THROW(EvaluateHand(text), std::out_of_range) << text;
    EXPECT_EQ(GetHandCategory(), Flush);
    EXPECT_EQ(GetHandValue(), 40);
}

// All 2,598,960 hands of one deck give the textbook counts, and every card
// total is the sum of the card values (ace-to-five straights 15).
TEST(EvaluateHand, EveryFiveCardHandOfOneDeck) {
    // Only the first two characters of each card name are copied into the hand text, so every name
    // is assumed to have at least two.
    std::array<std::string, 52> names;
    for (int n = 0; n < 52; ++n)
        names[n] = TCard(n).Name;
    std::array<long, HandCategoryCount> counts{};
    std::string text(10, '-');
    long hands = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const int cards[5] = {a, b, c, d, e};
                        int sum = 0;
                        for (int i = 0; i < 5; ++i) {
                            text[2 * i] = names[cards[i]][0];
                            text[2 * i + 1] = names[cards[i]][1];
                            // The card's index modulo 13 gives its value, with 0 counted as 14,
                            // the ace; for example card 27 gives 27 % 13 = 1 and so value 2.
                            const int value = cards[i] % 13;
                            sum += value == 0 ? 14 : value + 1;
                        }
                        const HandResult r = EvaluateHand(text);
                        ++counts[r.Category];
                        ++hands;
                        // Among straights, only ace-2-3-4-5 sums to 28, since 3-7 gives 25 and 4-8
                        // gives 30; that straight must total 15 instead, with the ace counted as
                        // one.
                        const bool wheel =
                            (r.Category == Straight || r.Category == StraightFlush) &&
                            sum == 14 + 2 + 3 + 4 + 5;
                        // FAIL ends the test at the first wrong total instead of logging a failure
                        // for each of up to 2,598,960 hands.
                        if (r.Total != (wheel ? 15 : sum))
                            FAIL() << text << " total " << r.Total;
                    }
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(counts[FiveOfAKind], 0);
    // Royal flushes are counted apart from straight flushes, so 4 + 36 make the textbook 40.
    EXPECT_EQ(counts[RoyalFlush], 4);
    EXPECT_EQ(counts[StraightFlush], 36);
    EXPECT_EQ(counts[FourOfAKind], 624);
    EXPECT_EQ(counts[FullHouse], 3744);
    EXPECT_EQ(counts[Flush], 5108);
    EXPECT_EQ(counts[Straight], 10200);
    EXPECT_EQ(counts[ThreeOfAKind], 54912);
    EXPECT_EQ(counts[TwoPair], 123552);
    EXPECT_EQ(counts[OnePair], 1098240);
    EXPECT_EQ(counts[NoHand], 1302540);
}

TEST(EvaluateHand, OrderOfCardsDoesNotMatter) {
    // Every arrangement of a hand, empty places included, classifies the same.
    const char* hands[] = {"2H3H4H5HAH", "AC--AD----", "2C2D3C3D3H", "QCKDAH2S3C"};
    for (const char* hand : hands) {
        std::array<std::string, 5> places;
        for (int i = 0; i < 5; ++i)
            places[i] = std::string(hand + 2 * i, 2);
        const HandResult expected = EvaluateHand(hand);
        // Starting from the sorted order lets std::next_permutation visit all 120 orders of the
        // five places before it returns false.
        std::array<int, 5> order = {0, 1, 2, 3, 4};
        do {
            std::string text;
            for (int i : order)
                text += places[i];
            const HandResult r = EvaluateHand(text);
            EXPECT_EQ(r.Category, expected.Category) << text;
            EXPECT_EQ(r.Total, expected.Total) << text;
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(HandNames, InCategoryOrder) {
    // HandNames is indexed by category value, so these indices pin the names to the order of the
    // category constants.
    EXPECT_EQ(HandNames[0], "Five Of A Kind");
    EXPECT_EQ(HandNames[4], "Straight");
    EXPECT_EQ(HandNames[7], "Flush");
    EXPECT_EQ(HandNames[10], "None");
}

} // namespace
