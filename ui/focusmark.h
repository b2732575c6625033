// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's mark on the table: a black and white dashed frame round the
// place, label or button the keys act on, unlike any frame of the games and
// visible on every colour and wallpaper.  It lets every mouse event through.
#pragma once

#include <QWidget>

class TFocusMark : public QWidget {
    Q_OBJECT
public:
    explicit TFocusMark(QWidget* parent);

    // Round what (in its parent's frame), a few pixels outside it.
    void Surround(const QRect& what);
    // Carrying a lifted card: the frame is drawn thicker.
    void SetCarrying(bool carrying);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool carrying_ = false;
};
