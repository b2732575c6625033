// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets made at one size that grow with the table: each remembered widget
// keeps its place (the layout's business) and takes a size multiplied by one
// factor, and everything inside it its place and size, its font size and
// its icons multiplied by the same.  At factor 1 every widget has the sizes
// it was made with.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class TWidgetScale {
public:
    // Remembers root and everything inside it as they are now.
    void Remember(QWidget* root);
    // The size a remembered root was made with (its size now for any other).
    QSize BaseSize(const QWidget* root) const;
    // Sizes every remembered widget for the factor.
    void Apply(double factor);
    double Factor() const { return factor_; }

private:
    struct TEntry {
        QPointer<QWidget> Widget;
        bool Root = false;
        QRect Geometry;
        QFont Font;
        bool OwnFont = false; // the font was set on the widget, not inherited
        QSize IconSize;       // buttons only
    };
    std::vector<TEntry> entries_;
    double factor_ = 1.0;
};

// A length made for factor 1, at another factor, to the nearest pixel.
int ScaledLength(int length, double factor);
