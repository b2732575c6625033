// SPDX-License-Identifier: GPL-3.0-or-later
// What an advisor is given: a scratch game in the position in play, with the
// cards the player cannot see hidden by an order that depends on nothing but
// which cards they are, and the game in play untouched.
#include "cards/dealrandom.h"
#include "games/advice/scratchgame.h"
#include "games/catalogue/rulescatalogue.h"
#include "games/framework/gamebase.h"
#include "tests/logic/everygame.h"
#include "tests/logic/sameposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class ScratchGameTest : public ::testing::TestWithParam<TGameTraits> {};

TEST_P(ScratchGameTest, CopiesWhatIsSeenAndHidesTheRest) {
    TSilentOutside outside;
    const std::unique_ptr<TGame> game = GetParam().MakeRules(outside);
    game->ScoreSystem = 1;
    std::mt19937 random(7);
    for (int deal = 1; deal <= 4; ++deal) {
        game->StartNewHand(deal);
        for (int step = 0; step < 12; ++step) {
            const std::vector<TMove> moves = game->LegalMoves();
            if (moves.empty())
                break;
            const TGameContext here = game->Position();
            const std::uint64_t generator = DealRandom::State();
            const TAdviceRequest request = RequestFor(*game);
            {
                TScratchGame scratch(GetParam().MakeRules, request);
                EXPECT_EQ(scratch.Game().LegalMoves(), moves) << "deal " << deal;
                EXPECT_TRUE(SamePosition(scratch.Game().Position(), request.Position));
                EXPECT_EQ(scratch.Game().TotalScore, game->TotalScore);
            }
            // Asking leaves the game in play and its generator as they were.
            EXPECT_TRUE(SamePosition(game->Position(), here));
            EXPECT_EQ(DealRandom::State(), generator);

            // The same seen cards with the unseen ones in another order give
            // the same request.
            TGameContext shuffled = here;
            std::vector<TSlotState*> spots = UnseenSpots(shuffled, *game);
            std::vector<std::int8_t> cards;
            for (const TSlotState* spot : spots)
                cards.push_back(spot->CardNumber);
            std::shuffle(cards.begin(), cards.end(), random);
            for (std::size_t i = 0; i < spots.size(); ++i)
                spots[i]->CardNumber = cards[i];
            game->SetPosition(shuffled);
            EXPECT_TRUE(SamePosition(RequestFor(*game).Position, request.Position));
            game->SetPosition(here);

            game->MakeMove(moves[random() % moves.size()]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ScratchGameTest, ::testing::ValuesIn(RulesCatalogue()),
                         GameTestName);

} // namespace
