// SPDX-License-Identifier: GPL-3.0-or-later
// The card images: one set for the whole program, in the current card size.
// Faces, backs and empty-pile marks are kept in image lists whose images are
// transparent where the artwork uses the fuchsia key colour.
#pragma once

#include "cards/card.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

class QPainter;

// FS_FITTED: cards drawn at a size fitted to the window (FittedCardSize).
enum _CardSize : int { FS_SMALL = 0, FS_LARGE = 1, FS_FITTED = 2 };

// The key colour: red 255, green 0, blue 255.
inline constexpr unsigned FuchsiaKey = 0xFFFF00FFu;

// A list of equal-sized images, each drawn with its key-coloured pixels left
// untouched.  Sizes are logical pixels; the pictures may carry a device pixel
// ratio (2, or 1.25 on a screen scaled by 125%) for crisp drawing.
class TImageList {
public:
    TImageList(int width, int height);

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return static_cast<int>(images_.size()); }
    void Clear() { images_.clear(); }
    // Adds a picture whose fuchsia pixels become transparent; a picture of
    // another logical size is brought to the list's size first.
    void AddMasked(const QImage& image);
    // Adds a picture already of the list's size with its transparency made.
    void AddReady(QImage&& image);
    const QPixmap& Image(int index) const;
    // Draws image index at its logical size with its top-left corner at at.
    void Draw(QPainter& canvas, QPoint at, int index) const;
    // Draws image index smoothly brought to the target rectangle.
    void DrawSized(QPainter& canvas, const QRect& target, int index) const;

private:
    QSize size_;
    std::vector<QPixmap> images_;
};

// The image side of TCard: static state and operations, one set per program.
class TCardImages {
public:
    static _CardSize CurrentCardSize;
    static int BackIndex;
    static std::unique_ptr<TImageList> CardImages; // 53 faces (52 cards and the joker)
    static std::unique_ptr<TImageList> BackImages; // 3 backs
    static std::unique_ptr<TImageList> PileImages; // ring, cross, lattice
    static bool BitmapsLoaded;

    // Connects the card constructors to the image loading; the program calls
    // it once at start-up.
    static void Install();

    static void LoadCardBitmaps();
    static void LoadSmallCardBitmaps();
    static void FreeCardBitmaps();
    static void SetCardSize(int size);
    // Cards of any size (logical pixels, 72 : 100) drawn from the card art
    // for a screen of this pixel ratio.  The drawn set is kept while the size
    // and ratio stay; only one fitted set is held at a time.  The two
    // built-in sizes at the screens' own ratio use the built-in pictures.
    // Unless drawNow, a loaded set stays and is shown at the new size until
    // DrawFittedSet; the return tells whether that call is still to come.
    static bool SetFittedCardSize(QSize size, double pixelRatio, bool drawNow = true);
    static bool FittedSetPending();
    static void DrawFittedSet();
    // How many fitted sets were drawn so far.
    static int FittedSetsDrawn;
    static QSize FittedCardSize;
    static double FittedPixelRatio;
    static _CardSize GetCardSize() { return CurrentCardSize; }
    // Backs are 0 to 2; other values are brought into that range.
    static void SetBackIndex(int index);
    static int GetBackIndex() { return BackIndex; }
    // Draws the face (face up) or back BackIndex (face down) with its top-left
    // corner at point, unscaled, leaving the transparent corners untouched.
    static void DrawCardOnCanvas(const TCard& card, QPoint point, QPainter& canvas);
    // The same for views that always show the built-in sizes (the options
    // sample): while the cards are fitted, the built-in large pictures, kept
    // apart and loaded on first use.
    static void DrawBuiltInCardOnCanvas(const TCard& card, QPoint point, QPainter& canvas);
    static QSize BuiltInCardPixelSize();
    static TImageList* GetCardImageList() { return CardImages.get(); }
    static TImageList* GetBackImageList() { return BackImages.get(); }
    static void GetCardBitmap(const TCard& card, QPixmap& bitmap);
    static void LoadPileBitmaps();
    // Empty-pile mark index (ring, cross, lattice) at the current card size.
    static void DrawPileMark(QPainter& canvas, int index);

    // 45 x 63, 72 x 100 or the fitted size, by the current size.
    static QSize CardPixelSize();
    static QSize CardPixelSize(_CardSize size);

    // Draws a whole set (faces, backs, marks) at a size for a pixel ratio,
    // the way SetFittedCardSize does.
    struct TImageSet {
        std::unique_ptr<TImageList> Cards, Backs, Piles;
    };
    static TImageSet DrawImageSet(QSize size, double pixelRatio);

    // Resolution of the pictures loaded next: 0 (the default) follows the
    // screens (their largest device pixel ratio, 1.25 on a screen scaled by
    // 125%); any other value forces it.  Sizes and positions stay in logical
    // pixels either way.
    static double PixelRatioSetting;
    static double ArtPixelRatio();

    // One resource picture by name ("FSCARD100" ... "sFSCARD158", any case),
    // at a device pixel ratio: the pictures drawn at build time for 1 and 2,
    // drawn now for any other ratio, so cards are crisp at 125% or 150% too.
    // Fuchsia where transparent, its pixel size the logical card size times
    // the ratio, rounded.  A name outside the set gives a null image.
    static QImage LoadResourceImage(const QString& name, double devicePixelRatio);
};
