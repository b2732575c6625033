// SPDX-License-Identifier: GPL-3.0-or-later
// Asking an advisor: the position in play is taken on the window's thread as
// the player knows it, and the advisor plays on its own copy of the game,
// made from that, on whatever thread asks.
#pragma once

#include "games/advice/moveadvisor.h"
#include "games/context.h"
#include "games/framework/gametraits.h"
#include "games/framework/silentoutside.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class TGame;

// The position in play as the player knows it.  The cards the player cannot
// see (face down, on a place or in the stock) lie among their own spots in an
// order that depends only on which cards they are, never on the deal, so
// whatever reads it cannot learn what is still hidden.
struct TAdviceRequest {
    TGameContext Position{};
    int ScoreSystem = 0;
};
TAdviceRequest RequestFor(const TGame& game);

// The spots of a snapshot of game that hold cards the player cannot see
// (face down, on a place or in the stock).
std::vector<TSlotState*> UnseenSpots(TGameContext& position, const TGame& game);

// A game made by makeRules and set to the request's position, playing
// silently; the deal generator of the calling thread is left as it was.
class TScratchGame {
public:
    TScratchGame(TRulesMaker makeRules, const TAdviceRequest& request);
    ~TScratchGame();
    TScratchGame(const TScratchGame&) = delete;
    TScratchGame& operator=(const TScratchGame&) = delete;

    TGame& Game() { return *game_; }

private:
    TSilentOutside outside_;
    std::unique_ptr<TGame> game_;
};

// The advisor's answer for the request, worked out on a scratch game.  The
// deal generator of the calling thread is left as it was, and the advisor's
// own dealing starts from the same state every time: the same request gets
// the same advice.
std::optional<TMoveAdvice> AskAdvisor(TMoveAdvisor& advisor, TRulesMaker makeRules,
                                      const TAdviceRequest& request,
                                      const std::atomic<bool>& cancel);
