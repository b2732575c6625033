// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "hands/pokercalc.h"
#include "games/pokerpuzzle/pokerpuzzle.h"
#include "tests/logic/recordingoutside.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class PokerPuzzle : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerPuzzleGame game{outside};

    std::string CardOn(int place) const {
        const TCard* card = game.Place(place).CardAt(0);
        return card != nullptr ? card->Name : "--";
    }
    std::set<int> Clickable() const {
        std::set<int> places;
        for (int place = 0; place < GridPlaces; ++place)
            if (game.PlaceFlags(place).Enabled)
                places.insert(place);
        return places;
    }
    std::set<int> CompleteLines() const {
        std::set<int> lines;
        for (int line = 0; line < LineCount; ++line)
            if (game.Choices()[static_cast<std::size_t>(line)].Complete)
                lines.insert(line);
        return lines;
    }
};

TEST_F(PokerPuzzle, TheDealSurroundsTheCentreWithTheLastCardsOfTheDeal) {
    game.DealHand(1);
    TCardPile deal;
    deal.CreateAndShufflePile(1, 52);
    for (int place = 0; place < GridPlaces; ++place) {
        SCOPED_TRACE(place);
        if (place == 12) {
            EXPECT_EQ(game.Place(place).GetCardCount(), 0);
            EXPECT_EQ(game.PlaceFlags(place).State, PileMark::Lattice);
            continue;
        }
        // Place 0 is position 51, place 11 position 40, place 13 position 39 ...
        const int position = place < 12 ? 51 - place : 52 - place;
        EXPECT_EQ(CardOn(place), deal.CardAt(position)->Name);
        EXPECT_TRUE(game.Place(place).CardAt(0)->FaceUp);
        EXPECT_FALSE(game.PlaceFlags(place).IsBordered);
    }
    ASSERT_EQ(game.Deck().GetCardCount(), 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(game.Deck().CardAt(i)->Name, deal.CardAt(i)->Name);
        EXPECT_FALSE(game.Deck().CardAt(i)->FaceUp);
    }
    deal.Empty(true);
    EXPECT_EQ(game.Hole, 12);
    EXPECT_EQ(Clickable(), (std::set<int>{7, 11, 13, 17}));
    EXPECT_EQ(CompleteLines(), (std::set<int>{0, 1, 3, 4, 5, 6, 8, 9}));
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_EQ(game.TotalScore, 0);
}

TEST_F(PokerPuzzle, ASlideMovesTheHoleAndItsClickableNeighbours) {
    game.DealHand(1);
    const std::string card = CardOn(7);
    outside.sounds.clear();
    game.SlideCard(0); // not next to the hole
    game.SlideCard(12);
    game.SlideCard(-1);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_TRUE(outside.sounds.empty());
    game.SlideCard(7);
    EXPECT_EQ(CardOn(12), card);
    EXPECT_EQ(game.Place(7).GetCardCount(), 0);
    EXPECT_EQ(game.Hole, 7);
    EXPECT_EQ(game.PlaceFlags(7).State, PileMark::Lattice);
    EXPECT_EQ(game.PlaceFlags(12).State, PileMark::Blank);
    EXPECT_EQ(Clickable(), (std::set<int>{2, 6, 8, 12}));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CardDown});
    // Row 2 and column 3 now hold the hole; row 3 is complete again.
    EXPECT_EQ(CompleteLines(), (std::set<int>{0, 2, 3, 4, 5, 6, 8, 9}));

    game.Undo();
    EXPECT_EQ(CardOn(7), card);
    EXPECT_EQ(game.Hole, 12);
    EXPECT_EQ(game.PlaceFlags(12).State, PileMark::Lattice);
    EXPECT_EQ(game.PlaceFlags(7).State, PileMark::Blank);
    EXPECT_EQ(Clickable(), (std::set<int>{7, 11, 13, 17}));
    EXPECT_FALSE(game.UndoEnabled());
}

TEST_F(PokerPuzzle, ACornerHoleHasTwoNeighbours) {
    game.DealHand(3);
    for (int place : {7, 2, 1, 0}) // up from the centre, then left along row 0
        game.SlideCard(place);
    EXPECT_EQ(game.Hole, 0);
    EXPECT_EQ(Clickable(), (std::set<int>{1, 5}));
    EXPECT_EQ(game.MoveCount, 4);
}

TEST_F(PokerPuzzle, ACashInRefillsTheRowFromTheDeckLeftToRight) {
    game.DealHand(1);
    TCardPile deal;
    deal.CreateAndShufflePile(1, 52);
    outside.sounds.clear();
    game.CashInLine(2); // row 3 holds the hole: nothing
    EXPECT_TRUE(outside.sounds.empty());
    const TCashInChoice row = game.Choices()[0];
    game.CashInLine(0);
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CashIn});
    for (int place = 0; place < GridSide; ++place) {
        EXPECT_EQ(CardOn(place), deal.CardAt(27 - place)->Name);
        EXPECT_TRUE(game.Place(place).CardAt(0)->FaceUp);
    }
    deal.Empty(true);
    EXPECT_EQ(game.Deck().GetCardCount(), 23);
    EXPECT_EQ(game.Sheet.Slots[0].Category, row.Category);
    EXPECT_EQ(game.Sheet.Slots[0].Multiplier, 1);
    EXPECT_EQ(game.TotalScore, row.Points);
    EXPECT_EQ(game.MoveCount, 0); // a cash-in is no move
    EXPECT_EQ(Clickable(), (std::set<int>{7, 11, 13, 17}));
    EXPECT_TRUE(game.UndoEnabled());

    // Undo puts the five cards back and the refill back in the deck, face down.
    game.Undo();
    EXPECT_EQ(game.Deck().GetCardCount(), 28);
    EXPECT_FALSE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_TRUE(game.Sheet.Slots[0].IsEmpty());
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_EQ(CompleteLines(), (std::set<int>{0, 1, 3, 4, 5, 6, 8, 9}));
}

// Six cash-ins of the rows away from the hole use the deck up: the sixth
// refill takes its last three cards and leaves two dead places, which block
// their lines and can never be clicked; Wild pays without doubling.
TEST_F(PokerPuzzle, TheSixthCashInLeavesTwoDeadPlaces) {
    game.DealHand(5);
    for (int i = 0; i < 6; ++i) {
        const int line = i % 2 == 0 ? 0 : 4; // row 1 and row 5 in turn
        const TCashInChoice choice = game.Choices()[static_cast<std::size_t>(line)];
        ASSERT_TRUE(choice.Complete);
        EXPECT_EQ(choice.Points, HandScore(choice.Category, choice.CardTotal, WildScoring));
        game.CashInLine(line);
        EXPECT_EQ(game.Sheet.Slots[i].Score, choice.Points);
    }
    EXPECT_EQ(game.Deck().GetCardCount(), 0);
    // The sixth cash-in was row 5: places 20, 21, 22 refilled, 23 and 24 dead.
    for (int place : {20, 21, 22})
        EXPECT_EQ(game.Place(place).GetCardCount(), 1);
    for (int place : {23, 24}) {
        EXPECT_EQ(game.Place(place).GetCardCount(), 0);
        EXPECT_TRUE(game.IsDead(place));
        EXPECT_FALSE(game.PlaceFlags(place).Enabled);
    }
    EXPECT_EQ(game.Hole, 12);
    const std::set<int> complete = CompleteLines();
    for (int blocked : {4, 8, 9})
        EXPECT_EQ(complete.count(blocked), 0u);
    EXPECT_EQ(complete, (std::set<int>{0, 1, 3, 5, 6}));
    // A hole beside a dead place has fewer neighbours.
    for (int place : {13, 14, 19})
        game.SlideCard(place);
    EXPECT_EQ(game.Hole, 19);
    EXPECT_EQ(Clickable(), (std::set<int>{14, 18}));

    // Cashing in row 1 now leaves all five places dead.
    game.CashInLine(0);
    for (int place = 0; place < GridSide; ++place)
        EXPECT_TRUE(game.IsDead(place));
    EXPECT_EQ(game.TotalScore, game.Sheet.Refresh(WildScoring));
    // Its undo brings the row back to life.
    game.Undo();
    for (int place = 0; place < GridSide; ++place) {
        EXPECT_FALSE(game.IsDead(place));
        EXPECT_EQ(game.Place(place).GetCardCount(), 1);
    }
}

TEST_F(PokerPuzzle, AHandIsOverOnlyWhenTheTenthSlotIsFilled) {
    game.DealHand(5);
    game.SlideCard(7);
    EXPECT_TRUE(game.HandInProgress());
    outside.answer = false;
    EXPECT_FALSE(game.StartNewHand(NewRandomHand));
    EXPECT_EQ(outside.questions.size(), 1u);
    EXPECT_EQ(game.HandNumber(), 5);
    EXPECT_TRUE(outside.results.empty());
    outside.answer = true;
    const int total = game.TotalScore;
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    ASSERT_EQ(outside.results.size(), 1u);
    EXPECT_EQ(outside.results[0], total);
    EXPECT_EQ(game.Deck().GetCardCount(), 28);
    EXPECT_EQ(game.Hole, 12);
    for (int place = 0; place < GridPlaces; ++place)
        EXPECT_EQ(game.PlaceFlags(place).State, place == 12 ? PileMark::Lattice : PileMark::Blank);
}

} // namespace
