// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet of the games that score ten hands one after another (Poker
// Elimination, Puzzle, Columns, Holdem): "Hand #1" ... "Hand #10", each with
// its hand and points once it is scored, and the total below.
#pragma once

#include <QStringList>

class THandSheet;
class TScoreSheetPanel;

// "Hand #1" ... "Hand #10".
QStringList HandCaptions();

// Shows each scored hand's name and score ("-" for a hand not yet scored),
// and the total.
void ShowHandSheet(TScoreSheetPanel& panel, const THandSheet& sheet, int total);
