// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/miniature.h"

#include "cards/views/cardimages.h"

#include <map>

// A large card picture with its key colour made transparent.
QImage MiniatureCardArt(int resource) {
    // The miniatures show the same cards and backs again and again: each
    // picture is read and keyed once.
    static std::map<int, QImage> keyed;
    QImage& art = keyed[resource];
    if (!art.isNull())
        return art;
    art = TCardImages::LoadResourceImage(QString::asprintf("FSCARD%d", resource), 2)
              .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if ((line[x] | 0xFF000000u) == FuchsiaKey)
                line[x] = 0;
    }
    art.setDevicePixelRatio(1);
    return art;
}

QRectF MiniatureGridCell(int row, int col) {
    constexpr double StepX = 21.5, StepY = 28;
    return QRectF(4 + col * StepX, 3 + row * StepY, MiniatureGridW, MiniatureGridH);
}
