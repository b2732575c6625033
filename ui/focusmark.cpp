// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focusmark.h"

#include <QPainter>

namespace {
// How far the frame lies outside what it marks.
constexpr int Margin = 4;
} // namespace

TFocusMark::TFocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void TFocusMark::Surround(const QRect& what) {
    setGeometry(what.adjusted(-Margin, -Margin, Margin, Margin));
    show();
    raise();
    update();
}

void TFocusMark::SetCarrying(bool carrying) {
    carrying_ = carrying;
    update();
}

void TFocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int width = carrying_ ? 4 : 3;
    const QRectF frame = QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0,
                                                 -width / 2.0);
    // Black under white dashes: one of the two stands out on any table.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width));
    painter.drawRect(frame);
    QPen dashes(Qt::white, width, Qt::CustomDashLine);
    dashes.setDashPattern({2.0, 2.0});
    painter.setPen(dashes);
    painter.drawRect(frame);
}
