// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/linevalues.h"
#include "games/advice/squares/squaresadvisor.h"
#include "games/advice/squares/squaresboard.h"
#include "games/advice/squares/squaresposition.h"
#include "games/pokersquares/pokersquares.h"
#include "hands/scoring.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

TAdviceLimits FixedRounds(int rounds) {
    TAdviceLimits limits;
    limits.Rounds = rounds;
    limits.Seed = 77;
    return limits;
}

std::set<int> FreeCells(const TPokerSquaresGame& game) {
    std::set<int> free;
    for (int cell = 0; cell < GridPlaces; ++cell)
        if (game.IsFree(cell))
            free.insert(cell);
    return free;
}

// A whole deal played by the advice under each system: every free cell is
// judged, no occupied one, the best first; and the cards below the top of
// the deck, which the player cannot see, make no difference: shuffled, the
// advice stays exactly the same.
TEST(SquaresAdvisor, JudgesEveryFreeCellAndNeverReadsTheUnseenOrder) {
    for (int system = 0; system < 3; ++system) {
        RecordingOutside outside;
        TPokerSquaresGame game(outside);
        game.ScoreSystem = system;
        game.DealHand(5 + system);
        std::mt19937 random(3);
        while (game.HandInProgress()) {
            const TAdvice advice = AdviseMove(SquaresPositionOf(game), system, FixedRounds(3));
            std::set<int> judged;
            for (const TCellAdvice& cell : advice.Cells)
                judged.insert(cell.Cell);
            ASSERT_EQ(judged, FreeCells(game));
            ASSERT_EQ(advice.Cells.size(), judged.size());
            ASSERT_EQ(advice.Rounds, 3);

            std::vector<TCard*>& cards = game.Deck().Cards;
            if (cards.size() > 2) {
                std::shuffle(cards.begin(), cards.end() - 1, random);
                const TAdvice again = AdviseMove(SquaresPositionOf(game), system, FixedRounds(3));
                ASSERT_EQ(again.Cells.size(), advice.Cells.size());
                for (std::size_t i = 0; i < advice.Cells.size(); ++i) {
                    EXPECT_EQ(again.Cells[i].Cell, advice.Cells[i].Cell);
                    EXPECT_EQ(again.Cells[i].Expected, advice.Cells[i].Expected);
                }
            }
            // With one free cell left the estimate is the final score itself.
            if (game.Deck().GetCardCount() == 1) {
                game.MakeMove(TMove::PlaceCard(advice.Cells.front().Cell));
                EXPECT_EQ(advice.Cells.front().Expected, game.TotalScore);
            } else {
                game.MakeMove(TMove::PlaceCard(advice.Cells.front().Cell));
            }
        }
        EXPECT_EQ(game.MoveCount, GridPlaces);
    }
}

// The grid's rows and its columns as sets of cards, each list sorted: equal
// for two grids that differ only in the order of their rows and columns.
std::pair<std::vector<std::vector<int>>, std::vector<std::vector<int>>>
LinesUpToOrder(const std::array<int, 25>& cells) {
    std::vector<std::vector<int>> rows(5);
    std::vector<std::vector<int>> columns(5);
    for (int cell = 0; cell < 25; ++cell) {
        const int card = cells[static_cast<std::size_t>(cell)];
        rows[static_cast<std::size_t>(cell / 5)].push_back(card);
        columns[static_cast<std::size_t>(cell % 5)].push_back(card);
    }
    for (auto* lines : {&rows, &columns}) {
        for (auto& line : *lines)
            std::sort(line.begin(), line.end());
        std::sort(lines->begin(), lines->end());
    }
    return {rows, columns};
}

// The search tries one cell for each group of cells that make the same move.
// On random grids of every size: the groups hold every free cell once, and
// the card in any cell of a group gives grids that differ only in the order
// of rows and columns.  The empty grid is one move.
TEST(SquaresAdvisor, CellsTriedAsOneMoveAreTheSameMove) {
    std::mt19937 random(5);
    EXPECT_EQ(SameMoveCells(TSquaresBoard()).size(), 1u);
    for (int trial = 0; trial < 400; ++trial) {
        std::array<int, 25> cells;
        cells.fill(-1);
        TSquaresBoard board;
        std::vector<int> order(25);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        // Few cards most of the time: empty rows and columns are the point.
        const int cards = trial % 4 == 0 ? trial % 24 : trial % 7;
        for (int k = 0; k < cards; ++k) {
            const int cell = order[static_cast<std::size_t>(k)];
            cells[static_cast<std::size_t>(cell)] = 30 + k;
            board.Place(cell, 30 + k);
        }
        std::multiset<int> listed;
        for (const std::vector<int>& move : SameMoveCells(board)) {
            auto with = [&](int cell) {
                auto grid = cells;
                grid[static_cast<std::size_t>(cell)] = 0;
                return LinesUpToOrder(grid);
            };
            for (int cell : move) {
                listed.insert(cell);
                EXPECT_EQ(with(cell), with(move.front())) << "trial " << trial << " cell " << cell;
            }
        }
        std::multiset<int> free;
        for (int cell = 0; cell < 25; ++cell)
            if (cells[static_cast<std::size_t>(cell)] == -1)
                free.insert(cell);
        EXPECT_EQ(listed, free);
    }
}

TEST(SquaresAdvisor, StopsWhenCancelledFromAnotherThread) {
    RecordingOutside outside;
    TPokerSquaresGame game(outside);
    game.DealHand(11);
    // Two cards down, so that there is a real choice to search.
    game.MakeMove(TMove::PlaceCard(0));
    game.MakeMove(TMove::PlaceCard(6));
    std::atomic<bool> cancel{false};
    TAdviceLimits limits;
    // More rounds than any machine plays in minutes, and a fixed number of
    // rounds never stops early on a decided move: only the cancel ends it.
    limits.Rounds = 1'000'000'000;
    limits.Cancel = &cancel;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    const TAdvice advice = AdviseMove(SquaresPositionOf(game), AmericanScoring, limits);
    stopper.join();
    EXPECT_TRUE(advice.Cancelled);
    EXPECT_EQ(advice.Cells.size(), 23u);
}

TEST(SquaresAdvisor, RefusesPositionsThatCannotOccur) {
    TSquaresPosition position;
    position.Cells.fill(-1);
    position.Card = 5;
    position.SetUnseenFromGrid();
    EXPECT_NO_THROW(AdviseMove(position, 1, FixedRounds(1)));

    TSquaresPosition twice = position;
    twice.Cells[3] = 5; // the card to place is also in the grid
    EXPECT_THROW(AdviseMove(twice, 1, FixedRounds(1)), std::invalid_argument);

    TSquaresPosition peeking = position;
    peeking.Unseen |= std::uint64_t{1} << 5; // the card in hand counted unseen
    EXPECT_THROW(AdviseMove(peeking, 1, FixedRounds(1)), std::invalid_argument);

    TSquaresPosition noCard = position;
    noCard.Card = -1;
    EXPECT_THROW(AdviseMove(noCard, 1, FixedRounds(1)), std::invalid_argument);

    TSquaresPosition full = position;
    for (int cell = 0; cell < 25; ++cell)
        full.Cells[static_cast<std::size_t>(cell)] = 20 + cell;
    full.SetUnseenFromGrid();
    EXPECT_THROW(AdviseMove(full, 1, FixedRounds(1)), std::invalid_argument);
}

// What the board keeps as cards are placed (distinct ranks, open lines of
// each suit) equals what its cells say, over whole random games.
TEST(SquaresAdvisor, BoardCountsFollowItsCells) {
    std::mt19937 random(9);
    for (int game = 0; game < 200; ++game) {
        std::vector<int> deck(52), cells(25);
        std::iota(deck.begin(), deck.end(), 0);
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        std::shuffle(cells.begin(), cells.end(), random);
        TSquaresBoard board;
        for (int k = 0; k < 25; ++k) {
            board.See(deck[static_cast<std::size_t>(k)]);
            board.Place(cells[static_cast<std::size_t>(k)], deck[static_cast<std::size_t>(k)]);
            std::array<int, 4> open{};
            for (int line = 0; line < BoardLines; ++line) {
                std::set<int> ranks, suits;
                int count = 0;
                for (int cell = 0; cell < BoardCells; ++cell) {
                    const int card = board.Cells[static_cast<std::size_t>(cell)];
                    if (card == NoCard || (RowOf(cell) != line && ColumnOf(cell) != line))
                        continue;
                    ranks.insert(RankOf(card));
                    suits.insert(SuitOf(card));
                    ++count;
                }
                const TBoardLine& kept = board.Lines[static_cast<std::size_t>(line)];
                EXPECT_EQ(kept.Paired(), count != static_cast<int>(ranks.size()));
                if (count > 0 && count < 5 && suits.size() == 1)
                    ++open[static_cast<std::size_t>(*suits.begin())];
            }
            ASSERT_EQ(board.OpenLinesOfSuit, open) << "game " << game << " card " << k;
        }
    }
}

// Learning keeps the table of the round its judge rates highest, not the
// last one: rounds of greedy play do not improve steadily.
TEST(SquaresAdvisor, LearningKeepsTheBestRatedRound) {
    std::vector<std::vector<float>> tables;
    const std::vector<double> ratings = {1.0, 3.0, 2.0};
    const TLineValues best =
        LearnLineValues(AmericanScoring, 3, 200, 0.2, 5, [&](int round, const TLineValues& values) {
            tables.push_back(values.Table());
            return ratings[static_cast<std::size_t>(round)];
        });
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_NE(tables[1], tables[2]);
    EXPECT_EQ(best.Table(), tables[1]);
}

} // namespace
