// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/tablelook.h"

#include "cards/views/cardpileview.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/scoresheet.h"
#include "store/gamedata.h"
#include "ui/colorvalue.h"

#include <QPainter>

void TTableLook::Read() {
    // Type 0 means the colour; with it no wallpaper pointer is kept, and any other value takes the
    // host's picture.
    backgroundType_ = ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType);
    color_ = ColorFromValue(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor));
    wallpaper_ = backgroundType_ != 0 ? GameHost().Wallpaper() : nullptr;
}

void TTableLook::ApplyColor(QWidget& window, bool wallpaper) const {
    QPalette own = window.palette();
    // The caller passes the wallpaper flag, so the window can be coloured as if a wallpaper were
    // shown whatever is stored.
    own.setColor(QPalette::Window, wallpaper ? ButtonFaceColor() : color_);
    window.setPalette(own);
}

void TTableLook::SetPileBackgrounds(const std::vector<TCardPileView*>& views) const {
    for (TCardPileView* view : views) {
        if (view == nullptr)
            continue;
        if (Wallpaper()) {
            // Every view is given the same host pixmap pointer.
            view->BackgroundBitmap = wallpaper_;
            view->SetBackgroundMode(FS_BITMAP);
        } else {
            view->SetBackgroundMode(FS_NORMAL);
        }
        view->update();
    }
}

void TTableLook::Paint(QPainter& painter, const QRect& area, const QColor& color) const {
    // The colour is filled first and the wallpaper is drawn unscaled at the origin, so the colour
    // shows wherever the picture falls short.
    painter.fillRect(area, color);
    if (wallpaper_ != nullptr)
        painter.drawPixmap(0, 0, *wallpaper_);
}
