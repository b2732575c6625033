// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fittedtextlabel.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

TFittedTextLabel::TFittedTextLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

QFont TFittedTextLabel::FittedFont() const {
    Fit();
    return fitted_;
}

// Lines are placed as the painter places word-wrapped text: each one on a
// whole pixel, the font's leading above it.
qreal TFittedTextLabel::LayOut(const QFont& font) const {
    layout_.clearLayout();
    layout_.setText(text());
    layout_.setFont(font);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    const qreal width = contentsRect().width();
    qreal height = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout_.endLayout();
    return height;
}

void TFittedTextLabel::Fit() const {
    if (valid_ && text_ == text() && size_ == size() && font_ == font())
        return;
    text_ = text();
    size_ = size();
    font_ = font();
    fitted_ = font();
    const int room = contentsRect().height();
    // The label's own font first, unchanged: the same font made with a pixel
    // size would be a second font to load, though it looks the same.
    if (std::ceil(LayOut(fitted_)) > room) {
        for (int pixels = QFontInfo(fitted_).pixelSize() - 1; pixels >= 8; --pixels) {
            fitted_.setPixelSize(pixels);
            if (std::ceil(LayOut(fitted_)) <= room)
                break;
        }
    }
    valid_ = true;
}

void TFittedTextLabel::paintEvent(QPaintEvent*) {
    Fit();
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QPointF origin = contentsRect().topLeft();
    for (int i = 0; i < layout_.lineCount(); ++i)
        layout_.lineAt(i).draw(&painter, origin);
}
