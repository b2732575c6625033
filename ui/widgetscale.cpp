// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgetscale.h"

#include <QAbstractButton>
#include <algorithm>
#include <cmath>

// Rounds half away from zero: 75 at 1.5 is 112.5, giving 113.
int ScaledLength(int length, double factor) {
    return static_cast<int>(std::lround(length * factor));
}

namespace {
// Both edges are scaled, so that widgets side by side stay side by side.
QRect ScaledRect(const QRect& r, double factor) {
    // The width is taken between the scaled edges: left 10, width 15 at 1.5 gives left 15 and
    // right 37.5, rounded to 38, so width 23, and a neighbour starting at 25 starts at 38 too.
    const int left = ScaledLength(r.left(), factor);
    const int top = ScaledLength(r.top(), factor);
    return {left, top, ScaledLength(r.left() + r.width(), factor) - left,
            ScaledLength(r.top() + r.height(), factor) - top};
}

// The font's size as made, at the factor; its other traits (a label made
// bold since, say) stay as they are now.
QFont ScaledFont(QFont font, const QFont& made, double factor) {
    // A pixel-sized font is never scaled below 1 pixel; a point-sized one is scaled without
    // rounding.
    if (made.pixelSize() > 0)
        font.setPixelSize(std::max(1, ScaledLength(made.pixelSize(), factor)));
    else
        font.setPointSizeF(made.pointSizeF() * factor);
    return font;
}
} // namespace

void TWidgetScale::Remember(QWidget* root) {
    // Records the made geometry, font, whether that font was set on the widget itself, and a
    // button's icon size.
    auto remember = [this](QWidget* widget, bool isRoot) {
        TEntry entry{widget,
                     isRoot,
                     widget->geometry(),
                     widget->font(),
                     widget->testAttribute(Qt::WA_SetFont),
                     QSize()};
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            entry.IconSize = button->iconSize();
        entries_.push_back(entry);
    };
    remember(root, true);
    // findChildren is recursive, so every widget inside root is remembered, not just its direct
    // children.
    for (QWidget* child : root->findChildren<QWidget*>())
        remember(child, false);
}

QSize TWidgetScale::BaseSize(const QWidget* root) const {
    for (const TEntry& entry : entries_)
        if (entry.Root && entry.Widget == root)
            return entry.Geometry.size();
    return root != nullptr ? root->size() : QSize();
}

void TWidgetScale::Apply(double factor) {
    // factor_ starts at 1.0, so Apply(1.0) before any other factor does nothing.
    if (factor == factor_)
        return;
    factor_ = factor;
    // At 1.0 the recorded values are put back exactly instead of being recomputed.
    const bool made = factor == 1.0;
    for (const TEntry& entry : entries_) {
        QWidget* widget = entry.Widget;
        // QPointer reads null once the widget is deleted; its entry is passed over.
        if (widget == nullptr)
            continue;
        // A root only takes a size; where it sits stays with its layout.
        if (entry.Root)
            widget->resize(made ? entry.Geometry.size()
                                : QSize(ScaledLength(entry.Geometry.width(), factor),
                                        ScaledLength(entry.Geometry.height(), factor)));
        else
            widget->setGeometry(made ? entry.Geometry : ScaledRect(entry.Geometry, factor));
        if (made && !entry.OwnFont)
            // An inherited font is inherited again.
            widget->setFont(QFont());
        else
            widget->setFont(ScaledFont(widget->font(), entry.Font, factor));
        // Only buttons whose icon size was recorded have it changed.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && entry.IconSize.isValid())
            button->setIconSize(made ? entry.IconSize
                                     : QSize(ScaledLength(entry.IconSize.width(), factor),
                                             ScaledLength(entry.IconSize.height(), factor)));
    }
}
