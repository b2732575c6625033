// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/recordinstore.h"

#include "store/gamedata.h"

#include <stdexcept>

void RecordInStore(const TPlayedHand& hand) {
    RecordGameResult(hand.Game, hand.Score);
    try {
        SaveGameStats(hand.Game);
    } catch (...) {
        // The history keeps the hand all the same.
        AddToHistory(hand);
        throw;
    }
    AddToHistory(hand);
    if (const std::string notice = TakeHistoryNotice(); !notice.empty())
        throw std::runtime_error(notice);
}
