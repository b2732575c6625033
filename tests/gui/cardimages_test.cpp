// SPDX-License-Identifier: GPL-3.0-or-later
// The card images: the generated resource set, the three image lists, size
// changes and the drawing of faces and backs, at 1x and 2x.
#include "cards/views/cardimages.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Resource pictures use this colour for "no card here". The lists turn it transparent, and
// Composite lets the table show through wherever a picture has it.
constexpr QRgb Key = 0xFFFF00FFu;
constexpr QRgb Table = 0xFF22B066u; // the green table
// Resources FirstCard up to FirstBack - 1 are the 53 faces, FirstBack up to FirstMark - 1 the
// three backs, and FirstMark through Last the three marks.
constexpr int FirstCard = 100, FirstBack = 153, FirstMark = 156, Last = 158;

// For example, small 140 gives "sFSCARD140" and large 113 gives "FSCARD113".
QString Name(bool small, int number) {
    return QStringLiteral("%1%2").arg(small ? "sFSCARD" : "FSCARD").arg(number);
}

// Converting to RGB32 makes comparisons depend only on pixel values, not on the format the loader
// returns.
QImage Resource(bool small, int number, int ratio = 1) {
    return TCardImages::LoadResourceImage(Name(small, number), ratio)
        .convertToFormat(QImage::Format_RGB32);
}

// Every test starts from nothing loaded, large cards, back 0, 1x pictures.
class CardImages : public ::testing::Test {
protected:
    // TCardImages keeps its state in statics. Resetting on both sides of every test stops one
    // test's size, back, ratio, loaded lists or card hook from leaking into the next.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        TCardImages::FreeCardBitmaps();
        TCardImages::CurrentCardSize = FS_LARGE;
        TCardImages::BackIndex = 0;
        TCardImages::PixelRatioSetting = 1;
        // A hook left over from one test would run whenever a later test constructs a TCard.
        TCard::SetEnsureImagesHook(nullptr);
    }
    // Faces and backs are loaded for the current size, then the marks. LoadPileBitmaps follows
    // whatever CurrentCardSize is at the moment it is called.
    static void LoadCurrent() {
        if (TCardImages::CurrentCardSize == FS_SMALL)
            TCardImages::LoadSmallCardBitmaps();
        else
            TCardImages::LoadCardBitmaps();
        TCardImages::LoadPileBitmaps();
    }
};

// A canvas of logical size `size` at `ratio`, filled with the table colour.
QImage Canvas(QSize size, int ratio) {
    // The backing image is ratio times the logical size. With the device pixel ratio set, a
    // painter works in logical coordinates. For example, 80x110 at ratio 2 is 160x220 pixels.
    QImage canvas(size * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Table);
    return canvas;
}

// What a card picture looks like drawn at device offset `at` on the table:
// the picture where it is not the key colour, the table elsewhere.
QImage Composite(const QImage& canvasTemplate, const QImage& picture, QPoint at) {
    // Works in device pixels, so callers pass `at` already scaled by the ratio and a picture
    // loaded at that same ratio.
    QImage expected = canvasTemplate.copy();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != Key)
                expected.setPixel(at.x() + x, at.y() + y, picture.pixel(x, y));
    return expected;
}

TEST_F(CardImages, EveryPictureHasItsLogicalSizeAndATwiceAsLargeVersion) {
    // Covers every resource from 100 to 158, in both sizes and at 1x and 2x. The pixel size is the
    // logical size times the ratio, and the device-independent size is the logical size.
    for (const bool small : {false, true}) {
        const QSize logical = TCardImages::CardPixelSize(small ? FS_SMALL : FS_LARGE);
        for (int number = FirstCard; number <= Last; ++number) {
            for (const int ratio : {1, 2}) {
                SCOPED_TRACE(Name(small, number).toStdString() + " x" + std::to_string(ratio));
                const QImage image = TCardImages::LoadResourceImage(Name(small, number), ratio);
                ASSERT_FALSE(image.isNull());
                EXPECT_EQ(image.size(), logical * ratio);
                EXPECT_EQ(image.devicePixelRatio(), ratio);
                EXPECT_EQ(image.deviceIndependentSize().toSize(), logical);
            }
        }
    }
}

// The prefix matches in any letter case. Anything else gives a null image: numbers outside
// 100..158, extra digits, no number, extra prefix letters, a trailing space, an empty name or a
// sign.
TEST_F(CardImages, ResourceNamesMatchWithoutRegardToCaseAndNothingElse) {
    for (const char* name : {"fscard113", "FsCaRd113", "FSCARD113"})
        EXPECT_EQ(TCardImages::LoadResourceImage(QLatin1String(name), 1), Resource(false, 113))
            << name;
    for (const char* name : {"sfscard140", "SFSCARD140", "sFsCard140"})
        EXPECT_EQ(TCardImages::LoadResourceImage(QLatin1String(name), 2), Resource(true, 140, 2))
            << name;
    // Two different resources must differ, so the equality checks above cannot pass merely because
    // every image is the same.
    EXPECT_NE(Resource(false, 113), Resource(false, 114));
    for (const char* name : {"FSCARD99", "FSCARD159", "FSCARD1000", "FSCARD", "XFSCARD100",
                             "FSCARD100 ", "SSFSCARD100", "", "FSCARD+10"})
        EXPECT_TRUE(TCardImages::LoadResourceImage(QLatin1String(name), 1).isNull()) << name;
}

// A colour near the key but not equal to it: red and blue above 200, green below 90. Smoothing an
// edge into the key would produce such pixels, and each one counts as a blend.
bool NearKey(QRgb c) {
    return c != Key && qRed(c) > 200 && qBlue(c) > 200 && qGreen(c) < 90;
}

// Cards and backs: key colour in the four rounded corners and nowhere else,
// and the pixels bordering it are the dark card edge, never a blend.
TEST_F(CardImages, CardsAndBacksAreKeyedExactlyInTheirRoundedCorners) {
    // Covers faces and backs only, stopping before FirstMark. A key pixel outside the four corner
    // squares of side 6 * ratio is stray. A non-key pixel that touches a key pixel is an edge
    // fault when any of its channels exceeds 90.
    for (const bool small : {false, true}) {
        for (int number = FirstCard; number < FirstMark; ++number) {
            for (const int ratio : {1, 2}) {
                SCOPED_TRACE(Name(small, number).toStdString() + " x" + std::to_string(ratio));
                const QImage image = Resource(small, number, ratio);
                const int w = image.width(), h = image.height();
                const int corner = 6 * ratio; // larger than either size's corner radius
                for (QPoint at :
                     {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                    EXPECT_EQ(image.pixel(at), Key);
                int edgeFaults = 0, stray = 0, blends = 0;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const QRgb c = image.pixel(x, y);
                        blends += NearKey(c);
                        const bool inCorner =
                            (x < corner || x >= w - corner) && (y < corner || y >= h - corner);
                        if (c == Key) {
                            stray += !inCorner;
                            continue;
                        }
                        const bool bordersKey = (x > 0 && image.pixel(x - 1, y) == Key) ||
                                                (x < w - 1 && image.pixel(x + 1, y) == Key) ||
                                                (y > 0 && image.pixel(x, y - 1) == Key) ||
                                                (y < h - 1 && image.pixel(x, y + 1) == Key);
                        // For example, (40,40,40) beside the key passes, while (255,255,255)
                        // counts as a fault.
                        if (bordersKey && std::max({qRed(c), qGreen(c), qBlue(c)}) > 90)
                            ++edgeFaults;
                    }
                }
                EXPECT_EQ(stray, 0);
                EXPECT_EQ(edgeFaults, 0);
                EXPECT_EQ(blends, 0);
            }
        }
    }
}

// Marks: transparent all round, only the shape drawn, no blends into the key.
TEST_F(CardImages, MarksAreTransparentExceptTheirShape) {
    // No drawn pixel may lie on the outer rim. The shape must cover more than a twentieth and less
    // than three quarters of the picture. At 72x100 that is more than 360 and fewer than 5400 of
    // 7200 pixels. The centre is checked only for the first two marks.
    for (const bool small : {false, true}) {
        for (int number = FirstMark; number <= Last; ++number) {
            for (const int ratio : {1, 2}) {
                SCOPED_TRACE(Name(small, number).toStdString() + " x" + std::to_string(ratio));
                const QImage image = Resource(small, number, ratio);
                const int w = image.width(), h = image.height();
                int shape = 0, blends = 0, rim = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const QRgb c = image.pixel(x, y);
                        shape += c != Key;
                        blends += NearKey(c);
                        if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && c != Key)
                            ++rim;
                    }
                EXPECT_EQ(rim, 0);
                EXPECT_EQ(blends, 0);
                EXPECT_GT(shape, w * h / 20);
                EXPECT_LT(shape, w * h * 3 / 4);
                const QRgb centre = image.pixel(w / 2, h / 2);
                if (number == FirstMark) { // a ring: open in the middle
                    EXPECT_EQ(centre, Key);
                } else if (number == FirstMark + 1) { // a cross: drawn where its bars meet
                    EXPECT_NE(centre, Key);
                }
            }
        }
    }
}

// The lists hold the pictures with the key made transparent, nothing else.
TEST_F(CardImages, ListsMaskExactlyTheKeyedPixels) {
    // Every ratio and size starts from a reset, so each list is freshly loaded. The list and index
    // come from the resource number. For example, 113 is face 13, 154 is back 1 and 157 is mark 1.
    for (const int ratio : {1, 2}) {
        for (const _CardSize size : {FS_LARGE, FS_SMALL}) {
            Reset();
            TCardImages::PixelRatioSetting = ratio;
            TCardImages::CurrentCardSize = size;
            LoadCurrent();
            const QSize logical = TCardImages::CardPixelSize(size);
            for (int number = FirstCard; number <= Last; ++number) {
                SCOPED_TRACE(Name(size == FS_SMALL, number).toStdString() + " x" +
                             std::to_string(ratio));
                const TImageList* list = number < FirstBack   ? TCardImages::CardImages.get()
                                         : number < FirstMark ? TCardImages::BackImages.get()
                                                              : TCardImages::PileImages.get();
                const int index = number - (number < FirstBack   ? FirstCard
                                            : number < FirstMark ? FirstBack
                                                                 : FirstMark);
                ASSERT_EQ(QSize(list->Width(), list->Height()), logical);
                const QPixmap& pixmap = list->Image(index);
                EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
                const QImage held = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage source = Resource(size == FS_SMALL, number, ratio);
                ASSERT_EQ(held.size(), source.size());
                int faults = 0;
                for (int y = 0; y < held.height(); ++y)
                    for (int x = 0; x < held.width(); ++x) {
                        const QRgb s = source.pixel(x, y), c = held.pixel(x, y);
                        // Key pixels must be fully transparent, whatever their colour channels
                        // hold. Every other pixel must match exactly, alpha included, and the
                        // RGB32 source always reads as opaque.
                        faults += s == Key ? qAlpha(c) != 0 : c != s;
                    }
                EXPECT_EQ(faults, 0);
            }
        }
    }
}

// Any nonzero value means large and 0 means small. Asking for the current size keeps the very same
// list objects, compared by pointer. A change reloads all three lists, marks included: 45x63 for
// small, 72x100 for large.
TEST_F(CardImages, SetCardSizeReloadsOnlyOnAChange) {
    LoadCurrent();
    const TImageList* faces = TCardImages::CardImages.get();
    const TImageList* backs = TCardImages::BackImages.get();
    const TImageList* marks = TCardImages::PileImages.get();

    for (int same : {1, 5, -3}) { // any value but 0 means large
        TCardImages::SetCardSize(same);
        EXPECT_EQ(TCardImages::CardImages.get(), faces);
        EXPECT_EQ(TCardImages::BackImages.get(), backs);
        EXPECT_EQ(TCardImages::PileImages.get(), marks);
        EXPECT_EQ(TCardImages::GetCardSize(), FS_LARGE);
    }

    TCardImages::SetCardSize(0);
    EXPECT_EQ(TCardImages::GetCardSize(), FS_SMALL);
    EXPECT_TRUE(TCardImages::BitmapsLoaded);
    for (const TImageList* list : {TCardImages::CardImages.get(), TCardImages::BackImages.get(),
                                   TCardImages::PileImages.get()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QSize(list->Width(), list->Height()), QSize(45, 63));
        EXPECT_EQ(list->Image(0).deviceIndependentSize().toSize(), QSize(45, 63));
    }
    EXPECT_EQ(TCardImages::CardImages->Count(), 53);
    EXPECT_EQ(TCardImages::BackImages->Count(), 3);
    EXPECT_EQ(TCardImages::PileImages->Count(), 3);

    const TImageList* smallFaces = TCardImages::CardImages.get();
    TCardImages::SetCardSize(0);
    EXPECT_EQ(TCardImages::CardImages.get(), smallFaces);

    TCardImages::SetCardSize(7);
    EXPECT_EQ(TCardImages::GetCardSize(), FS_LARGE);
    EXPECT_EQ(TCardImages::CardImages->Width(), 72);
    EXPECT_EQ(TCardImages::PileImages->Height(), 100);
}

// Whichever face set is loaded first blocks the other size's loader. Neither loader loads marks.
// The marks have their own guard, which ignores a later size change until FreeCardBitmaps clears
// the flag and all three lists.
TEST_F(CardImages, LoadedSetsAndMarksAreNotReloaded) {
    TCardImages::LoadCardBitmaps();
    const TImageList* faces = TCardImages::CardImages.get();
    // Faces and backs are guarded as a pair: the other size does nothing.
    TCardImages::LoadSmallCardBitmaps();
    EXPECT_EQ(TCardImages::CardImages.get(), faces);
    EXPECT_EQ(TCardImages::CardImages->Width(), 72);
    EXPECT_EQ(TCardImages::PileImages, nullptr);

    TCardImages::LoadPileBitmaps();
    const TImageList* marks = TCardImages::PileImages.get();
    TCardImages::CurrentCardSize = FS_SMALL;
    TCardImages::LoadPileBitmaps();
    EXPECT_EQ(TCardImages::PileImages.get(), marks);

    TCardImages::FreeCardBitmaps();
    EXPECT_FALSE(TCardImages::BitmapsLoaded);
    EXPECT_EQ(TCardImages::CardImages, nullptr);
    EXPECT_EQ(TCardImages::BackImages, nullptr);
    EXPECT_EQ(TCardImages::PileImages, nullptr);
    TCardImages::LoadPileBitmaps(); // now at the current (small) size
    EXPECT_EQ(TCardImages::PileImages->Width(), 45);
}

TEST_F(CardImages, EveryNewCardLoadsTheCurrentSize) {
    // After Install, merely constructing a card loads every list at CurrentCardSize.
    TCardImages::Install();
    TCardImages::CurrentCardSize = FS_SMALL;
    const TCard card(3, 12);
    EXPECT_TRUE(TCardImages::BitmapsLoaded);
    EXPECT_EQ(TCardImages::CardImages->Width(), 45);
    EXPECT_EQ(TCardImages::BackImages->Height(), 63);
}

// Each of the 52 face-down cards must draw exactly resource FirstBack + BackIndex, composited over
// the table, for all three backs.
TEST_F(CardImages, FaceDownCardsDrawBackBackIndexWhateverTheCard) {
    LoadCurrent();
    const QPoint at(3, 5);
    const QImage blank = Canvas(QSize(80, 110), 1);
    for (int back = 0; back < 3; ++back) {
        TCardImages::SetBackIndex(back);
        const QImage expected = Composite(blank, Resource(false, FirstBack + back), at);
        for (int number = 0; number < 52; ++number) {
            QImage canvas = blank.copy();
            QPainter painter(&canvas);
            TCardImages::DrawCardOnCanvas(TCard(number), at, painter);
            painter.end();
            ASSERT_EQ(canvas, expected) << "back " << back << ", card " << number;
        }
    }
}

TEST_F(CardImages, BackIndexStaysWithinTheThreeBacks) {
    // SetBackIndex clamps into 0..2, so 7 holds 2 and -1 holds 0.
    for (auto [set, held] : {std::pair{1, 1}, {2, 2}, {7, 2}, {-1, 0}}) {
        TCardImages::SetBackIndex(set);
        EXPECT_EQ(TCardImages::GetBackIndex(), held) << set;
    }
    // Even set directly out of range, a face-down card draws one of them.
    LoadCurrent();
    // Writing the field directly bypasses the clamp. With 9, drawing still produces resource 155,
    // the last back.
    TCardImages::BackIndex = 9;
    QImage canvas = Canvas(QSize(72, 100), 1);
    QPainter painter(&canvas);
    TCardImages::DrawCardOnCanvas(TCard(0), QPoint(0, 0), painter);
    painter.end();
    EXPECT_EQ(canvas, Composite(Canvas(QSize(72, 100), 1), Resource(false, 155), QPoint(0, 0)));
}

// The face-up ace of spades is resource 113, copied unscaled with the table
// showing through its corners; at 2x the same at twice the pixels, still at
// the same logical place and size.
TEST_F(CardImages, FaceUpAceOfSpadesDrawsResource113AtItsOwnSize) {
    for (const int ratio : {1, 2}) {
        for (const _CardSize size : {FS_LARGE, FS_SMALL}) {
            SCOPED_TRACE("x" + std::to_string(ratio) + (size == FS_SMALL ? " small" : " large"));
            Reset();
            TCardImages::PixelRatioSetting = ratio;
            TCardImages::CurrentCardSize = size;
            LoadCurrent();
            // The ace of spades is card number 13, so it draws resource FirstCard + 13 = 113.
            TCard ace(FS_SPADES, FS_ACE, 1);
            ASSERT_EQ(ace.Number, 13);
            const QPoint at(3, 5);
            const QImage blank = Canvas(QSize(80, 110), ratio);
            QImage canvas = blank.copy();
            QPainter painter(&canvas);
            TCardImages::DrawCardOnCanvas(ace, at, painter);
            painter.end();
            // The position is scaled by the ratio because Composite places the picture in device
            // pixels.
            EXPECT_EQ(canvas, Composite(blank, Resource(size == FS_SMALL, 113, ratio), at * ratio));
        }
    }
}

// 2x pictures drawn on an ordinary 1x canvas still cover exactly the card's
// logical rectangle.
TEST_F(CardImages, SharpPicturesKeepTheirLogicalSizeOnAnOrdinaryCanvas) {
    // A 2x picture is 144x200 pixels. On a 1x canvas, the bounding box of every non-table pixel
    // must still be exactly the 72x100 logical rectangle at `at`.
    TCardImages::PixelRatioSetting = 2;
    LoadCurrent();
    const QPoint at(4, 6);
    QImage canvas = Canvas(QSize(90, 120), 1);
    QPainter painter(&canvas);
    TCard card(FS_HEARTS, FS_KING, 1);
    TCardImages::DrawCardOnCanvas(card, at, painter);
    painter.end();
    QRect drawn;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != Table)
                drawn |= QRect(x, y, 1, 1);
    EXPECT_EQ(drawn, QRect(at, QSize(72, 100)));
}

// Face-down cards are built from a number alone. Even so, GetCardBitmap returns the face picture
// at that index and never back 0.
TEST_F(CardImages, GetCardBitmapYieldsTheFaceEvenFaceDown) {
    LoadCurrent();
    for (int number : {0, 13, 38, 51}) {
        const TCard card(number); // face down
        QPixmap bitmap;
        TCardImages::GetCardBitmap(card, bitmap);
        EXPECT_EQ(bitmap.toImage(), TCardImages::CardImages->Image(number).toImage()) << number;
        EXPECT_NE(bitmap.toImage(), TCardImages::BackImages->Image(0).toImage()) << number;
    }
}

} // namespace

namespace {

// Converting to premultiplied ARGB makes two pixmaps compare equal by pixels, whatever format each
// one converts from.
QImage Pixels(const TImageList& list, int index) {
    return list.Image(index).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Drawing a set at a built-in size and ratio must reproduce the loaded built-in lists pixel for
// pixel: every face, all three backs and all three marks.
TEST_F(CardImages, ArtDrawnAtABuiltInSizeIsTheBuiltInArtPixelForPixel) {
    struct Case {
        _CardSize builtIn;
        QSize size;
        double ratio;
    };
    for (const Case& c : {Case{FS_LARGE, {72, 100}, 1.0}, Case{FS_LARGE, {72, 100}, 2.0},
                          Case{FS_SMALL, {45, 63}, 1.0}, Case{FS_SMALL, {45, 63}, 2.0}}) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " at " << c.ratio);
        Reset();
        TCardImages::PixelRatioSetting = c.ratio;
        TCardImages::CurrentCardSize = c.builtIn;
        LoadCurrent();
        const TCardImages::TImageSet drawn = TCardImages::DrawImageSet(c.size, c.ratio);
        ASSERT_EQ(drawn.Cards->Count(), TCardImages::CardImages->Count());
        for (int i = 0; i < drawn.Cards->Count(); ++i)
            EXPECT_EQ(Pixels(*drawn.Cards, i), Pixels(*TCardImages::CardImages, i)) << "face " << i;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Pixels(*drawn.Backs, i), Pixels(*TCardImages::BackImages, i)) << "back " << i;
            EXPECT_EQ(Pixels(*drawn.Piles, i), Pixels(*TCardImages::PileImages, i)) << "mark " << i;
        }
    }
}

TEST_F(CardImages, AWaitingSetIsShownAtTheNewSizeUntilItIsDrawn) {
    TCardImages::SetFittedCardSize(QSize(100, 139), 1.0);
    const int drawn = TCardImages::FittedSetsDrawn;
    // Passing false defers the drawing. The call returns true and FittedSetsDrawn does not move.
    // The lists stay 100 wide, while CardPixelSize already reports 130x181.
    EXPECT_TRUE(TCardImages::SetFittedCardSize(QSize(130, 181), 1.0, false));
    EXPECT_EQ(TCardImages::FittedSetsDrawn, drawn);
    EXPECT_EQ(TCardImages::CardImages->Width(), 100); // the set in hand stays
    EXPECT_EQ(TCardImages::CardPixelSize(), QSize(130, 181));
    // Drawn on the table it covers the new size: opaque at the new bottom
    // right corner's inner edge, the table beyond it.
    QImage canvas = Canvas({150, 200}, 1);
    {
        QPainter painter(&canvas);
        TCardImages::DrawCardOnCanvas(TCard(0), {0, 0}, painter); // its back
    }
    // The old back is scaled to the new size. (65,178) lies inside the 181-high card, (65,185)
    // lies below it and (133,90) lies right of its 130 width.
    EXPECT_NE(canvas.pixel(65, 178), Table);
    EXPECT_EQ(canvas.pixel(65, 185), Table);
    EXPECT_EQ(canvas.pixel(133, 90), Table);
    // Drawing the pending set counts it, clears the pending state and replaces all three lists at
    // 130 wide.
    TCardImages::DrawFittedSet();
    EXPECT_EQ(TCardImages::FittedSetsDrawn, drawn + 1);
    EXPECT_FALSE(TCardImages::FittedSetPending());
    EXPECT_EQ(TCardImages::CardImages->Width(), 130);
    EXPECT_EQ(TCardImages::PileImages->Width(), 130);
}

TEST_F(CardImages, FittedSizesAreDrawnAtTheirSizeTimesThePixelRatioAndKept) {
    struct Case {
        QSize size;
        double ratio;
        QSize pixels;
    };
    // The pixel size is the logical size times the ratio, rounded. 130x181 at 1.25 is
    // 162.5x226.25, which gives 163x226, and 50x69 at 2 gives 100x138.
    for (const Case& c : {Case{{100, 139}, 1.0, {100, 139}}, Case{{130, 181}, 1.25, {163, 226}},
                          Case{{50, 69}, 2.0, {100, 138}}}) {
        TCardImages::SetFittedCardSize(c.size, c.ratio);
        ASSERT_EQ(TCardImages::CurrentCardSize, FS_FITTED);
        EXPECT_EQ(TCardImages::CardPixelSize(), c.size);
        for (TImageList* list : {TCardImages::CardImages.get(), TCardImages::BackImages.get(),
                                 TCardImages::PileImages.get()}) {
            ASSERT_NE(list, nullptr);
            const QImage picture = Pixels(*list, 0);
            EXPECT_EQ(picture.size(), c.pixels);
            // Drawn for the size, not stretched: the rounded corner stays
            // clear and the middle of a card or back is solid.
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        }
        // The middle of face 0 must be fully opaque at the new size.
        EXPECT_EQ(qAlpha(Pixels(*TCardImages::CardImages, 0)
                             .pixel(c.pixels.width() / 2, c.pixels.height() / 2)),
                  255);
        // The same size again keeps the set; one set is held at a time.
        const TImageList* faces = TCardImages::CardImages.get();
        // Asking again for the size already drawn keeps the same face list, compared by pointer.
        TCardImages::SetFittedCardSize(c.size, c.ratio);
        EXPECT_EQ(TCardImages::CardImages.get(), faces);
    }
    // Never smaller than small cards; the built-in sizes use the built-in art.
    TCardImages::SetFittedCardSize(QSize(30, 42), 1.0);
    EXPECT_EQ(TCardImages::CurrentCardSize, FS_SMALL);
    TCardImages::SetFittedCardSize(QSize(72, 100), 1.0);
    EXPECT_EQ(TCardImages::CurrentCardSize, FS_LARGE);
    EXPECT_EQ(TCardImages::CardPixelSize(), QSize(72, 100));
}
