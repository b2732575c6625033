// SPDX-License-Identifier: GPL-3.0-or-later
// The table background shared by every window: WallpaperBitmap, a picture the
// size of the screen, tiled from its top-left corner with the wallpaper or
// picture file chosen in the options.  The launcher owns it (it creates it each
// time it is shown and frees it when it closes); the game windows and their
// pile views paint from it with its top-left corner at their client origin.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

// Null while the launcher has none.  Not owned by the reader.
extern QPixmap* WallpaperBitmap;

// Replaces WallpaperBitmap with a fresh white picture of the given size in
// screen pixels.  With Qt's interface scale (screen pixels per Qt unit) it
// covers the screen in Qt's units too, and is copied to the screen pixel for
// pixel, so the windows and their pile views show the same pixels.
void CreateWallpaperBitmap(QSize size, double scale = 1.0);
void FreeWallpaperBitmap();

// Redraws WallpaperBitmap from the store: the table colour ("BGColor"), then
// over it "BackgroundType" 1 tiles built-in wallpaper "ImageNum" (12 or more,
// or below 0, counts as 0), 2 tiles the picture file "Bitmap".  With any
// other kind, or a picture that cannot be loaded (missing, damaged, too
// large), the table colour is all the picture shows.
void RebuildWallpaper();
// The tile RebuildWallpaper would draw with; null when it would draw nothing.
QImage StoredWallpaperTile();
// The colour under the tile: the table colour from the store.
QColor WallpaperGround();

inline constexpr int WallpaperCount = 12;

// Built-in wallpaper n ("WALLBMP" 100 + n); an index outside 0..11 counts as 0.
QImage WallpaperTile(int imageNum);
// The wallpaper's name (string 100 + n).
QString WallpaperName(int imageNum);

// Draws the tile over the whole picture from its top-left corner, row by row,
// in the picture's own pixels; an empty tile draws nothing.
void TileImage(QPixmap& picture, const QImage& tile);
