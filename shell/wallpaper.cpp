// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wallpaper.h"

#include "store/gamedata.h"
#include "resources/programresources.h"
#include "ui/colorvalue.h"
#include "ui/picturefile.h"

#include <QCoreApplication>
#include <QPainter>
#include <memory>

// The view readers paint from; it mirrors ownedWallpaper and is set to null before the picture is
// freed.
QPixmap* WallpaperBitmap = nullptr;

namespace {
std::unique_ptr<QPixmap> ownedWallpaper;
} // namespace

void CreateWallpaperBitmap(QSize size, double scale) {
    // A picture must go before the application does, whoever forgets it.
    static const bool freedAtExit = [] {
        qAddPostRoutine(FreeWallpaperBitmap);
        return true;
    }();
    (void)freedAtExit;
    // A second call replaces the previous picture and frees it.
    ownedWallpaper = std::make_unique<QPixmap>(size);
    ownedWallpaper->fill(Qt::white);
    // The pixel size stays as given; the ratio makes Qt treat it as size divided by scale in its
    // own units, e.g. 3840 wide at 2.0 is 1920 units.
    ownedWallpaper->setDevicePixelRatio(scale);
    WallpaperBitmap = ownedWallpaper.get();
}

void FreeWallpaperBitmap() {
    WallpaperBitmap = nullptr;
    ownedWallpaper.reset();
}

QImage WallpaperTile(int imageNum) {
    if (imageNum < 0 || imageNum >= WallpaperCount)
        imageNum = 0;
    return LoadProgramPicture(QStringLiteral("WALLBMP%1").arg(100 + imageNum));
}

QString WallpaperName(int imageNum) {
    // The resource string is the translation key, looked up in the "Wallpapers" context.
    return QCoreApplication::translate("Wallpapers",
                                       LoadResString(100 + imageNum).toUtf8().constData());
}

void TileImage(QPixmap& picture, const QImage& tile) {
    // A tile without size would never advance.
    if (tile.width() <= 0 || tile.height() <= 0)
        return;
    const qreal scale = picture.devicePixelRatio();
    // The ratio is set to 1 while painting so the tile lands one tile pixel per picture pixel; it
    // is put back afterwards.
    picture.setDevicePixelRatio(1.0);
    {
        QPainter canvas(&picture);
        // A 100-pixel tile on a 1920-wide picture is drawn at x = 0, 100, ... 1900, and the last
        // one is clipped to 20 pixels.
        for (int y = 0; y < picture.height(); y += tile.height())
            for (int x = 0; x < picture.width(); x += tile.width())
                canvas.drawImage(x, y, tile);
    }
    picture.setDevicePixelRatio(scale);
}

QImage StoredWallpaperTile() {
    const int kind = ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType);
    // Any other kind leaves the image null, which TileImage then skips.
    QImage tile;
    if (kind == 1) {
        tile = WallpaperTile(ReadIniInteger("Options", "ImageNum", OptionDefaults::ImageNum));
    } else if (kind == 2) {
        const QString file =
            QString::fromStdString(ReadIniString("Options", "Bitmap", OptionDefaults::Bitmap));
        tile = LoadPictureFile(file);
    }
    return tile;
}

QColor WallpaperGround() {
    return ColorFromValue(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor));
}

void RebuildWallpaper() {
    if (!WallpaperBitmap)
        return;
    // The old picture goes: what the tile leaves uncovered (all of it, when
    // the picture cannot be loaded) is the table colour.
    WallpaperBitmap->fill(WallpaperGround());
    TileImage(*WallpaperBitmap, StoredWallpaperTile());
}
