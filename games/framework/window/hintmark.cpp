// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/hintmark.h"

#include <QPainter>

THintMark::THintMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THintMark::SetLabel(const QString& label) {
    label_ = label;
    update();
}

void THintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(255, 214, 64);
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A dark line under the gold keeps the frame visible on light tables.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 40, 200), 5));
    painter.drawRoundedRect(frame, 5, 5);
    painter.setPen(QPen(gold, 3));
    painter.setBrush(QColor(255, 214, 64, 60));
    painter.drawRoundedRect(frame, 5, 5);
    if (label_.isEmpty())
        return;

    // The label in a dark badge across the middle, on as many lines as the
    // mark's width needs ("expected total" over "1732" on a small card).
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(height() >= 90 ? 14 : 11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int room = std::max(8, width() - 10);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room, 1000), Qt::AlignCenter | Qt::TextWordWrap, label_);
    const int w = std::min(width() - 4, needed.width() + 8);
    const int h = needed.height() + 4;
    const QRectF badge((width() - w) / 2.0, (height() - h) / 2.0, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 225));
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(gold);
    painter.drawText(badge, Qt::AlignCenter | Qt::TextWordWrap, label_);
}
