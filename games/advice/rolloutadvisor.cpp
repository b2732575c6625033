// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/rolloutadvisor.h"

#include "cards/dealrandom.h"
#include "games/advice/greedymove.h"
#include "games/advice/scratchgame.h"
#include "games/framework/gamebase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// A hand played out longer than this has stopped making progress.
constexpr int PlayOutMovesAtMost = 400;

// One guess at the unseen cards: the position with them dealt afresh among
// their spots.
TGameContext Guess(const TGameContext& root, const TGame& game, std::uint32_t seed) {
    TGameContext guess = root;
    std::vector<TSlotState*> spots = UnseenSpots(guess, game);
    std::vector<std::int8_t> cards;
    cards.reserve(spots.size());
    for (const TSlotState* spot : spots)
        cards.push_back(spot->CardNumber);
    std::mt19937 generator(seed);
    std::shuffle(cards.begin(), cards.end(), generator);
    for (std::size_t i = 0; i < spots.size(); ++i)
        spots[i]->CardNumber = cards[i];
    return guess;
}

// The play-outs' player: the greedy player, quickly.  Only the moves that
// score are tried; the one that raises the total most is made.  Where none
// does, the offered card goes to a place picked at random (always the
// first place would build one column or row before the others, which no
// player does), and otherwise the first listed move that is no mere
// rearrangement is made (the greedy player would rather deal again than
// rearrange).
std::optional<TMove> PlayOutMove(TGame& game, const std::vector<TMove>& moves,
                                 std::mt19937& chance) {
    std::vector<TMove> scoring;
    std::vector<TMove> places;
    for (const TMove& move : moves) {
        if (ScoresHand(move))
            scoring.push_back(move);
        else if (move.Kind == TMoveKind::PlaceCard)
            places.push_back(move);
    }
    const std::optional<TTriedMove> best = BestTriedMove(game, scoring);
    if (best && best->Total > game.TotalScore)
        return best->Move;
    if (!places.empty())
        return places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(chance)];
    for (const TMove& move : moves)
        if (!Rearranges(move))
            return move;
    return std::nullopt;
}

// The total the plan reaches from the guess, the greedy player playing the
// rest of the hand; nothing when a move of the plan is refused or the
// search is cancelled.
std::optional<int> PlayOut(TGame& game, const TGameContext& guess, int handNumber,
                           std::uint32_t futureSeed, const TPlan& plan,
                           const std::atomic<bool>& cancel) {
    game.SetPosition(guess);
    game.Deck().HandNumber = handNumber;
    // Every plan meets the same later deals.
    DealRandom::Seed(futureSeed);
    for (const TMove& move : plan)
        if (!game.MakeMove(move))
            return std::nullopt;
    std::mt19937 chance(futureSeed);
    for (int made = 0; made < PlayOutMovesAtMost; ++made) {
        if (cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const std::vector<TMove> moves = game.LegalMoves();
        if (moves.empty())
            break;
        const std::optional<TMove> move = PlayOutMove(game, moves, chance);
        if (!move || !game.MakeMove(*move))
            break;
    }
    return game.TotalScore;
}

} // namespace

std::vector<TPlan> EachMoveAlone(TGame& game) {
    std::vector<TPlan> plans;
    for (const TMove& move : game.LegalMoves())
        plans.push_back({move});
    return plans;
}

void TRolloutAdvisor::Limit(int milliseconds, int rounds) {
    milliseconds_ = std::max(1, milliseconds);
    rounds_ = std::max(0, rounds);
}

std::optional<TMoveAdvice> TRolloutAdvisor::Advise(TGame& game, const std::atomic<bool>& cancel) {
    const std::vector<TPlan> plans = plans_(game);
    if (plans.empty())
        return std::nullopt;
    const TGameContext root = game.Position();
    const int handNumber = game.HandNumber();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds_);
    std::vector<double> sums(plans.size(), 0.0);
    std::vector<double> round(plans.size(), 0.0);
    std::vector<bool> refused(plans.size(), false);
    auto outOfTime = [&] {
        return rounds_ == 0 && std::chrono::steady_clock::now() >= deadline;
    };
    int rounds = 0;
    // Whole rounds only, every plan judged on the same guesses: a round the
    // time runs out in is dropped, unless it is the first.
    while (rounds_ > 0 ? rounds < rounds_ : rounds == 0 || !outOfTime()) {
        const auto seed = static_cast<std::uint32_t>(rounds + 1);
        const TGameContext guess = Guess(root, game, seed * 2654435761u);
        bool whole = true;
        for (std::size_t p = 0; p < plans.size() && whole; ++p) {
            if (refused[p])
                continue;
            const std::optional<int> total =
                PlayOut(game, guess, handNumber, seed * 40503u, plans[p], cancel);
            if (cancel.load())
                return std::nullopt;
            if (total)
                round[p] = *total;
            else
                refused[p] = true;
            whole = rounds == 0 || !outOfTime();
        }
        if (!whole)
            break;
        for (std::size_t p = 0; p < plans.size(); ++p)
            sums[p] += round[p];
        ++rounds;
    }
    game.SetPosition(root);
    game.Deck().HandNumber = handNumber;
    // A card moved from place to place has to earn its keep: it is advised
    // only where it does better than every other plan and than dealing
    // again now, so that the advice never goes round in circles.
    std::optional<std::size_t> best;
    std::optional<std::size_t> bestRearranging;
    for (std::size_t p = 0; p < plans.size(); ++p) {
        if (refused[p])
            continue;
        std::optional<std::size_t>& kind = Rearranges(plans[p].front()) ? bestRearranging : best;
        if (!kind || sums[p] > sums[*kind])
            kind = p;
    }
    const double stay = static_cast<double>(game.TotalScore) * rounds;
    if (bestRearranging && sums[*bestRearranging] > stay &&
        (!best || sums[*bestRearranging] > sums[*best]))
        best = bestRearranging;
    if (!best)
        return std::nullopt;
    const int expected = static_cast<int>(std::lround(sums[*best] / rounds));
    TMoveAdvice advice{plans[*best].front(), expected, "expected total " + std::to_string(expected)};
    if (plans[*best].size() > 1)
        advice.Plan = plans[*best];
    return advice;
}

std::unique_ptr<TMoveAdvisor> MakeRolloutAdvisor() {
    return std::make_unique<TRolloutAdvisor>();
}
