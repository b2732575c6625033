// SPDX-License-Identifier: GPL-3.0-or-later
// A deal the player chose to play again from the history.  The window where
// it is chosen only asks for it; the launcher plays it once every window
// above it has closed (a game window in play closes first, after its usual
// question).
#pragma once

#include <optional>

struct TReplay {
    int Game = 0; // catalogue index
    int HandNumber = 0;
    int ScoreSystem = 2;
};

void RequestReplay(const TReplay& replay);
bool ReplayRequested();
// The request, which is then gone.
std::optional<TReplay> TakeReplayRequest();
