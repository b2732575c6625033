// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the program has, one row each in the launcher's order: its row
// of the rules catalogue (games/catalogue/rulescatalogue.h: its name, help
// topic and window sizes, what its window is told, and the makers of its
// rules and advisor) with the launcher's description and picture and the
// maker of its window.  The launcher, the statistics window, the command
// line, the store's sections, the manual page and the software centre's
// entry are all made from it.  A new game is one row in each catalogue (and
// its own folders).
#pragma once

#include "games/catalogue/rulescatalogue.h"

#include <QImage>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TGame;
class TGameForm;
class TGameOutside;
class QWidget;

struct TGameInfo {
    TGameTraits Traits; // Traits.Index is the row's place, filled in by the catalogue
    const char* Description; // the launcher's description of the game
    const char* Summary;     // one line for the software centre's list of games
    // A new window of the game (launcher: the window hidden while it is active).
    std::unique_ptr<TGameForm> (*MakeWindow)(const TGameTraits& game, QWidget* launcher);
    // The launcher's picture of the game.
    QImage (*DrawMiniature)();

    const std::string& Name() const { return Traits.Name; }
};

// The maker of a game window class, for a catalogue row.
template <typename TForm>
std::unique_ptr<TGameForm> MakeGameWindow(const TGameTraits& game, QWidget* launcher) {
    return std::make_unique<TForm>(game, launcher);
}

const std::vector<TGameInfo>& GameCatalogue();

// The row whose window is TForm (tests and tools make game windows by their
// class); std::out_of_range when no row has it.
template <typename TForm> const TGameInfo& CatalogueRowOf();
int GameCount();
// The row of a game index; std::out_of_range for any index without a game.
const TGameInfo& GameInfo(int game);
// The launcher's picture of a game, drawn the first time it is asked for.
QImage GameMiniature(int game);
// The games' names in index order.
std::vector<std::string> GameNamesInCatalogue();

// Adds a game after the program's own (tests add a game of their own this
// way); its index is the catalogue's size before.  DropAddedGames leaves the
// program's own again.
void AddGameToCatalogue(TGameInfo row);
void DropAddedGames();

// Tells the store which games it keeps statistics for (their sections), as
// the catalogue lists them.  Called at start, before any game records a hand.
void RegisterGamesWithStore();

template <typename TForm> const TGameInfo& CatalogueRowOf() {
    for (const TGameInfo& row : GameCatalogue())
        if (row.MakeWindow == &MakeGameWindow<TForm>)
            return row;
    throw std::out_of_range("no game has this window");
}
