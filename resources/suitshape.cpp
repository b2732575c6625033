// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/suitshape.h"

#include <QPainter>
#include <QTransform>

// Coordinates run with y downward, as Qt draws, so each shape's lowest point sits at y 1; any suit
// other than 0, 1 or 2 gives the heart.
QPainterPath SuitPath(int suit) {
    QPainterPath path;
    switch (suit) {
    case 0: // clubs
        path.addEllipse(QPointF(0.5, 0.27), 0.22, 0.22);
        path.addEllipse(QPointF(0.27, 0.58), 0.22, 0.22);
        path.addEllipse(QPointF(0.73, 0.58), 0.22, 0.22);
        path.moveTo(0.45, 0.55);
        path.lineTo(0.36, 1.0);
        path.lineTo(0.64, 1.0);
        path.lineTo(0.55, 0.55);
        break;
    case 1: // spades
        path.moveTo(0.5, 0.0);
        path.cubicTo(0.35, 0.25, 0.0, 0.4, 0.05, 0.65);
        path.cubicTo(0.1, 0.85, 0.38, 0.85, 0.47, 0.7);
        path.lineTo(0.36, 1.0);
        path.lineTo(0.64, 1.0);
        path.lineTo(0.53, 0.7);
        path.cubicTo(0.62, 0.85, 0.9, 0.85, 0.95, 0.65);
        path.cubicTo(1.0, 0.4, 0.65, 0.25, 0.5, 0.0);
        break;
    case 2: // diamonds
        path.moveTo(0.5, 0.0);
        path.lineTo(0.88, 0.5);
        path.lineTo(0.5, 1.0);
        path.lineTo(0.12, 0.5);
        path.closeSubpath();
        break;
    default: // hearts
        path.moveTo(0.5, 1.0);
        path.cubicTo(0.3, 0.75, 0.0, 0.55, 0.02, 0.3);
        path.cubicTo(0.05, 0.02, 0.4, 0.0, 0.5, 0.25);
        path.cubicTo(0.6, 0.0, 0.95, 0.02, 0.98, 0.3);
        path.cubicTo(1.0, 0.55, 0.7, 0.75, 0.5, 1.0);
        break;
    }
    // Nonzero winding fills the overlaps of the club circles, which all run the same way, instead
    // of cutting them out as odd-even parity would.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Maps the unit path onto box: x becomes left + x * width, so in the box (10, 20, 15, 15) the
// point (0.5, 1) lands at (17.5, 35); fillPath leaves the painter's pen and brush unchanged.
void DrawSuit(QPainter& p, int suit, const QRectF& box, const QColor& colour) {
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    p.fillPath(t.map(SuitPath(suit)), colour);
}

