#include "pokersquares.h"
#include "recordingoutside.h"
#include "scoring.h"
#include "squaresadvisor.h"
#include "squaresposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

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
                game.TableauClick(advice.Cells.front().Cell);
                EXPECT_EQ(advice.Cells.front().Expected, game.TotalScore);
            } else {
                game.TableauClick(advice.Cells.front().Cell);
            }
        }
        EXPECT_EQ(game.MoveCount, GridPlaces);
    }
}

TEST(SquaresAdvisor, StopsWhenCancelledFromAnotherThread) {
    RecordingOutside outside;
    TPokerSquaresGame game(outside);
    game.DealHand(11);
    std::atomic<bool> cancel{false};
    TAdviceLimits limits;
    limits.Milliseconds = 600'000; // ten minutes: only the cancel ends it
    limits.WallMilliseconds = 600'000;
    limits.Cancel = &cancel;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    const TAdvice advice = AdviseMove(SquaresPositionOf(game), AmericanScoring, limits);
    stopper.join();
    EXPECT_TRUE(advice.Cancelled);
    EXPECT_EQ(advice.Cells.size(), 25u);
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

} // namespace
