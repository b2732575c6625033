// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on the table: every place, the deck, a cash-in
// label or a category is a button named by what it shows, focused while the
// keyboard's mark is on it, and pressed through the reader as Enter on the
// mark presses it.
#pragma once

#include <QLabel>

#include <functional>

struct TReaderTarget {
    // Whether the keyboard's mark is on the target now.
    std::function<bool(const QWidget*)> Marked;
    // What pressing the target does: Enter on the mark there.
    std::function<void(QWidget*)> Press;
};

// Makes the widget a target for screen readers.  A widget that is a button
// already keeps its own reading.  The window gives the target its name.
void MarkAsReaderTarget(QWidget* widget, TReaderTarget target);

// A label a player acts on (a line to cash in, a category to score).  Its
// class of its own lets readers meet it as a button rather than as text.
class TTargetLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};
