// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/pokercalc.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

namespace {

// A hand as text and the score expected under the English, American and Wild systems.
struct Priced {
    const char* text;
    int english, american, wild;
};

TEST(Scoring, HandsUnderTheThreeSystems) {
    // Wild figures are written as multiplier times the cards' total: 2C3D4H5S6C totals 2 + 3 + 4 +
    // 5 + 6 = 20, so 12 × 20; 9S9C9D9HKD totals 36 + 13 = 49.
    const Priced cases[] = {
        {"----------", 0, 0, 0},         {"ASADKCQHJS", 1, 2, 128},
        {"2C5D9HJCKS", 0, 0, 40},        {"THJHQHKHAH", 35, 100, 3000},
        {"AS2S3S4S5S", 30, 75, 600},     {"5C5S5D5H5C", 40, 150, 75 * 25},
        {"9S9C9D9HKD", 16, 50, 25 * 49}, {"2C3D4H5S6C", 12, 15, 12 * 20},
        {"2C2D3C3D3H", 10, 25, 15 * 13}, {"2C2D2H9SKS", 6, 10, 5 * 28},
        {"2C5C9CJCKC", 5, 20, 10 * 40},  {"KSKD2C2H7S", 3, 5, 3 * 37},
    };
    for (const Priced& c : cases) {
        EXPECT_EQ(ScoreHandText(c.text, EnglishScoring), c.english) << c.text;
        EXPECT_EQ(ScoreHandText(c.text, AmericanScoring), c.american) << c.text;
        EXPECT_EQ(ScoreHandText(c.text, WildScoring), c.wild) << c.text;
        // Any system number other than English or American, 5 or -1 alike, scores as Wild.
        EXPECT_EQ(ScoreHandText(c.text, 5), c.wild) << c.text; // any other system is Wild
        EXPECT_EQ(ScoreHandText(c.text, -1), c.wild) << c.text;
    }
}

TEST(Scoring, TableIsCategoryMajor) {
    // English and American ignore the cards' total; Wild multiplies by it.
    for (int category = 0; category < HandCategoryCount; ++category) {
        // English and American ignore the card total, so 99 and 0 price alike.
        EXPECT_EQ(HandScore(category, 99, EnglishScoring), HandScore(category, 0, EnglishScoring));
        EXPECT_EQ(HandScore(category, 99, AmericanScoring),
                  HandScore(category, 0, AmericanScoring));
        // Wild is linear in the total: a total of 6 gives three times a total of 2.
        EXPECT_EQ(HandScore(category, 6, WildScoring), 3 * HandScore(category, 2, WildScoring));
    }
    // A straight beats a full house under English only.
    EXPECT_GT(HandScore(Straight, 0, EnglishScoring), HandScore(FullHouse, 0, EnglishScoring));
    EXPECT_LT(HandScore(Straight, 0, AmericanScoring), HandScore(FullHouse, 0, AmericanScoring));
    EXPECT_LT(HandScore(Straight, 1, WildScoring), HandScore(FullHouse, 1, WildScoring));
    // An out-of-range category throws instead of reading past the table.
    EXPECT_THROW(HandScore(11, 0, 0), std::out_of_range);
}

TEST(Scoring, SystemNames) {
    EXPECT_EQ(ScoreSystemName(0), "English Scoring");
    EXPECT_EQ(ScoreSystemName(1), "American Scoring");
    EXPECT_EQ(ScoreSystemName(2), "Wild Scoring");
    // Any number other than English or American, such as 5, is named Wild.
    EXPECT_EQ(ScoreSystemName(5), "Wild Scoring");
}

} // namespace
