// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/logic/leavinghand.h"
#include "hands/pokercalc.h"
#include "games/pokershuffle/pokershuffle.h"
#include "tests/logic/recordingoutside.h"
#include "tests/logic/sameposition.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture holding one game wired to a RecordingOutside, which the tests read for sounds, questions
// and the undo-available flag. At reads the single card on a place, so it assumes every place
// holds a card, as this game keeps after each deal.
class PokerShuffle : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerShuffleGame game{outside};

    std::string At(int place) const { return game.Place(place).CardAt(0)->Name; }
    // Snapshot of all 25 card names by place, compared whole to prove a grid unchanged or
    // restored.
    std::array<std::string, GridPlaces> Grid() const {
        std::array<std::string, GridPlaces> grid;
        for (int place = 0; place < GridPlaces; ++place)
            grid[place] = At(place);
        return grid;
    }
    // The score sheet must be what the ten lines of the grid score when each
    // is written out and priced afresh.
    void ExpectSheetPricesTheGrid() const {
        int total = 0;
        // Every line is rebuilt from the cards and priced independently, so a stale sheet entry
        // left by a swap, undo or rescore shows up here.
        for (int line = 0; line < LineCount; ++line) {
            std::string text;
            for (int k = 0; k < GridSide; ++k)
                text += At(line < GridSide ? GridSide * line + k : line - GridSide + GridSide * k);
            const HandResult hand = EvaluateHand(text);
            const TLineScore& sheet = game.Lines.Lines[line];
            EXPECT_EQ(sheet.Category, hand.Category) << "line " << line << " " << text;
            EXPECT_EQ(sheet.CardTotal, hand.Total) << "line " << line;
            // ScoreHandText prices the text under the game's current ScoreSystem, so this check
            // follows any system switched before Rescore.
            EXPECT_EQ(sheet.Score, ScoreHandText(text, game.ScoreSystem)) << "line " << line;
            total += sheet.Score;
        }
        EXPECT_EQ(game.TotalScore, total);
    }
};

// The cards of a numbered deal, position 0 first, dealt apart from the game.
std::vector<std::string> DealOrder(int hand) {
    // A pile shuffled from the hand number alone; the game must shuffle the same way, so this
    // gives the deal order without reading the game.
    TCardPile pile;
    pile.CreateAndShufflePile(hand, 52);
    std::vector<std::string> names;
    for (const TCard* card : pile.Cards)
        names.push_back(card->Name);
    pile.Empty(true);
    return names;
}

TEST_F(PokerShuffle, PlaceIReceivesDealPositionTwentyFourMinusIFaceUp) {
    // Zero, negative and large numbers are dealt as well, so every number must produce a full
    // deal.
    for (int hand : {1, 0, 77, 32535, -5, 100000}) {
        SCOPED_TRACE(hand);
        game.StartNewHand(hand);
        const std::vector<std::string> order = DealOrder(hand);
        // Positions 25 to 51 are never dealt. Place i takes position 24 - i, so place 0 gets
        // position 24 and place 24 gets position 0.
        const std::set<std::string> leftOut(order.begin() + 25, order.end());
        for (int place = 0; place < GridPlaces; ++place) {
            ASSERT_EQ(game.Place(place).GetCardCount(), 1);
            EXPECT_EQ(At(place), order[static_cast<std::size_t>(24 - place)]);
            EXPECT_EQ(leftOut.count(At(place)), 0u);
            EXPECT_TRUE(game.Place(place).CardAt(0)->FaceUp);
            EXPECT_TRUE(game.PlaceFlags(place).Enabled);
            EXPECT_FALSE(game.PlaceFlags(place).IsBordered);
            EXPECT_EQ(game.PlaceFlags(place).State, PileMark::Recycle);
        }
        // All 25 dealt cards go straight to the grid, leaving the deck empty and disabled.
        EXPECT_EQ(game.Deck().GetCardCount(), 0);
        EXPECT_FALSE(game.DeckFlags().Enabled);
        EXPECT_EQ(game.MoveCount, 0);
        EXPECT_FALSE(game.UndoEnabled());
        EXPECT_FALSE(outside.undoAvailable);
        ExpectSheetPricesTheGrid();
    }
    // The same number again: the same cards in the same places.
    game.StartNewHand(77);
    const auto first = Grid();
    // SameHandAgain repeats the last number dealt, here 77, and must reproduce the grid card for
    // card.
    game.StartNewHand(SameHandAgain);
    EXPECT_EQ(game.HandNumber(), 77);
    EXPECT_EQ(Grid(), first);
}

TEST_F(PokerShuffle, SwapsWithinARowOrAColumnKeepThatLineAndChangeTheCrossingOnes) {
    struct Case {
        const char* name;
        int from, to;
        int kept;                  // the line both places share
        std::pair<int, int> moved; // the two lines that change cards
    };
    const Case cases[] = {
        {"row 2, columns 1 and 4", 5, 8, 1, {5, 8}},
        {"column 3, rows 1 and 5", 2, 22, 7, {0, 4}},
    };
    game.DealHand(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Grid();
        // The shared line is copied before the swap because both places stay inside it and only
        // its card order changes, so its category and score must hold.
        const TLineScore kept = game.Lines.Lines[c.kept];
        game.MakeMove(TMove::Drag(c.from, c.to));
        EXPECT_EQ(At(c.from), before[c.to]);
        EXPECT_EQ(At(c.to), before[c.from]);
        EXPECT_EQ(game.Lines.Lines[c.kept].Category, kept.Category);
        EXPECT_EQ(game.Lines.Lines[c.kept].Score, kept.Score);
        // Each crossing line lost one card and gained the other.
        for (int line : {c.moved.first, c.moved.second}) {
            bool changed = false;
            for (int place : GridLines[line])
                changed = changed || At(place) != before[place];
            EXPECT_TRUE(changed) << "line " << line;
        }
        ExpectSheetPricesTheGrid();
    }
    // Each of the two swaps counts as one move.
    EXPECT_EQ(game.MoveCount, 2);
}

TEST_F(PokerShuffle, ADragEndingOnItsOwnPlaceOrNowhereCountsNothing) {
    game.DealHand(3);
    game.MakeMove(TMove::Drag(0, 24));
    const auto grid = Grid();
    // Depth is read after one real swap, so a rejected move that still pushed history would be
    // caught.
    const int depth = game.UndoHistory().Depth();
    outside.sounds.clear();
    // A drag let go nowhere or back on its own place makes no move.
    EXPECT_FALSE(game.DropMove(6, -1).has_value());
    EXPECT_FALSE(game.DropMove(6, 6).has_value());
    // The same place, a target of -1, place 25 past the grid, the deck as source and a placing
    // move are all refused in this game.
    for (const TMove& move : {TMove::Drag(4, 4), TMove::Drag(4, -1), TMove::Drag(25, 4),
                              TMove::Drag(DeckPileNumber, 4), TMove::PlaceCard(4)})
        EXPECT_FALSE(game.MakeMove(move)) << MoveText(move);
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.UndoHistory().Depth(), depth);
    // A refused move must make no sound.
    EXPECT_TRUE(outside.sounds.empty());
}

TEST_F(PokerShuffle, ADropOfOnePlaceOnAnotherTradesTheTwoCards) {
    game.DealHand(9);
    const auto before = Grid();
    outside.sounds.clear();
    EXPECT_TRUE(game.LiftsFrom(3));
    // DropMove only names the move; the cards change only when MakeMove runs.
    ASSERT_EQ(game.DropMove(3, 17), TMove::Drag(3, 17));
    ASSERT_TRUE(game.MakeMove(TMove::Drag(3, 17)));
    EXPECT_EQ(At(3), before[17]);
    EXPECT_EQ(At(17), before[3]);
    EXPECT_EQ(game.Place(17).GetCardCount(), 1);
    EXPECT_EQ(outside.sounds.back(), GameSound::CardDown);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_TRUE(game.UndoEnabled());
    ExpectSheetPricesTheGrid();
}

TEST_F(PokerShuffle, UndoBringsBothCardsBackAndIsThenNoLongerOffered) {
    game.DealHand(12);
    const auto dealt = Grid();
    const int dealtTotal = game.TotalScore;
    game.MakeMove(TMove::Drag(7, 19));
    const auto afterOne = Grid();
    game.MakeMove(TMove::Drag(0, 1));
    // Undo removes swaps newest first, one per call.
    game.Undo();
    EXPECT_EQ(Grid(), afterOne);
    EXPECT_TRUE(game.UndoEnabled());
    game.Undo();
    EXPECT_EQ(Grid(), dealt);
    EXPECT_EQ(game.TotalScore, dealtTotal);
    EXPECT_EQ(game.MoveCount, 0);
    // With both swaps undone the history is empty, so undo is no longer offered.
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_FALSE(outside.undoAvailable);
    for (int place = 0; place < GridPlaces; ++place) {
        EXPECT_TRUE(game.Place(place).CardAt(0)->FaceUp);
        EXPECT_TRUE(game.PlaceFlags(place).Enabled);
        EXPECT_FALSE(game.PlaceFlags(place).IsBordered);
        EXPECT_EQ(game.PlaceFlags(place).State, PileMark::Recycle);
    }
    EXPECT_EQ(game.Deck().GetCardCount(), 0);
    EXPECT_FALSE(game.DeckFlags().Enabled);
    ExpectSheetPricesTheGrid();
}

// From the deal and from a shuffled grid: each of the 600 listed swaps is
// made and its undo gives back the very position before it.  The list never
// empties.
TEST_F(PokerShuffle, EveryListedSwapIsMadeAndItsUndoGivesThePositionBack) {
    game.DealHand(30);
    for (int swaps : {0, 40}) {
        SCOPED_TRACE(swaps);
        // Every listed swap is accepted, so MoveCount rises by one per pass and stops at exactly
        // 40. Stepping by i * 37 mod 600 spreads the picks over the list.
        for (int i = 0; game.MoveCount < swaps; ++i)
            game.MakeMove(game.LegalMoves()[static_cast<std::size_t>(i * 37) % 600]);
        const std::vector<TMove> moves = game.LegalMoves();
        // 600 is 25 places times the 24 others: one swap for each ordered pair of distinct places.
        ASSERT_EQ(moves.size(), 600u);
        // The position is taken once, and every move in the list is undone back to it.
        const TGameContext before = game.Position();
        const auto grid = Grid();
        for (const TMove& move : moves) {
            ASSERT_TRUE(game.MakeMove(move)) << MoveText(move);
            EXPECT_EQ(At(move.From), grid[move.To]);
            EXPECT_EQ(At(move.To), grid[move.From]);
            EXPECT_EQ(game.MoveCount, swaps + 1);
            game.Undo();
            ASSERT_TRUE(SamePosition(game.Position(), before)) << MoveText(move);
        }
    }
}

// Each way of leaving a hand, and what it asks and records.
TEST_F(PokerShuffle, AHandWithASwapAsksBeforeItIsLeftAndOneWithoutRecordsNothing) {
    // Moves: swaps made before leaving.
    const TLeavingCase cases[] = {
        {"new hand after the deal", 0, false, true, false, false},
        {"new hand after a swap, No", 1, false, false, true, false},
        {"new hand after swaps, Yes", 3, false, true, true, true},
        {"close after the deal", 0, true, true, false, false},
        {"close after a swap, No", 1, true, false, true, false},
        {"close after a swap, Yes", 1, true, true, true, true},
    };
    for (const TLeavingCase& c : cases) {
        // Each case gets a fresh game and outside, so questions and results from different cases
        // never mix.
        RecordingOutside world;
        TPokerShuffleGame shuffle(world);
        CheckLeavingHand(shuffle, world, 21, c,
                         [&](int i) { shuffle.MakeMove(TMove::Drag(i, 24 - i)); });
    }
}

// A hand whose 25 cards include all of these.
int HandHolding(const std::vector<std::string>& wanted) {
    // Counts up from hand 1 and returns the first match. Deal positions 0 to 24 are exactly the
    // cards the grid receives.
    for (int hand = 1;; ++hand) {
        const std::vector<std::string> order = DealOrder(hand);
        if (std::all_of(wanted.begin(), wanted.end(), [&](const std::string& name) {
                return std::find(order.begin(), order.begin() + 25, name) != order.begin() + 25;
            }))
            return hand;
    }
}

TEST_F(PokerShuffle, ALineWithoutACombinationScoresItsCardTotalOnlyUnderWild) {
    // Card total 2 + 5 + 9 + 11 + 13 = 40, the row score expected under Wild below.
    const std::vector<std::string> noHand{"2C", "5D", "9H", "JC", "KS"};
    game.DealHand(HandHolding(noHand));
    // Bring the five cards into the top row by swaps.
    for (int k = 0; k < GridSide; ++k) {
        // The search starts at place 0 each time. Places 0 to k-1 already hold other wanted cards,
        // so the place found is k or beyond; a card already at k gives Drag(k, k), which is
        // refused and changes nothing.
        int from = 0;
        while (At(from) != noHand[static_cast<std::size_t>(k)])
            ++from;
        game.MakeMove(TMove::Drag(from, k));
    }
    ASSERT_EQ(game.Lines.Lines[0].Category, 10);
    struct Case {
        int system;
        int rowScore;
    };
    for (const Case& c :
         {Case{WildScoring, 40}, Case{EnglishScoring, 0}, Case{AmericanScoring, 0}, Case{7, 40}}) {
        SCOPED_TRACE(c.system);
        // ScoreSystem is set directly, so the sheet changes only once Rescore prices it again.
        game.ScoreSystem = c.system;
        game.Rescore();
        EXPECT_EQ(game.Lines.Lines[0].Score, c.rowScore);
        // Every other line is priced again too.
        ExpectSheetPricesTheGrid();
    }
}

} // namespace
