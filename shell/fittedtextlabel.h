// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped label that keeps its box: when its text does not fit at the
// label's font, it is set a pixel smaller at a time (down to 8 pixels) until
// it does.  The text is laid out once for each text, size and font, and that
// one layout is both measured and drawn, so it is shaped only once.
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QTextLayout>

class TFittedTextLabel : public QLabel {
public:
    explicit TFittedTextLabel(QWidget* parent);

    // The font the text is drawn with.
    QFont FittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit() const;
    // Lays the text out at the font into layout_; returns its height.
    qreal LayOut(const QFont& font) const;

    mutable QTextLayout layout_;
    mutable QFont fitted_;
    // What the layout was made for.
    mutable QString text_;
    mutable QSize size_;
    mutable QFont font_;
    mutable bool valid_ = false;
};
