// SPDX-License-Identifier: GPL-3.0-or-later
// Every game's Hint, asked as the window asks: the advice is a move the game
// lists (and, for a plan, every step of it is listed in turn), asking
// changes nothing in the game in play, the cards the player cannot see make
// no difference, and a cancelled search gives nothing.
#include "cards/dealrandom.h"
#include "games/advice/scratchgame.h"
#include "games/advice/shuffle/shufflemoveadvisor.h"
#include "games/catalogue/rulescatalogue.h"
#include "games/framework/gamebase.h"
#include "tests/logic/everygame.h"
#include "tests/logic/recordingoutside.h"
#include "tests/logic/sameposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// Every game with an advisor but Poker Shuffle, whose advice
// shuffleadvisor_test.cpp asks: its par search runs against the clock, so
// that asking twice may differ on a busy machine, and at the par it advises
// nothing.
std::vector<TGameTraits> AdvisedGames() {
    std::vector<TGameTraits> games;
    for (const TGameTraits& game : RulesCatalogue())
        if (game.MakeAdvisor != nullptr && game.MakeAdvisor != &MakePokerShuffleAdvisor)
            games.push_back(game);
    return games;
}

// A little work per answer: the tests look at what is advised, not how well.
std::unique_ptr<TMoveAdvisor> QuickAdvisor(const TGameTraits& row) {
    std::unique_ptr<TMoveAdvisor> advisor = row.MakeAdvisor();
    advisor->Limit(1000, 3);
    return advisor;
}

// The position with the cards the player cannot see in another order.
TGameContext UnseenReordered(const TGame& game, std::mt19937& random) {
    TGameContext position = game.Position();
    const std::vector<TSlotState*> spots = UnseenSpots(position, game);
    std::vector<std::int8_t> cards;
    for (const TSlotState* spot : spots)
        cards.push_back(spot->CardNumber);
    std::shuffle(cards.begin(), cards.end(), random);
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i]->CardNumber = cards[i];
    return position;
}

class AdvisorTest : public ::testing::TestWithParam<TGameTraits> {};

// Positions along a hand played by the advice itself, under each scoring
// system: the advice is listed, its plan can be made step by step, asking
// leaves the game, its generator and its outside untouched, and the unseen
// cards in another order get the same advice.
TEST_P(AdvisorTest, AdvisesListedMovesWithoutTouchingTheGameOrPeeking) {
    const TGameTraits& row = GetParam();
    RecordingOutside outside;
    const std::unique_ptr<TGame> game = row.MakeRules(outside);
    const std::unique_ptr<TMoveAdvisor> advisor = QuickAdvisor(row);
    const std::atomic<bool> notCancelled{false};
    std::mt19937 random(11);
    for (int system = 0; system < 3; ++system) {
        game->ScoreSystem = system;
        game->StartNewHand(300 + system);
        for (int step = 0; step < 12; ++step) {
            const std::vector<TMove> moves = game->LegalMoves();
            if (moves.empty())
                break;
            const TGameContext here = game->Position();
            const std::uint64_t generator = DealRandom::State();
            const std::size_t notices = outside.notices.size();
            const std::optional<TMoveAdvice> advice =
                AskAdvisor(*advisor, row.MakeRules, RequestFor(*game), notCancelled);
            ASSERT_TRUE(advice) << "system " << system << " step " << step;
            EXPECT_TRUE(SamePosition(game->Position(), here));
            EXPECT_EQ(DealRandom::State(), generator);
            EXPECT_EQ(outside.notices.size(), notices);
            EXPECT_NE(std::find(moves.begin(), moves.end(), advice->Move), moves.end())
                << MoveText(advice->Move);
            EXPECT_FALSE(advice->Label.empty());
            if (!advice->Plan.empty()) {
                EXPECT_EQ(advice->Plan.front(), advice->Move);
            }

            // The same seen cards, the unseen ones reordered: the same advice.
            game->SetPosition(UnseenReordered(*game, random));
            const std::optional<TMoveAdvice> again =
                AskAdvisor(*advisor, row.MakeRules, RequestFor(*game), notCancelled);
            game->SetPosition(here);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->Move, advice->Move);
            EXPECT_EQ(again->Value, advice->Value);

            const std::vector<TMove> plan =
                advice->Plan.empty() ? std::vector<TMove>{advice->Move} : advice->Plan;
            for (const TMove& move : plan)
                ASSERT_TRUE(game->MakeMove(move)) << MoveText(move);
        }
    }
}

TEST_P(AdvisorTest, CancelledSearchGivesNothing) {
    const TGameTraits& row = GetParam();
    RecordingOutside outside;
    const std::unique_ptr<TGame> game = row.MakeRules(outside);
    game->StartNewHand(5);
    const std::unique_ptr<TMoveAdvisor> advisor = row.MakeAdvisor(); // its full time
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(AskAdvisor(*advisor, row.MakeRules, RequestFor(*game), cancelled));
}

INSTANTIATE_TEST_SUITE_P(Games, AdvisorTest, ::testing::ValuesIn(AdvisedGames()), GameTestName);

} // namespace
