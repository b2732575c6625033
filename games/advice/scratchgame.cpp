// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/scratchgame.h"

#include "cards/dealrandom.h"
#include "games/framework/gamebase.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The state the scratch game deals from: any fixed state will do.
constexpr std::uint32_t ScratchSeed = 1;

// The unseen cards, sorted, then shuffled by a generator with a fixed seed:
// their new order depends only on which cards they are.
void ShuffleUnseen(TGameContext& position, const TGame& game) {
    const std::vector<TSlotState*> spots = UnseenSpots(position, game);
    std::vector<std::int8_t> cards;
    for (const TSlotState* spot : spots)
        cards.push_back(spot->CardNumber);
    std::sort(cards.begin(), cards.end());
    std::mt19937 generator(12345);
    std::shuffle(cards.begin(), cards.end(), generator);
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i]->CardNumber = cards[i];
}

// Keeps the calling thread's deal generator as it was, and starts it from
// the scratch state meanwhile.
class TGeneratorScope {
public:
    TGeneratorScope() : saved_(DealRandom::State()) { DealRandom::Seed(ScratchSeed); }
    ~TGeneratorScope() { DealRandom::SetState(saved_); }
    TGeneratorScope(const TGeneratorScope&) = delete;
    TGeneratorScope& operator=(const TGeneratorScope&) = delete;

private:
    std::uint64_t saved_;
};

} // namespace

std::vector<TSlotState*> UnseenSpots(TGameContext& position, const TGame& game) {
    std::vector<TSlotState*> spots;
    auto add = [&spots](TSlotState& slot) {
        if (slot.CardNumber >= 0 && slot.FaceUp == 0)
            spots.push_back(&slot);
    };
    for (int place = 0; place < game.PlaceCount(); ++place)
        add(position.Places[place]);
    for (int j = 0; j < game.StockRecord(); ++j)
        add(position.Stock[j]);
    return spots;
}

TAdviceRequest RequestFor(const TGame& game) {
    TAdviceRequest request;
    request.Position = game.Position();
    request.ScoreSystem = game.ScoreSystem;
    ShuffleUnseen(request.Position, game);
    return request;
}

TScratchGame::TScratchGame(TRulesMaker makeRules, const TAdviceRequest& request) {
    // Making piles seeds the generator too.
    const TGeneratorScope generator;
    game_ = makeRules(outside_);
    game_->ScoreSystem = request.ScoreSystem;
    // Dealt first, so that every field of the rules is set up, then moved to
    // the position.
    game_->DealHand(1);
    game_->SetPosition(request.Position);
}

TScratchGame::~TScratchGame() = default;

std::optional<TMoveAdvice> AskAdvisor(TMoveAdvisor& advisor, TRulesMaker makeRules,
                                      const TAdviceRequest& request,
                                      const std::atomic<bool>& cancel) {
    const TGeneratorScope generator;
    TScratchGame scratch(makeRules, request);
    DealRandom::Seed(ScratchSeed);
    return advisor.Advise(scratch.Game(), cancel);
}
