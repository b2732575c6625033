// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gamewindows.h"

#include "games/framework/window/gameform.h"
#include "shell/catalogue.h"

#include <QWidget>
#include <memory>

bool OpenGameWindow(int game, QWidget* launcher) {
    // A game number outside the catalogue, negative or too large, opens no window and returns
    // false, before any catalogue row is read.
    if (game < 0 || game >= GameCount())
        return false;
    const TGameInfo& row = GameInfo(game);
    std::unique_ptr<TGameForm> window = row.MakeWindow(row.Traits, launcher);
    window->exec();
    // The window is destroyed here, as soon as it closes, before the launcher is shown again.
    window.reset();
    if (launcher != nullptr)
        launcher->show();
    return true;
}
