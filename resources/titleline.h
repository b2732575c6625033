// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the program's name in the title picture ("SEVEN POKER
// SOLITAIRES" and four suits on a dark plate).  The build draws the English
// picture with it; the program draws the line of another language on the
// picture without a line ("TITLE_BARE").
#pragma once

#include <QString>

class QPainter;

// Draws the line on the 490 x 93 title picture, its text made narrower where
// it would run into the suits.
void DrawTitleLine(QPainter& p, const QString& text);
