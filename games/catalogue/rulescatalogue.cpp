// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/catalogue/rulescatalogue.h"

#include "games/advice/holdhandplans.h"
#include "games/advice/rolloutadvisor.h"
#include "games/advice/shuffle/shufflemoveadvisor.h"
#include "games/advice/squares/squaresmoveadvisor.h"
#include "games/pokercolumns/pokercolumns.h"
#include "games/pokerelimination/pokerelimination.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokerpuzzle/pokerpuzzle.h"
#include "games/pokershuffle/pokershuffle.h"
#include "games/pokersquares/pokersquares.h"
#include "games/pokeryacht/pokeryacht.h"

namespace {

// Index is left 0 here and set from the row's position once the list is built. The rules factory
// is MakeGameRules for TRules, and a game without an advisor passes nullptr.
template <typename TRules>
TGameTraits Row(const char* name, int helpTopic, TBaseWindowSizes baseSizes, int deckFactor,
                TAdvisorMaker makeAdvisor = nullptr) {
    return {0, name, helpTopic, baseSizes, deckFactor, &MakeGameRules<TRules>, makeAdvisor};
}

} // namespace

// The lambda runs once, on the first call, and builds the rows into a function-local static. Later
// calls return that same vector.
const std::vector<TGameTraits>& RulesCatalogue() {
    // Base sizes: the default and smallest window for small and large cards
    // at 96 pixels per inch, then at any other density.
    static const std::vector<TGameTraits> rows = [] {
        // Rows are in game-index order and repeat GameCatalogue's help topics, base sizes and deck
        // factors row for row. The first two games use a deck factor of 24, the rest 52.
        std::vector<TGameTraits> games = {
            Row<TPokerSquaresGame>("Poker Squares", 185,
                                   {{556, 391}, {692, 558}, {626, 460}, {762, 558}}, 24,
                                   &MakePokerSquaresAdvisor),
            Row<TPokerShuffleGame>("Poker Shuffle", 180,
                                   {{556, 391}, {692, 558}, {626, 391}, {762, 558}}, 24,
                                   &MakePokerShuffleAdvisor),
            Row<TPokerEliminationGame>("Poker Elimination", 170,
                                       {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                                       &MakeRolloutAdvisor),
            Row<TPokerPuzzleGame>("Poker Puzzle", 175,
                                  {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                                  &MakeRolloutAdvisor),
            Row<TPokerColumnsGame>("Poker Columns", 165,
                                   {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                                   &MakeRolloutAdvisor),
            Row<TPokerHoldemGame>("Poker Holdem", 172,
                                  {{576, 392}, {699, 427}, {624, 458}, {770, 498}}, 52,
                                  &MakeHoldHandAdvisor),
            Row<TPokerYachtGame>("Poker Yacht", 187,
                                 {{486, 464}, {598, 468}, {625, 575}, {625, 575}}, 52,
                                 &MakeHoldHandAdvisor),
        };
        // Index comes from position, so inserting or moving a row renumbers the games after it.
        for (std::size_t i = 0; i < games.size(); ++i)
            games[i].Index = static_cast<int>(i);
        return games;
    }();
    return rows;
}
