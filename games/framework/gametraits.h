// SPDX-License-Identifier: GPL-3.0-or-later
// What a game's window is told of its game by the game's catalogue row.
#pragma once

#include "games/framework/gridlayout.h"

#include <string>

struct TGameTraits {
    int Index = 0;    // the game's place in the launcher and its statistics record
    std::string Name; // caption, statistics and placement section
    int HelpTopic = 0;
    TBaseWindowSizes BaseSizes;
    int DeckFactor = 24; // fan steps the deck view is made wide for (5 x 5 games)
};
