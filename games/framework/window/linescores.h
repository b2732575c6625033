// The score sheet of the line games (Poker Squares, Poker Shuffle): one row
// per line of the grid, "Row 1" ... "Column 5", each with its hand and
// points, and the total below.
#pragma once

#include <QStringList>

class TLineSheet;
class TScoreSheetPanel;

// "Row 1" ... "Row 5", "Column 1" ... "Column 5".
QStringList LineCaptions();

// Shows each line's hand name and score, and the total.
void ShowLineSheet(TScoreSheetPanel& panel, const TLineSheet& sheet, int total);
