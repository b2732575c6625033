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
    EXPECT_FALSE(game.MakeMove(TMove::Slide(0))); // not next to the hole
    EXPECT_FALSE(game.MakeMove(TMove::Slide(12)));
    EXPECT_FALSE(game.MakeMove(TMove::Slide(-1)));
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_TRUE(outside.sounds.empty());
    ASSERT_TRUE(game.MakeMove(TMove::Slide(7)));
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
        ASSERT_TRUE(game.MakeMove(TMove::Slide(place)));
    EXPECT_EQ(game.Hole, 0);
    EXPECT_EQ(Clickable(), (std::set<int>{1, 5}));
    EXPECT_EQ(game.MoveCount, 4);
}

TEST_F(PokerPuzzle, ACashInRefillsTheRowFromTheDeckLeftToRight) {
    game.DealHand(1);
    TCardPile deal;
    deal.CreateAndShufflePile(1, 52);
    outside.sounds.clear();
    EXPECT_FALSE(game.MakeMove(TMove::CashIn(2))); // row 3 holds the hole: nothing
    EXPECT_TRUE(outside.sounds.empty());
    const TCashInChoice row = game.Choices()[0];
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(0)));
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
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(line)));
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
    for (int place : {13, 14, 19}) {
        ASSERT_TRUE(game.MakeMove(TMove::Slide(place)));
    }
    EXPECT_EQ(game.Hole, 19);
    EXPECT_EQ(Clickable(), (std::set<int>{14, 18}));

    // Cashing in row 1 now leaves all five places dead.
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(0)));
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
    ASSERT_TRUE(game.MakeMove(TMove::Slide(7)));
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

// A cash-in is play although only slides are moves: a hand with a line cashed
// in and no slide is asked about and recorded, whichever way it is left.
TEST_F(PokerPuzzle, AHandWithOnlyCashInsIsAskedAboutAndRecordedWhenLeft) {
    enum class Leave { NewHand, Redeal, Select, Close };
    struct Case {
        const char* Name;
        Leave By;
        bool Answer;
    };
    const Case cases[] = {
        {"new hand, No", Leave::NewHand, false},   {"new hand, Yes", Leave::NewHand, true},
        {"redeal, No", Leave::Redeal, false},      {"redeal, Yes", Leave::Redeal, true},
        {"select hand, No", Leave::Select, false}, {"select hand, Yes", Leave::Select, true},
        {"close, No", Leave::Close, false},        {"close, Yes", Leave::Close, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingOutside world;
        TPokerPuzzleGame puzzle{world};
        puzzle.DealHand(9);
        ASSERT_TRUE(puzzle.MakeMove(TMove::CashIn(0)));
        ASSERT_TRUE(puzzle.MakeMove(TMove::CashIn(9)));
        ASSERT_EQ(puzzle.MoveCount, 0); // still only slides count
        const int score = puzzle.TotalScore;
        ASSERT_GT(score, 0);
        world.answer = c.Answer;
        bool left = false;
        switch (c.By) {
        case Leave::NewHand: left = puzzle.StartNewHand(NewRandomHand); break;
        case Leave::Redeal: left = puzzle.StartNewHand(SameHandAgain); break;
        case Leave::Select: left = puzzle.StartNewHand(77); break;
        case Leave::Close:
            left = puzzle.CloseQuery();
            if (left)
                puzzle.Close();
            break;
        }
        EXPECT_EQ(left, c.Answer);
        ASSERT_EQ(world.questions.size(), 1u);
        EXPECT_EQ(world.questions[0],
                  c.By == Leave::Close ? AbandonForExitQuestion : AbandonForNewHandQuestion);
        if (!c.Answer) {
            // No keeps the hand as it was.
            EXPECT_TRUE(world.results.empty());
            EXPECT_EQ(puzzle.HandNumber(), 9);
            EXPECT_EQ(puzzle.TotalScore, score);
            continue;
        }
        EXPECT_EQ(world.results, std::vector<int>{score});
        if (c.By == Leave::Close) {
            puzzle.Close(); // the window going away records nothing more
            EXPECT_EQ(world.results.size(), 1u);
        } else {
            // The new hand starts unplayed: leaving it at once asks nothing.
            if (c.By == Leave::Redeal) {
                EXPECT_EQ(puzzle.HandNumber(), 9);
            }
            if (c.By == Leave::Select) {
                EXPECT_EQ(puzzle.HandNumber(), 77);
            }
            EXPECT_TRUE(puzzle.StartNewHand(NewRandomHand));
            EXPECT_EQ(world.questions.size(), 1u);
            EXPECT_EQ(world.results.size(), 1u);
        }
    }
}

// An undone cash-in is no play: the hand is back at its deal.
TEST_F(PokerPuzzle, AnUndoneCashInLeavesNothingToAskOrRecord) {
    game.DealHand(9);
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(0)));
    game.Undo();
    EXPECT_TRUE(game.CloseQuery());
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    EXPECT_TRUE(outside.questions.empty());
    EXPECT_TRUE(outside.results.empty());
}

} // namespace
