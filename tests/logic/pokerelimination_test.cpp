// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "hands/pokercalc.h"
#include "games/pokerelimination/pokerelimination.h"
#include "tests/logic/recordingoutside.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Row1 = 0;
constexpr int Column5 = 9;

class PokerElimination : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerEliminationGame game{outside};

    std::string Top() const { return game.Deck().CardAt(TCardPile::TopIndex)->Name; }
    std::string CardOn(int place) const { return game.Place(place).CardAt(0)->Name; }
    int CardsOnGrid() const {
        int cards = 0;
        for (int place = 0; place < GridPlaces; ++place)
            cards += game.Place(place).GetCardCount();
        return cards;
    }
    int FilledSlots() const {
        int filled = 0;
        for (const THandSlot& slot : game.Sheet.Slots)
            filled += slot.IsEmpty() ? 0 : 1;
        return filled;
    }
    // The deck's top card into the first open empty place.
    void PlaceNext() {
        for (int place = 0; place < GridPlaces; ++place)
            if (game.PlaceFlags(place).Enabled && game.Place(place).GetCardCount() == 0) {
                ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(place)));
                return;
            }
        FAIL() << "no open place";
    }
    // Fills the grid in place order and cashes in column 5 whenever it is
    // full, until the deck holds `left` cards.  With one card left, row 1 is
    // complete and the last card is bound for place 9.
    void PlayUntilDeckHolds(int left) {
        while (game.Deck().GetCardCount() > left) {
            if (CardsOnGrid() == GridPlaces) {
                ASSERT_TRUE(game.MakeMove(TMove::CashIn(Column5)));
            }
            PlaceNext();
        }
    }
    // After the deck is empty: cash in any complete line, else move a card
    // from elsewhere into an empty place of the first line that has cards
    // missing, until the hand is over.
    void FinishByRearranging() {
        while (game.HandInProgress()) {
            int complete = -1;
            for (int line = 0; line < LineCount; ++line)
                if (game.Choices()[line].Complete && complete < 0)
                    complete = line;
            if (complete >= 0) {
                ASSERT_TRUE(game.MakeMove(TMove::CashIn(complete)));
                continue;
            }
            const TLine& row = GridLines[Row1];
            int hole = -1;
            for (int place : row)
                if (game.Place(place).GetCardCount() == 0 && hole < 0)
                    hole = place;
            int from = -1;
            for (int place = GridSide; place < GridPlaces && from < 0; ++place)
                if (game.Place(place).GetCardCount() == 1)
                    from = place;
            ASSERT_GE(hole, 0);
            ASSERT_GE(from, 0);
            Drag(from, hole);
        }
    }
    // A drop of one place's card on another.
    void Drag(int from, int to) {
        ASSERT_TRUE(game.LiftsFrom(from));
        ASSERT_TRUE(game.MakeMove(TMove::Drag(from, to)));
    }
};

TEST_F(PokerElimination, ADealOpensAnEmptyGridBesideTheWholeDeck) {
    game.DealHand(1);
    EXPECT_EQ(game.Deck().GetCardCount(), 52);
    for (int i = 0; i < 51; ++i)
        ASSERT_FALSE(game.Deck().CardAt(i)->FaceUp);
    EXPECT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_TRUE(game.DeckFlags().Enabled);
    for (int place = 0; place < GridPlaces; ++place) {
        EXPECT_EQ(game.Place(place).GetCardCount(), 0);
        EXPECT_TRUE(game.PlaceFlags(place).Enabled);
        EXPECT_TRUE(game.PlaceFlags(place).IsBordered);
    }
    for (const TCashInChoice& choice : game.Choices())
        EXPECT_FALSE(choice.Complete);
    for (const THandSlot& slot : game.Sheet.Slots)
        EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_EQ(game.DeckHint(), "The deck contains 52 cards");

    // The cards come off the top of the deal: positions 51, 50, ...
    TCardPile deal;
    deal.CreateAndShufflePile(1, 52);
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(Top(), deal.CardAt(51 - place)->Name);
        ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(place)));
        EXPECT_EQ(CardOn(place), deal.CardAt(51 - place)->Name);
        EXPECT_FALSE(game.PlaceFlags(place).Enabled);
        EXPECT_FALSE(game.PlaceFlags(place).IsBordered);
        EXPECT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    }
    deal.Empty(true);
    // A closed place takes nothing more.
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(1)));
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(-1)));
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(25)));
    EXPECT_EQ(game.MoveCount, 3);
    EXPECT_EQ(game.Deck().GetCardCount(), 49);
}

// The same row cashed in with one card left in the deck and, after undo,
// once that card is placed elsewhere: double under Wild, equal otherwise.
TEST_F(PokerElimination, WildDoublesAHandCashedInWhileTheDeckHoldsCards) {
    for (int system : {EnglishScoring, AmericanScoring, WildScoring}) {
        SCOPED_TRACE(system);
        game.ScoreSystem = system;
        game.StartNewHand(11);
        PlayUntilDeckHolds(1);
        ASSERT_TRUE(game.Choices()[Row1].Complete);
        ASSERT_EQ(game.Place(9).GetCardCount(), 0);
        const int slot = FilledSlots();
        const TCashInChoice before = game.Choices()[Row1];
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(Row1)));
        const int doubled = game.Sheet.Slots[slot].Score;
        EXPECT_EQ(game.Sheet.Slots[slot].Multiplier, 2);
        EXPECT_EQ(doubled, before.Points); // the hint told what it would score
        EXPECT_EQ(before.Hint, HandNames[before.Category] + ", " + std::to_string(doubled));

        game.Undo();
        EXPECT_TRUE(game.Sheet.Slots[slot].IsEmpty());
        ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(9)));
        ASSERT_TRUE(game.Rearranging());
        const int single = game.Choices()[Row1].Points;
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(Row1)));
        EXPECT_EQ(game.Sheet.Slots[slot].Multiplier, 1);
        EXPECT_EQ(game.Sheet.Slots[slot].Score, single);
        EXPECT_EQ(single, HandScore(before.Category, before.CardTotal, system));
        EXPECT_EQ(doubled, system == WildScoring ? 2 * single : single);
        EXPECT_EQ(game.TotalScore, game.Sheet.Refresh(system));
    }
}

TEST_F(PokerElimination, ACashInFreesItsPlacesForTheNextCards) {
    game.DealHand(4);
    for (int place = 0; place < GridSide; ++place)
        ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(place * GridSide))); // column 1
    ASSERT_TRUE(game.Choices()[5].Complete);
    EXPECT_FALSE(game.Choices()[Row1].Complete);
    outside.sounds.clear();
    EXPECT_FALSE(game.MakeMove(TMove::CashIn(Row1))); // not complete: nothing
    EXPECT_TRUE(outside.sounds.empty());
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(5)));
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CashIn});
    EXPECT_EQ(game.MoveCount, 5); // a cash-in is no move
    EXPECT_FALSE(game.Sheet.Slots[0].IsEmpty());
    EXPECT_FALSE(game.Choices()[5].Complete);
    EXPECT_EQ(game.Deck().GetCardCount() + CardsOnGrid(), 52 - 5);
    for (int place : GridLines[5]) {
        EXPECT_EQ(game.Place(place).GetCardCount(), 0);
        EXPECT_TRUE(game.PlaceFlags(place).Enabled);
        EXPECT_TRUE(game.PlaceFlags(place).IsBordered);
    }
    const std::string next = Top();
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(10)));
    EXPECT_EQ(CardOn(10), next);
    EXPECT_EQ(game.MoveCount, 6);
}

TEST_F(PokerElimination, ThePlacementThatEmptiesTheDeckOpensTheGridForSwapsAndMoves) {
    game.DealHand(11);
    PlayUntilDeckHolds(1);
    EXPECT_FALSE(game.LiftsFrom(0)); // not yet
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(9)));
    ASSERT_TRUE(game.Rearranging());
    EXPECT_EQ(game.DeckHint(), "The deck contains 0 cards");
    for (int place = 0; place < GridPlaces; ++place) {
        EXPECT_TRUE(game.PlaceFlags(place).Enabled);
        EXPECT_TRUE(game.PlaceFlags(place).IsBordered);
    }
    const int moves = game.MoveCount;
    const std::string first = CardOn(0), second = CardOn(1);

    EXPECT_FALSE(game.LiftsFrom(14)); // an empty place
    outside.sounds.clear();
    Drag(0, 1); // onto a card: a swap
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CardDown});
    EXPECT_EQ(CardOn(0), second);
    EXPECT_EQ(CardOn(1), first);
    EXPECT_EQ(game.Place(1).GetCardCount(), 1);
    Drag(1, 14); // onto an empty place: a move
    EXPECT_EQ(game.Place(1).GetCardCount(), 0);
    EXPECT_EQ(CardOn(14), first);
    EXPECT_EQ(game.MoveCount, moves + 2);
    for (int place : {0, 1, 14}) {
        EXPECT_TRUE(game.PlaceFlags(place).Enabled);
        EXPECT_TRUE(game.PlaceFlags(place).IsBordered);
    }
    // Released on its own place: no move.
    EXPECT_FALSE(game.AcceptsDrop(14, 14));
    EXPECT_FALSE(game.MakeMove(TMove::Drag(14, 14)));
    EXPECT_EQ(game.MoveCount, moves + 2);

    // Undo takes the move, then the swap, then the emptying placement back,
    // which closes the places again.
    game.Undo();
    EXPECT_EQ(CardOn(1), first);
    game.Undo();
    EXPECT_EQ(CardOn(0), first);
    game.Undo();
    EXPECT_EQ(game.Deck().GetCardCount(), 1);
    EXPECT_TRUE(game.Deck().CardAt(0)->FaceUp);
    EXPECT_EQ(game.Place(9).GetCardCount(), 0);
    EXPECT_TRUE(game.PlaceFlags(9).Enabled);
    EXPECT_FALSE(game.PlaceFlags(0).Enabled);
    EXPECT_FALSE(game.PlaceFlags(0).IsBordered);
    EXPECT_EQ(game.MoveCount, moves - 1);
}

// A drop of the deck's card is the placing a click makes, on open places only.
TEST_F(PokerElimination, ADragFromTheDeckLandsOnlyOnAnOpenPlace) {
    game.DealHand(1);
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(0)));
    EXPECT_TRUE(game.LiftsFrom(DeckPileNumber));
    EXPECT_EQ(game.HandNumber(), 1);
    EXPECT_FALSE(game.AcceptsDrop(DeckPileNumber, 0)); // closed
    EXPECT_EQ(game.DropMove(DeckPileNumber, 7), TMove::PlaceCard(7));
    const std::string top = Top();
    ASSERT_TRUE(game.MakeMove(*game.DropMove(DeckPileNumber, 7)));
    EXPECT_EQ(CardOn(7), top);
    EXPECT_EQ(game.MoveCount, 2);
    EXPECT_FALSE(game.PlaceFlags(7).Enabled);
    EXPECT_FALSE(game.PlaceFlags(7).IsBordered);
    EXPECT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_FALSE(game.Deck().CardAt(48)->FaceUp);
    EXPECT_TRUE(game.UndoEnabled());
}

TEST_F(PokerElimination, UndoOfACashInBringsTheCardsBackAndEmptiesTheSlot) {
    game.DealHand(9);
    for (int place = 0; place < GridSide; ++place) {
        ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(place)));
    }
    EXPECT_FALSE(game.MakeMove(TMove::CashIn(5))); // not complete
    std::vector<std::string> row;
    for (int place = 0; place < GridSide; ++place)
        row.push_back(CardOn(place));
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(Row1)));
    const int total = game.TotalScore;
    EXPECT_GT(total, 0);
    game.Undo();
    for (int place = 0; place < GridSide; ++place) {
        EXPECT_EQ(CardOn(place), row[static_cast<std::size_t>(place)]);
        EXPECT_FALSE(game.PlaceFlags(place).Enabled);
        EXPECT_FALSE(game.PlaceFlags(place).IsBordered);
    }
    EXPECT_TRUE(game.Sheet.Slots[0].IsEmpty());
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_TRUE(game.Choices()[Row1].Complete);
    EXPECT_EQ(game.MoveCount, 5);
    EXPECT_EQ(game.Choices()[Row1].Points, total);
}

TEST_F(PokerElimination, AChangeOfSystemRepricesEachSlotWithItsOwnMultiplier) {
    game.DealHand(11);
    PlayUntilDeckHolds(0); // six hands cashed in with the deck holding cards
    FinishByRearranging();
    ASSERT_FALSE(game.HandInProgress());
    for (int system : {0, 1, 2, 5}) {
        SCOPED_TRACE(system);
        game.ScoreSystem = system;
        game.Rescore();
        int expected = 0;
        for (int i = 0; i < HandSlotCount; ++i) {
            const THandSlot& slot = game.Sheet.Slots[i];
            const bool wild = system != EnglishScoring && system != AmericanScoring;
            const int multiplier = i < 6 ? 2 : 1;
            EXPECT_EQ(slot.Multiplier, multiplier);
            const int points = HandScore(slot.Category, slot.CardTotal, system);
            EXPECT_EQ(slot.Score, wild ? points * multiplier : points);
            expected += slot.Score;
        }
        EXPECT_EQ(game.TotalScore, expected);
    }
}

TEST_F(PokerElimination, TenCashInsEndTheHandAndNewHandRecordsItWithoutAQuestion) {
    game.DealHand(11);
    PlayUntilDeckHolds(0);
    EXPECT_EQ(FilledSlots(), 6);
    EXPECT_TRUE(game.HandInProgress());
    FinishByRearranging();
    EXPECT_EQ(FilledSlots(), 10);
    EXPECT_EQ(CardsOnGrid(), 2);
    EXPECT_FALSE(game.HandInProgress());
    for (const TCashInChoice& choice : game.Choices())
        EXPECT_FALSE(choice.Complete);
    const int total = game.TotalScore;
    EXPECT_EQ(total, game.Sheet.Refresh(game.ScoreSystem));
    // Nothing is left to play but a new hand (the empty deck's press): no
    // question, the finished hand recorded.
    EXPECT_TRUE(game.LegalMoves().empty());
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    EXPECT_TRUE(outside.questions.empty());
    ASSERT_EQ(outside.results.size(), 1u);
    EXPECT_EQ(outside.results[0], total);
    EXPECT_NE(game.HandNumber(), 11);
    EXPECT_EQ(game.Deck().GetCardCount(), 52);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.TotalScore, 0);
}

TEST_F(PokerElimination, AnUnfinishedHandWithAnEmptyDeckAsksBeforeANewDeal) {
    game.DealHand(11);
    PlayUntilDeckHolds(0);
    outside.answer = false;
    EXPECT_FALSE(game.StartNewHand(NewRandomHand));
    EXPECT_EQ(
        outside.questions,
        std::vector<std::string>{"Are you sure you want to abandon this hand and deal a new one?"});
    EXPECT_TRUE(outside.results.empty());
    EXPECT_EQ(game.HandNumber(), 11);
    EXPECT_TRUE(game.Rearranging());
    outside.answer = true;
    const int total = game.TotalScore;
    game.StartNewHand(NewRandomHand);
    ASSERT_EQ(outside.results.size(), 1u);
    EXPECT_EQ(outside.results[0], total);
    EXPECT_FALSE(game.Rearranging());
}

// An undo into a position with an empty deck records no deck flag; the deck
// still takes the mouse afterwards, and certainly after the next deal.
TEST_F(PokerElimination, TheDeckTakesTheMouseAfterAnUndoIntoAnEmptyDeckAndANewDeal) {
    game.DealHand(11);
    PlayUntilDeckHolds(0);
    Drag(0, 14);
    game.Undo();
    EXPECT_TRUE(game.Rearranging());
    EXPECT_TRUE(game.DeckFlags().Enabled);
    game.StartNewHand(12);
    EXPECT_TRUE(game.DeckFlags().Enabled);
    EXPECT_TRUE(game.LiftsFrom(DeckPileNumber));
}

} // namespace
