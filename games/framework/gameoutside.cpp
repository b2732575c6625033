#include "games/framework/gameoutside.h"

#include "store/gamedata.h"

void RecordInStore(int game, int score) {
    RecordGameResult(game, score);
    SaveGameStats(game);
}
