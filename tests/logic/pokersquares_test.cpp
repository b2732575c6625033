// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "tests/logic/leavinghand.h"
#include "hands/pokercalc.h"
#include "games/pokersquares/pokersquares.h"
#include "tests/logic/recordingoutside.h"
#include "tests/logic/sameposition.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Fixture holding one game wired to a RecordingOutside. Top reads the card on offer at the deck's
// top index, and CellCard assumes the cell is already filled.
class PokerSquares : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerSquaresGame game{outside};

    std::string Top() const { return game.Deck().CardAt(TCardPile::TopIndex)->Name; }
    std::string CellCard(int cell) const { return game.Place(cell).CardAt(0)->Name; }
    // Fills cells in index order, each taking whatever card is on top.
    void FillGrid() {
        for (int cell = 0; cell < GridPlaces; ++cell)
            game.MakeMove(TMove::PlaceCard(cell));
    }
};

// The first card of the deal offered at index 24 is a king for this hand.
int HandStartingWithAKing() {
    // Deals apart from the game, starting at hand 0. Position 24 is the first card offered, as the
    // next test shows.
    for (int hand = 0;; ++hand) {
        TCardPile pile;
        pile.CreateAndShufflePile(hand, 52);
        const bool king = pile.CardAt(24)->Value == FS_KING;
        pile.Empty(true);
        if (king)
            return hand;
    }
}

TEST_F(PokerSquares, HandOneOffersItsCardsFromDealPositionTwentyFourDown) {
    game.DealHand(1);
    EXPECT_EQ(game.HandNumber(), 1);
    EXPECT_EQ(game.Deck().GetCardCount(), 25);
    EXPECT_EQ(game.DeckHint(), "The deck contains 25 cards");
    std::vector<std::string> offered;
    for (int cell = 0; cell < GridPlaces; ++cell) {
        // Only the card on offer shows its face.
        for (int i = 0; i + 1 < game.Deck().GetCardCount(); ++i)
            ASSERT_FALSE(game.Deck().CardAt(i)->FaceUp);
        ASSERT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
        offered.push_back(Top());
        game.MakeMove(TMove::PlaceCard(cell));
        EXPECT_EQ(CellCard(cell), offered.back());
        EXPECT_FALSE(game.IsFree(cell));
        EXPECT_FALSE(game.PlaceFlags(cell).IsBordered);
    }
    // For hand 1 these come from deal positions 24, 23, 22, 21 and 20.
    const std::vector<std::string> first{"8S", "JS", "8D", "2H", "TS"};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), offered.begin()));
    // Positions 9 down to 0 come last.
    const std::vector<std::string> last{"TH", "3S", "KH", "2C", "8C", "3D", "QS", "AH", "5D", "AC"};
    // The last ten placements take positions 9 down to 0, which close the deck out.
    EXPECT_TRUE(std::equal(last.begin(), last.end(), offered.end() - 10));
    EXPECT_EQ(game.MoveCount, 25);
    // A full grid ends the hand.
    EXPECT_FALSE(game.HandInProgress());
    EXPECT_EQ(game.DeckHint(), "The deck contains 0 cards");
}

TEST_F(PokerSquares, DeckHintSaysCardForTheLastOne) {
    game.DealHand(1);
    for (int cell = 0; cell < 24; ++cell)
        game.MakeMove(TMove::PlaceCard(cell));
    // After 24 placements one card is left, and the hint uses the singular.
    EXPECT_EQ(game.DeckHint(), "The deck contains 1 card");
}

TEST_F(PokerSquares, AFreshDealScoresNothingAndALoneKingScoresThirteenUnderWild) {
    // The king is the first card offered, so the first placement below puts it on the grid.
    game.DealHand(HandStartingWithAKing());
    for (const TLineScore& line : game.Lines.Lines) {
        EXPECT_EQ(HandNames[line.Category], "None");
        EXPECT_EQ(line.Score, 0);
    }
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_FALSE(outside.undoAvailable);

    game.MakeMove(TMove::PlaceCard(12)); // row 2 and column 2
    EXPECT_EQ(game.Lines.Lines[2].Score, 13);
    EXPECT_EQ(game.Lines.Lines[7].Score, 13);
    EXPECT_EQ(game.TotalScore, 26);
    game.ScoreSystem = EnglishScoring;
    // Under English scoring a lone card scores nothing.
    game.Rescore();
    EXPECT_EQ(game.TotalScore, 0);
}

TEST_F(PokerSquares, TwoCardsOfOneValueMakeAPairBeforeTheRowIsFull) {
    game.DealHand(1); // 8S, JS, 8D, ...
    // 8S goes to cell 0, JS to cell 5 and 8D to cell 1, which puts both eights in row 0.
    game.MakeMove(TMove::PlaceCard(0));
    game.MakeMove(TMove::PlaceCard(5));
    game.MakeMove(TMove::PlaceCard(1));
    EXPECT_EQ(HandNames[game.Lines.Lines[0].Category], "One Pair");
    EXPECT_EQ(HandNames[game.Lines.Lines[1].Category], "None");
    // Wild: a pair pays 2 x card total (8 + 8); the single jack 11; columns 8, 11 and 8.
    EXPECT_EQ(game.Lines.Lines[0].Score, 32);
    EXPECT_EQ(game.TotalScore, 32 + 11 + 8 + 11 + 8);
    game.ScoreSystem = AmericanScoring;
    // Rescore prices every line again under the new system.
    game.Rescore();
    EXPECT_EQ(game.TotalScore, 2);
}

TEST_F(PokerSquares, ClicksOnAClosedCellDoNothing) {
    game.DealHand(1);
    game.MakeMove(TMove::PlaceCard(3));
    // The top card is saved so the test can show that refused moves leave the deck alone.
    const std::string next = Top();
    // An occupied cell, indices outside 0 to 24, a drag and a press on the deck are all refused.
    for (const TMove& move : {TMove::PlaceCard(3), TMove::PlaceCard(-1), TMove::PlaceCard(25),
                              TMove::Drag(DeckPileNumber, 4), TMove::PressDeck()})
        EXPECT_FALSE(game.MakeMove(move)) << MoveText(move);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(Top(), next);
    EXPECT_EQ(game.Place(3).GetCardCount(), 1);
}

// Each way of leaving a hand, and what it asks and records.
TEST_F(PokerSquares, EveryHandLeftIsRecordedExactlyOnce) {
    // Moves: cards placed before leaving.
    const TLeavingCase cases[] = {
        {"new hand after a fresh deal", 0, false, true, false, true},
        {"new hand after the 25th card", 25, false, true, false, true},
        {"new hand mid-hand, No", 3, false, false, true, false},
        {"new hand mid-hand, Yes", 3, false, true, true, true},
        {"close after a fresh deal", 0, true, true, false, false},
        {"close after the 25th card", 25, true, true, false, true},
        {"close mid-hand, No", 3, true, false, true, false},
        {"close mid-hand, Yes", 3, true, true, true, true},
    };
    for (const TLeavingCase& c : cases) {
        // Each case gets a fresh game and outside, so recorded results are counted per case.
        RecordingOutside world;
        TPokerSquaresGame squares(world);
        CheckLeavingHand(squares, world, 7, c,
                         [&](int cell) { squares.MakeMove(TMove::PlaceCard(cell)); });
    }
}

TEST_F(PokerSquares, NewHandShrinksTheDeckCardByCardAndDealsAFreshNumber) {
    game.DealHand(5);
    game.MakeMove(TMove::PlaceCard(0));
    // News is cleared so that only notices from the new hand are counted.
    outside.pileNews.clear();
    game.StartNewHand(NewRandomHand);
    const long deckNews =
        std::count(outside.pileNews.begin(), outside.pileNews.end(), DeckPileNumber);
    EXPECT_GE(deckNews, 24); // one repaint per card taken off, then the deal's
    EXPECT_NE(game.HandNumber(), 5);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.Deck().GetCardCount(), 25);
    for (int cell = 0; cell < GridPlaces; ++cell) {
        EXPECT_EQ(game.Place(cell).GetCardCount(), 0);
        EXPECT_TRUE(game.IsFree(cell));
        EXPECT_TRUE(game.PlaceFlags(cell).IsBordered);
    }
}

TEST_F(PokerSquares, RedealDealsTheSameCards) {
    // NewRandomHand picks the number, so the test reads it back before redealing.
    game.DealHand(NewRandomHand);
    const int hand = game.HandNumber();
    std::vector<std::string> first;
    // The whole undealt deck, indices 0 to 24, is recorded to compare order after the redeal.
    for (int i = 0; i < 25; ++i)
        first.push_back(game.Deck().CardAt(i)->Name);
    game.MakeMove(TMove::PlaceCard(0));
    game.StartNewHand(SameHandAgain);
    EXPECT_EQ(game.HandNumber(), hand);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(game.Deck().CardAt(i)->Name, first[i]);
}

TEST_F(PokerSquares, UndoAfterTheFirstPlacementReturnsToTheDeal) {
    game.DealHand(1);
    game.MakeMove(TMove::PlaceCard(6));
    EXPECT_TRUE(game.UndoEnabled());
    EXPECT_TRUE(outside.undoAvailable);
    outside.sounds.clear();
    game.Undo();
    // Undo plays exactly one sound and nothing else.
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::Undo});
    EXPECT_EQ(game.Deck().GetCardCount(), 25);
    // 8S was hand 1's first card, so undo puts it back on top face up and turns the card below it
    // down again.
    EXPECT_EQ(Top(), "8S");
    EXPECT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_FALSE(game.Deck().CardAt(23)->FaceUp);
    EXPECT_EQ(game.Place(6).GetCardCount(), 0);
    EXPECT_TRUE(game.IsFree(6));
    EXPECT_TRUE(game.PlaceFlags(6).IsBordered);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_FALSE(outside.undoAvailable);
}

TEST_F(PokerSquares, ADropOfTheDeckCardOnAFreeCellIsThePlacingThereAndOtherDropsAreNone) {
    game.DealHand(1);
    // A target of -1 means the card was dropped nowhere.
    EXPECT_FALSE(game.DropMove(DeckPileNumber, -1).has_value()); // dropped nowhere
    EXPECT_FALSE(game.LiftsFrom(17));                            // the cells never lift
    // Dropping the deck card on free cell 17 is the same move as clicking that cell.
    ASSERT_EQ(game.DropMove(DeckPileNumber, 17), TMove::PlaceCard(17));
    ASSERT_TRUE(game.MakeMove(*game.DropMove(DeckPileNumber, 17)));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(CellCard(17), "8S");
    // Once filled, cell 17 accepts no more drops.
    EXPECT_FALSE(game.AcceptsDrop(DeckPileNumber, 17));
    // JS is hand 1's second card and now lies face up on offer.
    EXPECT_EQ(Top(), "JS");
    EXPECT_TRUE(game.Deck().CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_TRUE(game.UndoEnabled());
}

// From every position of a hand, deal to full grid: each listed move is made
// and its undo gives back the very position before it.
TEST_F(PokerSquares, EveryListedMoveIsMadeAndItsUndoGivesThePositionBack) {
    game.DealHand(4);
    // The loop runs to 25 inclusive, so the full grid, which has no moves left, is checked too.
    for (int placed = 0; placed <= GridPlaces; ++placed) {
        SCOPED_TRACE(placed);
        const std::vector<TMove> moves = game.LegalMoves();
        // There is one placing move per free cell.
        ASSERT_EQ(moves.size(), static_cast<std::size_t>(GridPlaces - placed));
        const TGameContext before = game.Position();
        for (const TMove& move : moves) {
            ASSERT_TRUE(game.MakeMove(move)) << MoveText(move);
            EXPECT_EQ(game.MoveCount, placed + 1);
            game.Undo();
            ASSERT_TRUE(SamePosition(game.Position(), before)) << MoveText(move);
            // After the undo, the earlier placements remain in history whenever placed > 0.
            EXPECT_EQ(game.UndoEnabled(), placed > 0);
        }
        if (!moves.empty())
            game.MakeMove(moves[static_cast<std::size_t>(placed * 7) % moves.size()]);
    }
    EXPECT_FALSE(game.HandInProgress());
}

TEST_F(PokerSquares, ANewHandAfterAFullGridRecordsTheFinishedOneWithoutAsking) {
    game.DealHand(3);
    FillGrid();
    const int score = game.TotalScore;
    game.StartNewHand(NewRandomHand);
    ASSERT_EQ(outside.results.size(), 1u);
    EXPECT_EQ(outside.results[0], score);
    EXPECT_TRUE(outside.questions.empty());
    EXPECT_EQ(game.Deck().GetCardCount(), 25);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_NE(game.HandNumber(), 3);
}

// One whole position, told apart card by card and flag by flag.
std::string Position(const TPokerSquaresGame& g) {
    std::string text;
    // Each card's name is followed by + if face up or - if face down, and | ends each pile.
    auto pile = [&text](const TCardPile& p) {
        for (const TCard* c : p.Cards)
            text += c->Name + (c->FaceUp ? "+" : "-");
        text += '|';
    };
    for (int cell = 0; cell < GridPlaces; ++cell) {
        pile(g.Place(cell));
        // E or e records Enabled and B or b records IsBordered for each cell.
        text += g.PlaceFlags(cell).Enabled ? 'E' : 'e';
        text += g.PlaceFlags(cell).IsBordered ? 'B' : 'b';
    }
    pile(g.Deck());
    for (const TLineScore& line : g.Lines.Lines)
        text += std::to_string(line.Category) + "/" + std::to_string(line.CardTotal) + "/" +
                std::to_string(line.Score) + " ";
    // The hand number is included, so positions from different hands never match.
    text += std::to_string(g.MoveCount) + " " + std::to_string(g.TotalScore) + " " +
            std::to_string(g.HandNumber());
    return text;
}

// The position reached by dealing the hand afresh, in a game of its own, and
// placing the cards in the cells given.
std::string Replay(int hand, const std::vector<int>& cells) {
    // The replay has its own outside, so its notices never reach the fixture's records.
    RecordingOutside quiet;
    std::string position;
    {
        // The replay game exists only inside this block, and the text is taken before the block
        // ends.
        TPokerSquaresGame replay(quiet);
        replay.DealHand(hand);
        for (int cell : cells)
            replay.MakeMove(TMove::PlaceCard(cell));
        position = Position(replay);
    }
    return position;
}

TEST_F(PokerSquares, RandomGamesWithUndoMatchAFreshReplay) {
    // A fixed seed makes every run play the same hands and choices.
    std::mt19937 random(20240611);
    int moves = 0;
    // 150 placements are spread over as many hands as needed, and placements that were later
    // undone still count.
    while (moves < 150) {
        // Hand numbers fall in 0 to 32766.
        const int hand = static_cast<int>(random() % 32767);
        game.StartNewHand(hand);
        std::vector<int> played; // cells, in the order the cards went there
        while (game.HandInProgress() && moves < 150) {
            std::vector<int> free;
            for (int cell = 0; cell < GridPlaces; ++cell)
                if (game.IsFree(cell))
                    free.push_back(cell);
            // While the hand is in progress a cell is always free, because a full grid ends the
            // hand.
            const int cell = free[random() % free.size()];
            game.MakeMove(TMove::PlaceCard(cell));
            played.push_back(cell);
            ++moves;
            // About one placement in three is undone straight away.
            if (random() % 3 == 0) {
                game.Undo();
                played.pop_back();
                // After the undo, the game must equal a fresh deal of the same hand with the
                // remaining cells replayed in order, including face-up state, flags, scores and
                // move count.
                ASSERT_EQ(Position(game), Replay(hand, played)) << "after " << moves << " moves";
                // Undo stays offered only while some placement remains.
                ASSERT_EQ(game.UndoEnabled(), !played.empty());
            }
        }
    }
}

} // namespace
