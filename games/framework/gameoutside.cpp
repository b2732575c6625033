// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/gameoutside.h"

#include "store/gamedata.h"

// Records the game's result first, then saves that game's statistics.
void RecordInStore(int game, int score) {
    RecordGameResult(game, score);
    SaveGameStats(game);
}
