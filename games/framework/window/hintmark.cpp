// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/hintmark.h"

#include <QPainter>

namespace {
// Shared by the mark and the badge; Dark is slightly translucent (alpha 225).
const QColor Gold(255, 214, 64);
const QColor Dark(40, 40, 40, 225);

// Both widgets start hidden; with no system background, only what paintEvent draws covers the
// table.
void LetMouseThrough(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->hide();
}
} // namespace

THintMark::THintMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintMark"));
    LetMouseThrough(this);
}

void THintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset keeps most of the 5-pixel dark stroke, which is centred on the path,
    // inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A dark line under the gold keeps the frame visible on light tables.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Dark, 5));
    painter.drawRoundedRect(frame, 5, 5);
    painter.setPen(QPen(Gold, 3));
    // The gold fill at alpha 60 tints what is marked without hiding it.
    painter.setBrush(QColor(255, 214, 64, 60));
    painter.drawRoundedRect(frame, 5, 5);
}

THintBadge::THintBadge(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintBadge"));
    LetMouseThrough(this);
}

void THintBadge::SetLabel(const QString& label, int cardHeight) {
    label_ = label;
    QFont bold = font();
    bold.setBold(true);
    // Cards 90 pixels high or more get 14-pixel text; smaller cards get 11.
    bold.setPixelSize(cardHeight >= 90 ? 14 : 11);
    setFont(bold);
    const QFontMetrics metrics(bold);
    // Adds 5 pixels of padding on each side and 2 above and below; for example, text 60 wide and
    // 16 high gives a 70 x 20 badge.
    resize(metrics.horizontalAdvance(label_) + 10, metrics.height() + 4);
    update();
}

void THintBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Dark);
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
    painter.setPen(Gold);
    painter.drawText(rect(), Qt::AlignCenter, label_);
}
