// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a step of the game (a move, a cash-in, the
// end of a hand) without the focus moving: a notification that is not seen,
// shown afresh with each message so that the reader speaks it.
#pragma once

#include <QWidget>

class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* window);

    void Say(const QString& message);
    // The last message said.
    QString Said() const { return accessibleName(); }
};
