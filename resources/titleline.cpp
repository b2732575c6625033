// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/titleline.h"

#include "resources/suitshape.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr qreal TextLeft = 132;
constexpr qreal SuitsLeft = 412;
// The text stops this far before the suits.
constexpr qreal Gap = 4;

QPainterPath TextPath(const QString& text, int pixelSize, qreal spacing) {
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(pixelSize);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath path;
    path.addText(TextLeft, 86, small, text);
    return path;
}

// The English line as it always was; a longer one first loses letter
// spacing, then size, until it fits.
QPainterPath FittedTextPath(const QString& text) {
    QPainterPath path = TextPath(text, 15, 2.5);
    for (int pixelSize = 15; pixelSize >= 9; --pixelSize) {
        for (qreal spacing : {2.5, 1.5, 0.5}) {
            path = TextPath(text, pixelSize, spacing);
            if (path.boundingRect().right() <= SuitsLeft - Gap)
                return path;
        }
    }
    return path;
}

} // namespace

void DrawTitleLine(QPainter& p, const QString& text) {
    const QPainterPath subtitle = FittedTextPath(text);
    // A dark plate under the line keeps the light letters and suits readable
    // on a light table colour or wallpaper too.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 28, 22, 165));
    p.drawRoundedRect(QRectF(124, 70, 365, 21), 10.5, 10.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(subtitle);
    p.fillPath(subtitle, QColor(250, 246, 230));
    // Suit symbols to finish the line.
    for (int s = 0; s < 4; ++s)
        DrawSuit(p, s, QRectF(SuitsLeft + s * 19, 72, 15, 15),
                 s >= 2 ? QColor(220, 40, 40) : QColor(250, 246, 230));
}
