// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/greedymove.h"

#include "cards/dealrandom.h"
#include "games/framework/gamebase.h"

#include <cstdint>

bool Rearranges(const TMove& move) {
    return move.Kind == TMoveKind::Drag && move.From >= 0;
}

std::optional<TTriedMove> BestTriedMove(TGame& game, const std::vector<TMove>& moves) {
    const TGameContext here = game.Position();
    const int handNumber = game.HandNumber();
    // Trying a move that ends a turn draws the next turn's deck: the tries
    // leave the generator as they found it, so the future does not depend
    // on how many moves were tried.
    const std::uint64_t generator = DealRandom::State();
    std::optional<TTriedMove> best;
    for (const TMove& move : moves) {
        game.MakeMove(move);
        if (!best || game.TotalScore > best->Total)
            best = TTriedMove{move, game.TotalScore};
        game.SetPosition(here);
        // A move that turns the next deck of a turn draws a new number.
        game.Deck().HandNumber = handNumber;
        DealRandom::SetState(generator);
    }
    return best;
}

std::optional<TMove> GreedyMove(TGame& game, const std::vector<TMove>& moves) {
    const int before = game.TotalScore;
    const std::optional<TTriedMove> best = BestTriedMove(game, moves);
    if (!best || (best->Total <= before && Rearranges(best->Move)))
        return std::nullopt;
    return best->Move;
}
