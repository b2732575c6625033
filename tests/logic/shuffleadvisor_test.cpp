// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/scratchgame.h"
#include "games/advice/shuffle/shufflemoveadvisor.h"
#include "games/advice/shuffle/shufflepar.h"
#include "games/advice/shuffle/shuffletarget.h"
#include "games/framework/silentoutside.h"
#include "games/pokershuffle/pokershuffle.h"
#include "tests/logic/sameposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

// Enough search for the properties below, cheap in a sanitizer build.
TShuffleParLimits TestLimits() {
    TShuffleParLimits limits;
    limits.Runs = 3;
    limits.Steps = 300'000;
    return limits;
}

std::unique_ptr<TGame> MakeShuffle(TGameOutside& outside) {
    return std::make_unique<TPokerShuffleGame>(outside);
}

TShuffleGrid GridOf(const TGame& game) {
    TShuffleGrid grid{};
    for (int place = 0; place < GridPlaces; ++place)
        grid[static_cast<std::size_t>(place)] =
            game.Place(place).CardAt(TCardPile::TopIndex)->Number;
    return grid;
}

// The game's own total after the best single swap, again and again until no
// swap raises it: the greedy player.
int GreedyTotal(TGame& game) {
    for (;;) {
        const TGameContext here = game.Position();
        const int before = game.TotalScore;
        std::optional<TMove> best;
        int bestTotal = before;
        for (const TMove& move : game.LegalMoves()) {
            game.MakeMove(move);
            if (game.TotalScore > bestTotal) {
                bestTotal = game.TotalScore;
                best = move;
            }
            game.SetPosition(here);
        }
        if (!best)
            return before;
        game.MakeMove(*best);
    }
}

// The par is at least what the deal scores as dealt and what the greedy
// player reaches, its grid holds the deal's cards, and the game itself prices
// that grid at the par.
TEST(ShufflePar, BeatsTheDealAndGreedyAndIsWhatTheGameScores) {
    for (int system = 0; system < 3; ++system)
        for (int deal : {1, 2, 77}) {
            SCOPED_TRACE(testing::Message() << "system " << system << " deal " << deal);
            TSilentOutside outside;
            TPokerShuffleGame game(outside);
            game.ScoreSystem = system;
            game.DealHand(deal);
            const TShuffleGrid cards = GridOf(game);
            const int dealt = game.TotalScore;
            EXPECT_EQ(ShuffleGridTotal(cards, system), dealt);
            const std::optional<TShufflePar> par =
                FindShufflePar(cards, system, nullptr, TestLimits());
            ASSERT_TRUE(par);
            EXPECT_GE(par->Total, dealt);
            EXPECT_GE(par->Total, GreedyTotal(game));

            TShuffleGrid sortedPar = par->Grid;
            TShuffleGrid sortedCards = cards;
            std::sort(sortedPar.begin(), sortedPar.end());
            std::sort(sortedCards.begin(), sortedCards.end());
            EXPECT_EQ(sortedPar, sortedCards);

            TGameContext laid = game.Position();
            for (int place = 0; place < GridPlaces; ++place)
                laid.Places[place].CardNumber =
                    static_cast<std::int8_t>(par->Grid[static_cast<std::size_t>(place)]);
            game.SetPosition(laid);
            game.Rescore();
            EXPECT_EQ(game.TotalScore, par->Total);
        }
}

// Only which cards they are counts: any arrangement of them gives the same
// par and the same grid.
TEST(ShufflePar, SameCardsInAnyOrderGiveTheSameParAndGrid) {
    TSilentOutside outside;
    TPokerShuffleGame game(outside);
    std::mt19937 random(11);
    for (int system = 0; system < 3; ++system) {
        game.DealHand(40 + system);
        TShuffleGrid cards = GridOf(game);
        const std::optional<TShufflePar> first =
            FindShufflePar(cards, system, nullptr, TestLimits());
        ASSERT_TRUE(first);
        for (int again = 0; again < 2; ++again) {
            std::shuffle(cards.begin(), cards.end(), random);
            const std::optional<TShufflePar> other =
                FindShufflePar(cards, system, nullptr, TestLimits());
            ASSERT_TRUE(other);
            EXPECT_EQ(other->Total, first->Total) << "system " << system;
            EXPECT_EQ(other->Grid, first->Grid) << "system " << system;
        }
    }
}

TEST(ShufflePar, CancelledSearchGivesNothing) {
    TSilentOutside outside;
    TPokerShuffleGame game(outside);
    game.DealHand(3);
    // Set before the search starts.
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(FindShufflePar(GridOf(game), 1, &cancel));
    TShuffleMoveAdvisor advisor;
    EXPECT_FALSE(advisor.Advise(game, cancel));

    // Set while a search that would never end by itself runs.
    cancel = false;
    TShuffleParLimits endless;
    endless.Steps = INT64_MAX / 2;
    std::thread stopper([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel = true;
    });
    EXPECT_FALSE(FindShufflePar(GridOf(game), 1, &cancel, endless));
    stopper.join();
}

// A search given a time stops when it runs out and gives the best grid found
// by then, marked as cut short; the advisor uses such a par for its hint but
// does not keep it as the deal's par.  (The stopper only ends a search that
// ignores its time, so that the test fails instead of hanging.)
TEST(ShufflePar, SearchOutOfTimeGivesItsBestSoFar) {
    TSilentOutside outside;
    TPokerShuffleGame game(outside);
    game.ScoreSystem = 1;
    game.DealHand(5);
    const TShuffleGrid cards = GridOf(game);
    TShuffleParLimits endless;
    endless.Steps = INT64_MAX / 2;
    endless.Milliseconds = 50;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::thread stopper([&cancel, &done] {
        for (int waited = 0; waited < 6000 && !done; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cancel = true;
    });
    const std::optional<TShufflePar> par = FindShufflePar(cards, 1, &cancel, endless);
    done = true;
    stopper.join();
    ASSERT_TRUE(par) << "the search did not stop on its time";
    EXPECT_FALSE(par->Whole);
    EXPECT_EQ(ShuffleGridTotal(par->Grid, 1), par->Total);
    EXPECT_GE(par->Total, game.TotalScore);
    TShuffleGrid sortedPar = par->Grid;
    TShuffleGrid sortedCards = cards;
    std::sort(sortedPar.begin(), sortedPar.end());
    std::sort(sortedCards.begin(), sortedCards.end());
    EXPECT_EQ(sortedPar, sortedCards);

    const auto memory = std::make_shared<TShuffleParMemory>();
    TShuffleMoveAdvisor advisor(endless, memory);
    const std::atomic<bool> neverCancelled{false};
    const std::optional<TMoveAdvice> advice =
        AskAdvisor(advisor, &MakeShuffle, RequestFor(game), neverCancelled);
    ASSERT_TRUE(advice);
    const std::vector<TMove> moves = game.LegalMoves();
    EXPECT_NE(std::find(moves.begin(), moves.end(), advice->Move), moves.end());
    EXPECT_FALSE(memory->Find(sortedCards, 1));
    // A whole search is kept.
    TShuffleMoveAdvisor(TestLimits(), memory).Advise(game, neverCancelled);
    EXPECT_TRUE(memory->Find(sortedCards, 1));
}

// The variants the target is allowed to take: rows and columns in any order,
// mirrored on the diagonal or not.
TShuffleGrid Variant(const TShuffleGrid& grid, std::mt19937& random) {
    std::array<int, GridSide> rows{};
    std::array<int, GridSide> columns{};
    std::iota(rows.begin(), rows.end(), 0);
    std::iota(columns.begin(), columns.end(), 0);
    std::shuffle(rows.begin(), rows.end(), random);
    std::shuffle(columns.begin(), columns.end(), random);
    const bool mirror = random() % 2 == 1;
    TShuffleGrid variant{};
    for (int row = 0; row < GridSide; ++row)
        for (int column = 0; column < GridSide; ++column) {
            const int r = rows[static_cast<std::size_t>(row)];
            const int c = columns[static_cast<std::size_t>(column)];
            variant[static_cast<std::size_t>(row * GridSide + column)] =
                grid[static_cast<std::size_t>(mirror ? c * GridSide + r : r * GridSide + c)];
        }
    return variant;
}

// Swaps counted by doing them: each place in turn gets its card by one swap
// where it lacks it.
int SwapsBySorting(TShuffleGrid from, const TShuffleGrid& to) {
    int swaps = 0;
    for (std::size_t place = 0; place < from.size(); ++place)
        if (from[place] != to[place]) {
            std::swap(from[place],
                      *std::find(from.begin() + static_cast<long>(place), from.end(), to[place]));
            ++swaps;
        }
    return swaps;
}

// Every variant scores the same under each system; one reached by the
// symmetries alone is found with no swap to make; and the swap count is the
// one doing the swaps gives.
TEST(ShuffleTarget, VariantsScoreAlikeAndTheNearestNeedsFewestSwaps) {
    std::mt19937 random(5);
    TShuffleGrid target{};
    std::iota(target.begin(), target.end(), 13);
    std::shuffle(target.begin(), target.end(), random);
    for (int trial = 0; trial < 20; ++trial) {
        const TShuffleGrid variant = Variant(target, random);
        for (int system = 0; system < 3; ++system)
            EXPECT_EQ(ShuffleGridTotal(variant, system), ShuffleGridTotal(target, system));
        EXPECT_EQ(NearestVariant(variant, target), variant);

        TShuffleGrid scrambled = variant;
        std::shuffle(scrambled.begin(), scrambled.end(), random);
        EXPECT_EQ(SwapsBetween(scrambled, variant), SwapsBySorting(scrambled, variant));
        const TShuffleGrid nearest = NearestVariant(scrambled, target);
        EXPECT_LE(SwapsBetween(scrambled, nearest), SwapsBetween(scrambled, variant));
        EXPECT_LE(SwapsBetween(scrambled, nearest), SwapsBetween(scrambled, target));
    }
}

// Hints asked as the window asks them, from the deal and from a grid the
// player has already moved: each is a listed move, asking leaves the game in
// play as it was, every hint names the same par, and following them reaches
// exactly that par within 24 swaps, after which there is no hint.
TEST(ShuffleAdvisor, FollowingTheHintsReachesTheNamedPar) {
    TShuffleMoveAdvisor advisor(TestLimits());
    std::mt19937 random(9);
    for (int system = 0; system < 3; ++system)
        for (int deal : {1, 8}) {
            for (int scramble : {0, 15}) {
                SCOPED_TRACE(testing::Message() << "system " << system << " deal " << deal
                                                << " scramble " << scramble);
                TSilentOutside outside;
                TPokerShuffleGame game(outside);
                game.ScoreSystem = system;
                game.DealHand(deal);
                for (int i = 0; i < scramble; ++i) {
                    const std::vector<TMove> moves = game.LegalMoves();
                    game.MakeMove(moves[random() % moves.size()]);
                }
                const int start = game.TotalScore;
                const std::atomic<bool> cancel{false};
                std::optional<int> par;
                int hints = 0;
                for (;;) {
                    const TGameContext here = game.Position();
                    const std::optional<TMoveAdvice> advice =
                        AskAdvisor(advisor, &MakeShuffle, RequestFor(game), cancel);
                    ASSERT_TRUE(SamePosition(game.Position(), here));
                    if (!advice)
                        break;
                    if (!par)
                        par = advice->Value;
                    EXPECT_EQ(advice->Value, *par);
                    EXPECT_EQ(advice->Label, "best " + std::to_string(*par));
                    const std::vector<TMove> moves = game.LegalMoves();
                    ASSERT_NE(std::find(moves.begin(), moves.end(), advice->Move), moves.end());
                    ASSERT_TRUE(game.MakeMove(advice->Move));
                    ASSERT_LE(++hints, 24);
                }
                ASSERT_TRUE(par) << "no hint from a grid scoring " << start;
                EXPECT_GE(*par, start);
                EXPECT_EQ(game.TotalScore, *par);
            }
        }
}

} // namespace
