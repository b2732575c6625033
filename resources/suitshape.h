// SPDX-License-Identifier: GPL-3.0-or-later
// The four card suits as shapes, for the pictures the program draws itself.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The suit (0 clubs, 1 spades, 2 diamonds, 3 hearts) as a path in a 1 x 1 box.
QPainterPath SuitPath(int suit);

// The suit filled in `colour`, stretched over `box`.
void DrawSuit(QPainter& p, int suit, const QRectF& box, const QColor& colour);
