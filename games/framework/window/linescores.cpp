/*
 * Fills the line games' score sheet. LineCaptions gives one caption per line index from
 * LineCaption, in the order 0 to LineCount - 1. ShowLineSheet writes each line's hand name and
 * points into the panel row with the same index, then the total.
 */
#include "games/framework/window/linescores.h"

#include "games/framework/linesheet.h"
#include "hands/pokercalc.h"
#include "games/framework/window/scoresheet.h"

QStringList LineCaptions() {
    QStringList captions;
    for (int line = 0; line < LineCount; ++line)
        captions << QString::fromStdString(LineCaption(line));
    return captions;
}

void ShowLineSheet(TScoreSheetPanel& panel, const TLineSheet& sheet, int total) {
    for (int line = 0; line < LineCount; ++line) {
        // The line index picks both the sheet entry and the panel row. The score's Category
        // indexes HandNames directly to get the hand's name.
        const TLineScore& score = sheet.Lines[static_cast<std::size_t>(line)];
        panel.ShowRow(line,
                      QString::fromStdString(HandNames[static_cast<std::size_t>(score.Category)]),
                      score.Score);
    }
    panel.ShowTotal(total);
}
