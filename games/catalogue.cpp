/*
 * Holds one fixed row per game, indexed by game number: help topic, description resource, picture,
 * base window sizes and deck factor. GameInfo is the bounds-checked way to read a row.
 */
#include "catalogue.h"

#include <stdexcept>

// Base sizes: the default and smallest window for each card size and density.
const std::array<TGameInfo, GameCount> GameCatalogue = {{
    {0, 185, 300, "BITMAP200", {{556, 391}, {692, 558}, {626, 460}, {762, 558}}, 24},
    {1, 180, 301, "BITMAP201", {{556, 391}, {692, 558}, {626, 391}, {762, 558}}, 24},
    {2, 170, 302, "BITMAP202", {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52},
    {3, 175, 303, "BITMAP203", {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52},
    {4, 165, 304, "BITMAP204", {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52},
    {5, 172, 305, "BITMAP205", {{576, 392}, {699, 427}, {624, 458}, {770, 498}}, 52},
    {6, 187, 306, "BITMAP206", {{486, 464}, {598, 468}, {625, 575}, {625, 575}}, 52},
}};

const TGameInfo& GameInfo(int game) {
    // Index checks guard the std::array read, which would not check bounds itself.
    if (game < 0 || game >= GameCount)
        throw std::out_of_range("no game " + std::to_string(game));
    return GameCatalogue[static_cast<std::size_t>(game)];
}
