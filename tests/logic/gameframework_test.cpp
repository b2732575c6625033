// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cardpile.h"
#include "games/context.h"
#include "games/framework/cashingame.h"
#include "games/framework/gridlayout.h"
#include "games/framework/gridlines.h"
#include "games/framework/handsheet.h"
#include "games/framework/linesheet.h"
#include "hands/scoring.h"
#include "games/framework/undopiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Twenty-five piles that delete their cards at the end of the test.
struct Grid {
    std::array<std::unique_ptr<TCardPile>, GridPlaces> piles;
    std::array<TCardPile*, GridPlaces> places{};
    Grid() {
        for (int i = 0; i < GridPlaces; ++i) {
            piles[i] = std::make_unique<TCardPile>();
            places[i] = piles[i].get();
        }
    }
    ~Grid() {
        for (auto& pile : piles)
            pile->Empty(true);
    }
    void Put(int place, const char* name) {
        const std::string n = name;
        for (int number = 0; number < 52; ++number) {
            auto* card = new TCard(number);
            if (card->Name == n) {
                card->FaceUp = true;
                places[place]->AddCard(card);
                return;
            }
            delete card;
        }
        FAIL() << "no card " << name;
    }
};

TEST(GridLines, EveryPlaceLiesOnExactlyOneRowAndOneColumn) {
    std::array<int, GridPlaces> rows{}, columns{};
    for (int line = 0; line < LineCount; ++line) {
        std::set<int> places(GridLines[line].begin(), GridLines[line].end());
        ASSERT_EQ(places.size(), 5u);
        for (int place : GridLines[line])
            ++(line < GridSide ? rows : columns)[place];
    }
    for (int place = 0; place < GridPlaces; ++place) {
        EXPECT_EQ(rows[place], 1);
        EXPECT_EQ(columns[place], 1);
        // Rows run left to right, columns top to bottom.
        EXPECT_EQ(GridLines[place / 5][place % 5], place);
        EXPECT_EQ(GridLines[5 + place % 5][place / 5], place);
    }
    EXPECT_EQ(LineCaption(0), "Row 1");
    EXPECT_EQ(LineCaption(4), "Row 5");
    EXPECT_EQ(LineCaption(5), "Column 1");
    EXPECT_EQ(LineCaption(9), "Column 5");
}

TEST(LineSheet, ScoresLinesAsTheyStandUnderEachSystem) {
    Grid grid;
    grid.Put(0, "KH");
    grid.Put(1, "KS"); // row 0: a pair of kings
    grid.Put(24, "2C");
    EXPECT_EQ(LineHandText(grid.places, 0), "KHKS------");
    EXPECT_EQ(LineHandText(grid.places, 9), "--------2C");
    TLineSheet sheet;
    sheet.Reset();
    EXPECT_EQ(sheet.Refresh(WildScoring), 0);
    sheet.Evaluate(grid.places);
    EXPECT_EQ(sheet.Lines[0].Category, OnePair);
    // Wild: pair 2 x 26, lone kings 13 + 13 in columns 0 and 1, the two 2 + 2.
    EXPECT_EQ(sheet.Refresh(WildScoring), 52 + 13 + 13 + 2 + 2);
    EXPECT_EQ(sheet.Lines[4].Score, 2);
    EXPECT_EQ(sheet.Refresh(EnglishScoring), 1);
    EXPECT_EQ(sheet.Refresh(AmericanScoring), 2);
    EXPECT_EQ(sheet.Refresh(7), sheet.Refresh(WildScoring)); // any other system is Wild
}

TEST(HandSheet, FillsInOrderAndRepricesEveryFilledSlot) {
    THandSheet sheet;
    sheet.Clear();
    EXPECT_TRUE(sheet.RecordHand(TwoPair, 30, 4));
    EXPECT_TRUE(sheet.RecordHand(NoHand, 40, 1));
    EXPECT_EQ(sheet.Slots[0].Category, TwoPair);
    EXPECT_TRUE(sheet.Slots[2].IsEmpty());
    EXPECT_EQ(sheet.Refresh(WildScoring), 3 * 30 * 4 + 40);
    EXPECT_EQ(sheet.Refresh(EnglishScoring), 3); // multipliers pay only under Wild
    EXPECT_EQ(sheet.Slots[1].Score, 0);
    EXPECT_EQ(sheet.Refresh(AmericanScoring), 5);
    for (int i = 2; i < HandSlotCount; ++i) {
        EXPECT_FALSE(sheet.IsFull());
        EXPECT_TRUE(sheet.RecordHand(OnePair, 10, 1));
    }
    EXPECT_TRUE(sheet.IsFull());
    EXPECT_FALSE(sheet.RecordHand(FourOfAKind, 20, 1));
    EXPECT_EQ(sheet.Slots[9].Category, OnePair);

    TGameContext context{};
    sheet.SaveTo(context, true);
    THandSheet back;
    back.RestoreFrom(context, true);
    EXPECT_EQ(back.Slots[0].Multiplier, 4);
    EXPECT_EQ(back.Slots[9].Category, OnePair);
    back.RestoreFrom(context, false); // a game without multipliers counts 1
    EXPECT_EQ(back.Slots[0].Multiplier, 1);
}

TEST(CashInChoices, OnlyCompleteLinesAreOfferedWithNameAndPoints) {
    Grid grid;
    const char* row[] = {"2C", "2D", "9H", "9S", "KC"};
    for (int k = 0; k < 4; ++k)
        grid.Put(k, row[k]);
    auto doubled = [](int) { return 2; };
    auto choices = UpdateCashInChoices(grid.places, WildScoring, doubled);
    for (const TCashInChoice& choice : choices) {
        EXPECT_FALSE(choice.Complete); // one place of row 0 is still empty
        EXPECT_TRUE(choice.Hint.empty());
    }
    grid.Put(4, row[4]);
    choices = UpdateCashInChoices(grid.places, EnglishScoring, doubled);
    EXPECT_TRUE(choices[0].Complete);
    EXPECT_EQ(choices[0].Hint, "Two Pair, 3");
    choices = UpdateCashInChoices(grid.places, WildScoring, doubled);
    EXPECT_EQ(choices[0].Points, 3 * (2 + 2 + 9 + 9 + 13) * 2);
    EXPECT_EQ(choices[0].Hint, "Two Pair, " + std::to_string(choices[0].Points));
    for (int line = 1; line < LineCount; ++line)
        EXPECT_FALSE(choices[line].Complete);
}

TEST(UndoPiles, AFreePlaceWritesOnlyItsCardNumber) {
    Grid grid;
    grid.Put(3, "QD");
    TSlotState slot{};
    SavePlace(slot, *grid.places[3], {false, false, PileMark::Blank});
    EXPECT_EQ(slot.CardNumber, 2 * 13 + 11);
    EXPECT_EQ(slot.Enabled, 0);
    EXPECT_EQ(slot.Style, 0);
    EXPECT_EQ(slot.FaceUp, 1);
    grid.places[3]->Empty(true);
    SavePlace(slot, *grid.places[3], {true, true, PileMark::Blank});
    EXPECT_EQ(slot.CardNumber, -1);
    EXPECT_EQ(slot.Enabled, 0); // left as the earlier save wrote it
    EXPECT_EQ(slot.FaceUp, 1);

    // The restore frames and enables a free place whatever the other bytes say.
    TPlaceFlags flags{false, false, PileMark::Blank};
    grid.Put(3, "AS");
    RestorePlace(slot, *grid.places[3], flags);
    EXPECT_EQ(grid.places[3]->GetCardCount(), 0);
    EXPECT_TRUE(flags.Enabled);
    EXPECT_TRUE(flags.IsBordered);
}

TEST(UndoPiles, AStockRoundTripsBottomFirstWithItsFaces) {
    TCardPile deck;
    deck.CreateAndShufflePile(1, 52);
    deck.CardAt(TCardPile::TopIndex)->FaceUp = true;
    TSlotState stock[52];
    SaveStock(stock, 52, deck, {true, false, PileMark::Empty});
    TCardPile copy;
    TPlaceFlags flags{false, false, PileMark::Empty};
    RestoreStock(stock, 52, copy, flags);
    ASSERT_EQ(copy.GetCardCount(), 52);
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(copy.CardAt(i)->Number, deck.CardAt(i)->Number);
        EXPECT_EQ(copy.CardAt(i)->FaceUp, i == 51);
    }
    EXPECT_TRUE(flags.Enabled);
    deck.Empty(true);
    SaveStock(stock, 52, deck, {true, false, PileMark::Empty});
    RestoreStock(stock, 52, copy, flags); // deletes the old cards
    EXPECT_EQ(copy.GetCardCount(), 0);
    EXPECT_FALSE(flags.Enabled); // an empty stock is disabled
}

TEST(WindowSizes, TheSizeForTheCardSizeAndDensity) {
    const TBaseWindowSizes sizes{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    EXPECT_EQ(GetBaseWindowSize(sizes, true, true), (TSize{1, 2}));
    EXPECT_EQ(GetBaseWindowSize(sizes, false, true), (TSize{3, 4}));
    EXPECT_EQ(GetBaseWindowSize(sizes, true, false), (TSize{5, 6}));
    EXPECT_EQ(GetBaseWindowSize(sizes, false, false), (TSize{7, 8}));
    EXPECT_EQ(CardDimensions(0), (TSize{45, 63}));
    EXPECT_EQ(CardDimensions(1), (TSize{72, 100}));
    EXPECT_EQ(CardDimensions(5), (TSize{72, 100}));
}

// What the player sees of the grid: the panel in the bottom right corner
// with its margin, the deck above it, and the 25 cards spread evenly over the
// rest of the table (equal gaps between the cards and round them), clear of
// the deck and the panel.
TEST(GridLayout, PokerSquaresAtItsBaseSizes) {
    struct Case {
        TSize client;
        TSize card;
        TRect panel;
        int deckWidth;
    };
    const Case cases[] = {
        {{556, 391}, {45, 63}, {263, 106, 285, 277}, 237},
        {{692, 558}, {72, 100}, {399, 273, 285, 277}, 264},
    };
    for (const Case& c : cases) {
        TGridLayoutInput in;
        in.ClientWidth = c.client.Width;
        in.ClientHeight = c.client.Height;
        in.WindowHeight = c.client.Height + 30;
        in.Panel = {285, 277};
        in.Card = c.card;
        const TGridLayout layout = LayOutGrid(in);
        EXPECT_EQ(layout.Panel, c.panel);
        EXPECT_EQ(layout.Deck.Left, c.panel.Left);
        EXPECT_EQ(layout.Deck.Width, c.deckWidth);
        EXPECT_EQ(layout.Deck.Top, layout.Cells[0].Top); // level with the first row
        const int gapX = layout.Cells[0].Left;
        const int gapY = layout.Cells[0].Top;
        EXPECT_GT(gapX, 0);
        EXPECT_GT(gapY, 0);
        for (int place = 0; place < GridPlaces; ++place) {
            const TRect& cell = layout.Cells[place];
            EXPECT_EQ(cell.Width, c.card.Width);
            EXPECT_EQ(cell.Height, c.card.Height);
            if (place % 5 > 0) { // the same gap to the card on the left
                EXPECT_EQ(cell.Left - (layout.Cells[place - 1].Left + c.card.Width), gapX);
            }
            if (place >= 5) { // and to the card above
                EXPECT_EQ(cell.Top - (layout.Cells[place - 5].Top + c.card.Height), gapY);
            }
        }
        // The grid stays clear of the deck and the panel, and the bottom row
        // keeps about a gap below it.
        EXPECT_LE(layout.Cells[4].Left + c.card.Width + gapX, layout.Deck.Left + 5);
        EXPECT_LE(layout.Cells[4].Left + c.card.Width, layout.Deck.Left);
        const int below = c.client.Height - (layout.Cells[24].Top + c.card.Height);
        EXPECT_GE(below, gapY);
        EXPECT_LT(below, gapY + 6);
    }
}

TEST(GridLayout, DeckGoesToTheTopOnlyForSmallCardsInALowWindowAtAnotherDensity) {
    TGridLayoutInput in;
    in.ClientWidth = 626;
    in.ClientHeight = 470;
    in.Panel = {285, 277};
    in.Card = {45, 63};
    in.At96Dpi = false;
    in.WindowHeight = 500;
    EXPECT_EQ(LayOutGrid(in).Deck.Top, 8);
    in.WindowHeight = 525;
    EXPECT_EQ(LayOutGrid(in).Deck.Top, LayOutGrid(in).Cells[0].Top);
    in.WindowHeight = 500;
    in.At96Dpi = true;
    EXPECT_EQ(LayOutGrid(in).Deck.Top, LayOutGrid(in).Cells[0].Top);
    in.At96Dpi = false;
    in.Card = {72, 100};
    EXPECT_EQ(LayOutGrid(in).Deck.Top, LayOutGrid(in).Cells[0].Top);
    // The deck fans 52 cards in the cash-in games.
    in.DeckFactor = 52;
    in.DeckXOffset = 4.0f;
    EXPECT_EQ(LayOutGrid(in).Deck.Width, 280);
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(FittedCards, GridTakesTheLargestCardThatShowsEveryViewWholeAndApart) {
    struct Kind {
        int deckFactor;
        float deckStep;
    };
    // Poker Squares' deck fans 24 steps of 8; the cash-in games 52 of 4.
    for (const Kind kind : {Kind{24, 8.0f}, Kind{52, 4.0f}}) {
        int previousWidth = 0;
        for (int width = 556; width <= 2560; width += 41) {
            int previousCard = 0;
            for (int height = 391; height <= 1600; height += 37) {
                TGridLayoutInput in;
                in.ClientWidth = width;
                in.ClientHeight = height;
                in.WindowHeight = height + 30;
                in.Panel = {285, 277};
                in.DeckFactor = kind.deckFactor;
                in.DeckXOffset = kind.deckStep;
                const TSize card = FitGridCard(in);
                SCOPED_TRACE(testing::Message() << width << " x " << height << " card "
                                                << card.Width << " x " << card.Height);
                ASSERT_GE(card.Width, 45);
                ASSERT_GE(card.Height, 63);
                // The shape of the large cards, to the nearest pixel.
                if (card != SmallCard) {
                    EXPECT_LE(std::abs(card.Height * 72 - card.Width * 100), 36);
                }
                // A taller window never takes smaller cards.
                EXPECT_GE(card.Width, previousCard);
                previousCard = card.Width;

                const TGridLayoutInput sized = GridInputForCard(in, card);
                const TGridLayout layout = LayOutGrid(sized);
                std::vector<TRect> views(layout.Cells.begin(), layout.Cells.end());
                views.push_back(layout.Deck);
                views.push_back(layout.Panel);
                if (GridFitsAtCard(in, card)) {
                    for (std::size_t i = 0; i < views.size(); ++i) {
                        const TRect& r = views[i];
                        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width &&
                                    r.Top + r.Height <= height)
                            << "view " << i << " clipped";
                        for (std::size_t j = i + 1; j < views.size(); ++j)
                            EXPECT_FALSE(Overlap(r, views[j])) << "views " << i << ", " << j;
                    }
                    // The deck's fan grows with the card while the panel's
                    // width allows, and never closes below half its step.
                    const float proportional =
                        kind.deckStep * static_cast<float>(card.Width) / 72.0f;
                    EXPECT_LE(sized.DeckXOffset, proportional);
                    EXPECT_GE(sized.DeckXOffset * 2.0f, kind.deckStep);
                    if (sized.DeckXOffset < proportional) {
                        EXPECT_LE(layout.Deck.Width, sized.Panel.Width);
                    }
                    // The panel grows with the card.
                    EXPECT_EQ(sized.Panel, ScaledControl(in.Panel, card));
                } else {
                    // Only a window too small for anything falls back to small cards.
                    EXPECT_EQ(card, SmallCard);
                }
                // No larger card fits.
                for (int larger = card.Width + 1; larger <= card.Width + 40; ++larger) {
                    EXPECT_FALSE(GridFitsAtCard(in, CardOfWidth(larger))) << larger;
                }
                if (height == 391) {
                    EXPECT_GE(card.Width, previousWidth); // a wider window neither
                    previousWidth = card.Width;
                }
            }
        }
    }
}

TEST(FittedCards, ControlsGrowWithTheCardFromLargeCardsToTwiceTheirSize) {
    struct Case {
        int cardWidth;
        TSize panel; // the score panel, made 285 x 277
    };
    const Case cases[] = {{45, {285, 277}},  {72, {285, 277}},  {90, {356, 346}},
                          {108, {428, 416}}, {144, {570, 554}}, {300, {570, 554}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardWidth);
        EXPECT_EQ(ScaledControl({285, 277}, CardOfWidth(c.cardWidth)), c.panel);
    }
    // Fixed card sizes keep every control as made.
    EXPECT_EQ(ControlScale(SmallCard), 1.0);
    EXPECT_EQ(ControlScale(LargeCard), 1.0);
    EXPECT_EQ(ScaledControlLength(8, CardOfWidth(144)), 16);
}

TEST(FittedCards, KnownWindowsAndTheCardShape) {
    TGridLayoutInput in;
    in.Panel = {285, 277};
    in.ClientWidth = 692;
    in.ClientHeight = 558;
    // The large base window holds exactly the large cards.
    EXPECT_EQ(FitGridCard(in), LargeCard);
    in.ClientWidth = 1280;
    in.ClientHeight = 1024;
    // Maximised at 1280 x 1024 the height decides: five rows and their gaps.
    const TSize maximised = FitGridCard(in);
    EXPECT_GT(maximised.Width, 72 * 3 / 2);
    EXPECT_LE(5 * maximised.Height + 6 * ((maximised.Width + 11) / 12), 1024);
    in.DeckXOffset = 8.0f;
    // The panel above which it fans grows with the card: the deck's fan in
    // proportion.
    EXPECT_FLOAT_EQ(GridInputForCard(in, maximised).DeckXOffset,
                    ScaledCardOffset(8.0f, maximised));
    EXPECT_EQ(CardOfWidth(45), SmallCard);
    EXPECT_EQ(CardOfWidth(72), LargeCard);
    EXPECT_EQ(CardOfWidth(144), (TSize{144, 200}));
    EXPECT_EQ(ScaledCardOffset(8.0f, {144, 200}), 16.0f);
    // Nothing fits: small cards, never smaller.
    EXPECT_EQ(LargestFittingCard(500, [](TSize) { return false; }), SmallCard);
    EXPECT_EQ(LargestFittingCard(500, [](TSize c) { return c.Width <= 90; }), CardOfWidth(90));
}

} // namespace
