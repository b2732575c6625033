// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the cash-in games, from positions at the deal, mid-hand, with
// a full grid, the deck's last card, the rearranging phase and the end: every
// listed move is made and changes the position, its undo gives the position
// back, and every move not listed is refused and changes nothing.
#include "games/pokercolumns/pokercolumns.h"
#include "games/pokerelimination/pokerelimination.h"
#include "games/pokerpuzzle/pokerpuzzle.h"
#include "tests/logic/cashinpositions.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// Every move of every kind on every pile, and some off the table.
std::vector<TMove> AllMoves() {
    std::vector<TMove> moves;
    for (int place = -1; place <= GridPlaces; ++place) {
        moves.push_back(TMove::PlaceCard(place));
        moves.push_back(TMove::Slide(place));
        for (int from = -1; from <= GridPlaces; ++from)
            moves.push_back(TMove::Drag(from, place));
    }
    for (int line = -1; line <= LineCount; ++line)
        moves.push_back(TMove::CashIn(line));
    for (const TMove& other : {TMove::PressDeck(), TMove::ToggleHold(0), TMove::Draw(),
                               TMove::CashInHand(), TMove::ScoreCategory(0)})
        moves.push_back(other);
    return moves;
}

struct TFamilyGame {
    const char* Name;
    std::function<std::unique_ptr<TCashInGame>(TGameOutside&)> Make;
    int Deal;
    std::vector<TCashInPosition> Positions;
};

const TFamilyGame familyGames[] = {
    {"Poker Elimination",
     [](TGameOutside& o) { return std::make_unique<TPokerEliminationGame>(o); }, 11,
     EliminationPositions()},
    {"Poker Columns", [](TGameOutside& o) { return std::make_unique<TPokerColumnsGame>(o); }, 8,
     ColumnsPositions()},
    {"Poker Puzzle", [](TGameOutside& o) { return std::make_unique<TPokerPuzzleGame>(o); }, 5,
     PuzzlePositions()},
};

TEST(CashInMoves, EveryListedMoveIsMadeAndUndoneAndNoOtherIsTaken) {
    const std::vector<TMove> all = AllMoves();
    for (const TFamilyGame& family : familyGames) {
        for (const TCashInPosition& position : family.Positions) {
            SCOPED_TRACE(std::string(family.Name) + ", " + position.Name);
            RecordingOutside outside;
            const std::unique_ptr<TCashInGame> game = family.Make(outside);
            game->DealHand(family.Deal);
            position.PlayTo(*game);
            ASSERT_EQ(game->Deck().GetCardCount(), position.DeckLeft);
            const std::vector<TMove> moves = game->LegalMoves();
            EXPECT_EQ(moves.empty(), position.Over);
            // The cash-ins open the list, in line order.
            const auto afterCashIns = std::find_if(moves.begin(), moves.end(), [](const TMove& m) {
                return m.Kind != TMoveKind::CashIn;
            });
            EXPECT_TRUE(std::is_sorted(moves.begin(), afterCashIns,
                                       [](const TMove& a, const TMove& b) { return a.From < b.From; }));
            EXPECT_TRUE(std::none_of(afterCashIns, moves.end(),
                                     [](const TMove& m) { return m.Kind == TMoveKind::CashIn; }));

            const std::string before = PositionText(*game);
            for (const TMove& move : all) {
                const bool listed = std::find(moves.begin(), moves.end(), move) != moves.end();
                ASSERT_EQ(game->MakeMove(move), listed) << MoveText(move);
                if (!listed) {
                    ASSERT_EQ(PositionText(*game), before) << MoveText(move);
                    continue;
                }
                EXPECT_NE(PositionText(*game), before) << MoveText(move) << " did nothing";
                game->Undo();
                ASSERT_EQ(PositionText(*game), before) << "undo of " << MoveText(move);
            }
        }
    }
}

// Random play through the list ends every hand of Poker Columns and Poker
// Puzzle: a hand that can never complete a line again lists nothing (a
// Poker Columns deck emptied by a drag can leave one open card that would
// wander for ever, as in deals 85 and 132).  Poker Elimination cannot get
// stuck: once its deck is empty any card goes anywhere.
TEST(CashInMoves, RandomPlayEndsEveryHand) {
    for (const TFamilyGame& family : familyGames) {
        if (family.Name == std::string("Poker Elimination"))
            continue;
        SCOPED_TRACE(family.Name);
        RecordingOutside outside;
        const std::unique_ptr<TCashInGame> game = family.Make(outside);
        for (int deal = 1; deal <= 150; ++deal) {
            game->StartNewHand(deal);
            std::mt19937 random(static_cast<std::uint32_t>(deal));
            int made = 0;
            for (std::vector<TMove> moves = game->LegalMoves(); !moves.empty() && made < 100000;
                 moves = game->LegalMoves(), ++made)
                ASSERT_TRUE(game->MakeMove(moves[random() % moves.size()]));
            EXPECT_LT(made, 100000) << "deal " << deal;
        }
    }
}

// Poker Puzzle: a line is only out of reach for good when it holds a dead
// place, or holds the hole and the dead places shut the hole in it.
TEST(CashInMoves, APuzzleHandEndsWhenNoLineCanBeCompletedAgain) {
    RecordingOutside outside;
    TPokerPuzzleGame game(outside);
    game.DealHand(5);
    CashInRowsByTurns(game);
    Make(game, {TMove::CashIn(0), TMove::CashIn(1)});
    // Row 4 is complete; row 3 holds the hole, which can leave it by row 4.
    const auto listed = [&game](const TMove& move) {
        const std::vector<TMove> moves = game.LegalMoves();
        return std::find(moves.begin(), moves.end(), move) != moves.end();
    };
    EXPECT_TRUE(listed(TMove::CashIn(3)));
    EXPECT_FALSE(listed(TMove::CashIn(2)));
    ASSERT_TRUE(game.MakeMove(TMove::Slide(17)));
    EXPECT_TRUE(listed(TMove::CashIn(2)));
    EXPECT_FALSE(listed(TMove::CashIn(3)));
    game.Undo();
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(3)));
    EXPECT_TRUE(game.LegalMoves().empty());
    EXPECT_TRUE(game.HandInProgress()); // unfinished: leaving it still asks
    // Its undo brings row 4 back.
    game.Undo();
    EXPECT_FALSE(game.LegalMoves().empty());
}

} // namespace
