// SPDX-License-Identifier: GPL-3.0-or-later
// The look of a game's table: the stored colour or the wallpaper behind
// every card view and over the window's background.  It is read when the
// window is shown and each time its options close, never on a paint.
#pragma once

#include <QColor>

#include <vector>

class QPainter;
class QPixmap;
class QRect;
class QWidget;
class TCardPileView;

class TTableLook {
public:
    // Reads the background kind, the colour and (for a wallpaper) the
    // host's picture from the store.
    void Read();
    bool Wallpaper() const { return backgroundType_ != 0; }
    // The window's colour: the table's, or the button face behind a
    // wallpaper (wallpaper: as if one were shown).
    void ApplyColor(QWidget& window, bool wallpaper) const;
    // Every view paints the wallpaper behind its cards, or its colour.
    void SetPileBackgrounds(const std::vector<TCardPileView*>& views) const;
    // The window's background: the colour wherever it reaches past the
    // wallpaper, and the wallpaper.
    void Paint(QPainter& painter, const QRect& area, const QColor& color) const;

private:
    int backgroundType_ = 0;            // 0: the colour; otherwise the wallpaper
    QColor color_;                      // BGColor
    const QPixmap* wallpaper_ = nullptr; // the host's, with a wallpaper background
};
