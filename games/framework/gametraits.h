// SPDX-License-Identifier: GPL-3.0-or-later
// What a game's window is told of its game by the game's catalogue row.
#pragma once

#include "games/framework/gridlayout.h"

#include <memory>

#include <string>

class TGame;
class TGameOutside;
class TMoveAdvisor;

// A maker of a game's rules alone, without a window.
using TRulesMaker = std::unique_ptr<TGame> (*)(TGameOutside& outside);
// A maker of a game's move advisor.
using TAdvisorMaker = std::unique_ptr<TMoveAdvisor> (*)();

struct TGameTraits {
    int Index = 0;    // the game's place in the launcher and its statistics record
    std::string Name; // caption, statistics and placement section
    int HelpTopic = 0;
    TBaseWindowSizes BaseSizes;
    int DeckFactor = 24; // fan steps the deck view is made wide for (5 x 5 games)
    // The game's rules alone (headless players, advisors' scratch games).
    TRulesMaker MakeRules = nullptr;
    // The game's move advisor, for its Hint; null for a game without one.
    TAdvisorMaker MakeAdvisor = nullptr;
};
