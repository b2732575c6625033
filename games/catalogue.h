// Everything the program knows of each game, one row per game in game-index
// order: the launcher, the game windows, help, the layout and the store read
// it from here.  A new game adds its row (and its window to the window list).
#pragma once

#include "gamedata.h"
#include "gridlayout.h"

#include <array>
#include <string>

struct TBaseWindowSizes {
    TSize Small96;    // small cards at 96 pixels per inch
    TSize Large96;    // large cards at 96 pixels per inch
    TSize SmallOther; // small cards at any other density
    TSize LargeOther; // large cards at any other density
};

struct TGameInfo {
    int Index;
    int HelpTopic;       // the game's topic in the help file
    int DescriptionId;   // the launcher's description, a string resource
    const char* Picture; // the launcher's picture, a picture resource
    TBaseWindowSizes BaseSizes;
    int DeckFactor; // fan steps the deck view is made wide for (5 x 5 games)

    // The display name: caption, statistics and placement section.
    const std::string& Name() const { return GameNames[static_cast<std::size_t>(Index)]; }
};

extern const std::array<TGameInfo, GameCount> GameCatalogue;

// The row of a game index; std::out_of_range for anything but 0 to 6.
const TGameInfo& GameInfo(int game);
