// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/handscores.h"

#include "games/framework/handsheet.h"
#include "hands/pokercalc.h"
#include "games/framework/window/scoresheet.h"
#include "ui/logictexts.h"

#include <QCoreApplication>

QStringList HandCaptions() {
    QStringList captions;
    // There are HandSlotCount captions, numbered from 1.
    for (int slot = 1; slot <= HandSlotCount; ++slot)
        captions << QCoreApplication::translate("HandScores", "Hand #%1").arg(slot);
    return captions;
}

void ShowHandSheet(TScoreSheetPanel& panel, const THandSheet& sheet, int total) {
    // Rows count from 0 while the captions count from 1, so row 0 is "Hand #1". An empty slot
    // shows "-" in place of a name but still passes its Score.
    for (int slot = 0; slot < HandSlotCount; ++slot) {
        const THandSlot& hand = sheet.Slots[static_cast<std::size_t>(slot)];
        panel.ShowRow(slot, hand.IsEmpty() ? QStringLiteral("-") : HandNameText(hand.Category),
                      hand.Score);
    }
    panel.ShowTotal(total);
}
