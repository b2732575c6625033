// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokersquares/window/hintmark.h"

#include <QPainter>

THintMark::THintMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintMark"));
    // The mark passes every mouse event through to the cell underneath, and it stays hidden until
    // it is shown over a cell.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THintMark::SetScore(int score) {
    score_ = score;
    update();
}

void THintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(255, 214, 64);
    // The frame is inset 2 pixels on each side so the 3-pixel pen is not cut off at the widget's
    // edges.
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(gold, 3));
    painter.setBrush(QColor(255, 214, 64, 60));
    painter.drawRoundedRect(frame, 5, 5);

    QFont font = painter.font();
    font.setBold(true);
    // Marks 90 pixels tall or more get the 15-pixel font.
    font.setPixelSize(height() >= 90 ? 15 : 12);
    painter.setFont(font);
    const QString text = QString::number(score_);
    const QFontMetrics metrics(font);
    // The badge is the text plus 8 pixels of width and 2 of height, centred in the mark. Text 20
    // wide and 14 high gives a 28 x 16 badge.
    const int w = metrics.horizontalAdvance(text) + 8;
    const int h = metrics.height() + 2;
    const QRectF badge((width() - w) / 2.0, (height() - h) / 2.0, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 220));
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(gold);
    painter.drawText(badge, Qt::AlignCenter, text);
}
