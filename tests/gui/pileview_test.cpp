// SPDX-License-Identifier: GPL-3.0-or-later
// The pile view: its picture (read back pixel by pixel against the card
// images' own pixels), its hit test, and drags driven by simulated mouse
// input on a headless window.
#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"
#include "cards/views/dragimage.h"
#include "cards/views/dragsession.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <utility>
#include <memory>
#include <vector>

namespace {

// The table's palette colour, which views without their own colour paint; FrameGrey is the inner
// outline of a frame.
const QColor Felt(34, 139, 34);
const QColor FrameGrey(128, 128, 128);

QImage Rgb(const QImage& image) {
    // Brings grabs and expected pictures to one format so pixel values compare directly.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Grab(QWidget* widget) {
    return Rgb(widget->grab().toImage());
}

// The picture of one card as the image list draws it on a clear canvas.
QImage CardPicture(const TCard& card) {
    // The transparent fill keeps pixels outside the card's shape at alpha 0. OpaqueMismatches
    // skips those pixels, and the frame test uses them to find where the frame shows through.
    QImage image(TCardImages::CardPixelSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter canvas(&image);
    TCardImages::DrawCardOnCanvas(card, {0, 0}, canvas);
    return image;
}

// Pixels of `picture` that are fully opaque and differ from `shown` placed at
// `at`; -1 when the picture does not fit there.
int OpaqueMismatches(const QImage& shown, const QImage& picture, QPoint at) {
    // -1 keeps a picture placed off the image apart from a perfect 0.
    if (!shown.rect().contains(QRect(at, picture.size())))
        return -1;
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Only fully opaque picture pixels count. The shown pixel's alpha is forced to 255 so
            // it compares with an opaque ARGB pixel.
            if (qAlpha(p) == 255 && (shown.pixel(at.x() + x, at.y() + y) | 0xFF000000u) != p)
                ++mismatches;
        }
    return mismatches;
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    // Stops at the first differing pixel and prints both values in hex, so a failure names one
    // place to look.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex
                       << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// The frame drawn independently: black outline (0,0)-(w-2,h-2) under a grey
// outline (1,1)-(w-1,h-1).
QRgb FramePixel(int x, int y, int w, int h, QColor background) {
    // True when (px, py) lies on the one-pixel outline of the rectangle with corners (l, t) and
    // (r, b).
    const auto onOutline = [](int px, int py, int l, int t, int r, int b) {
        return ((px == l || px == r) && py >= t && py <= b) ||
               ((py == t || py == b) && px >= l && px <= r);
    };
    // Grey is tested first because it lies on top. Where the outlines cross, for example (w-2, 1)
    // and (1, h-2), the pixel is grey.
    if (onOutline(x, y, 1, 1, w - 1, h - 1))
        return FrameGrey.rgb();
    if (onOutline(x, y, 0, 0, w - 2, h - 2))
        return QColor(Qt::black).rgb();
    return background.rgb();
}

// An empty framed view is also shaded inside its frame (a translucent grey
// plate) and has a light line inside the dark one, so the place shows on a
// light table, a dark one and the dark lines of a wallpaper.
QImage FramedBackground(QSize size, QColor background, bool empty) {
    // For 90 x 70, the grey lines are x = 1 and 89 and y = 1 and 69. The black lines are x = 0 and
    // 88 and y = 0 and 68, except where grey covers them.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, FramePixel(x, y, size.width(), size.height(), background));
    if (empty) {
        QPainter painter(&image);
        // The shading covers everything inside both outlines, from (2, 2) to (w-3, h-3).
        painter.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), QColor(128, 128, 128, 72));
        const QColor light(255, 255, 255, 208);
        const int w = size.width();
        const int h = size.height();
        // The side lines run from y = 3 to h-4, between the top and bottom lines. No pixel gets
        // the translucent white twice, which would blend it twice.
        painter.fillRect(QRect(2, 2, w - 4, 1), light);
        painter.fillRect(QRect(2, h - 3, w - 4, 1), light);
        painter.fillRect(QRect(2, 3, 1, h - 6), light);
        painter.fillRect(QRect(w - 3, 3, 1, h - 6), light);
    }
    return image;
}

// A felt-green table window holding the views under test; owns the cards.
class PileViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Large cards are 72 x 100 here. The auto-filled Felt palette is what a view with no
        // colour of its own paints.
        TCardImages::SetCardSize(FS_LARGE);
        table = std::make_unique<QWidget>();
        QPalette palette = table->palette();
        palette.setColor(QPalette::Window, Felt);
        table->setPalette(palette);
        table->setAutoFillBackground(true);
        // The window sits at (60, 40) on screen. Test positions are mapped through the table, so
        // the offset cancels out.
        table->setGeometry(60, 40, 640, 420);
    }

    void Show() {
        table->show();
        // Grabs and synthetic mouse input need the window mapped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    }

    TCard* NewCard(int number, bool faceUp = true) {
        cards.push_back(std::make_unique<TCard>(number));
        cards.back()->FaceUp = faceUp;
        return cards.back().get();
    }

    TCardPileView* NewView(QRect bounds, int cardCount = 0, float xOffset = 0.0f,
                           float yOffset = 0.0f) {
        auto* view = new TCardPileView(table.get());
        view->setGeometry(bounds);
        view->SetXOffset(xOffset);
        view->SetYOffset(yOffset);
        for (int i = 0; i < cardCount; ++i)
            view->Pile.AddCard(NewCard((i * 3 + 1) % DeckSize));
        return view;
    }

    QPoint InTable(QWidget* widget, QPoint local) const {
        return widget->mapTo(table.get(), local);
    }
    void Press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
        // Input goes to the table's window at the point mapped into table coordinates, so it
        // reaches whatever widget lies under that point.
        QTest::mousePress(table->windowHandle(), button, {}, InTable(widget, local));
    }
    void Move(QWidget* widget, QPoint local) {
        QTest::mouseMove(table->windowHandle(), InTable(widget, local));
    }
    // (-30, 60) lies left of the table window.
    void MoveOutside() { QTest::mouseMove(table->windowHandle(), {-30, 60}); }
    void Release(QWidget* widget, QPoint local) {
        QTest::mouseRelease(table->windowHandle(), Qt::LeftButton, {}, InTable(widget, local));
    }

    std::vector<std::unique_ptr<TCard>> cards; // outlive the views
    std::unique_ptr<QWidget> table;
};

// ---- Painting ----

TEST_F(PileViewTest, FramePixelsAndColourFollowingTheParent) {
    // With no colour set, the view takes the parent's Felt. The empty framed view must match
    // FramedBackground exactly, shading and light lines included.
    TCardPileView* view = NewView({10, 10, 90, 70});
    view->SetIsBordered(true);
    Show();
    EXPECT_EQ(view->Color(), Felt);
    EXPECT_TRUE(SameImage(Grab(view), FramedBackground({90, 70}, Felt, true)));

    const QColor own(200, 30, 40);
    // Given its own colour and no frame, the view is a flat fill of that colour.
    view->SetColor(own);
    view->SetIsBordered(false);
    QImage plain(90, 70, QImage::Format_RGB32);
    plain.fill(own);
    EXPECT_TRUE(SameImage(Grab(view), plain));
}

// A card's corner is its index times the offsets, truncated. For example, 24 * 8 = 192; 3 * 2.5 =
// 7.5 becomes 7; 3 * 0.3 = 0.9 becomes 0.
TEST_F(PileViewTest, FanPositionsTruncateTowardZero) {
    struct Case {
        float xOffset, yOffset;
        int count;
        QPoint top;
    };
    const Case cases[] = {
        {8.0f, 0.0f, 25, {192, 0}}, {4.0f, 0.0f, 4, {12, 0}}, {2.5f, 0.0f, 4, {7, 0}},
        {0.0f, 2.5f, 4, {0, 7}},    {2.5f, 4.0f, 4, {7, 12}}, {0.3f, 0.0f, 4, {0, 0}},
    };
    Show();
    for (const Case& c : cases) {
        TCardPileView* view = NewView({0, 0, 300, 160}, c.count, c.xOffset, c.yOffset);
        const QImage shown = Grab(view);
        const QImage top = CardPicture(*view->Pile.Cards.back());
        SCOPED_TRACE(testing::Message() << "offsets " << c.xOffset << ", " << c.yOffset);
        EXPECT_EQ(view->CardPosition(c.count - 1), c.top);
        // An exact match at the corner and none one pixel right or down pin the position to the
        // pixel.
        EXPECT_EQ(OpaqueMismatches(shown, top, c.top), 0);
        // One pixel off in either direction the top card no longer matches.
        EXPECT_NE(OpaqueMismatches(shown, top, c.top + QPoint(1, 0)), 0);
        EXPECT_NE(OpaqueMismatches(shown, top, c.top + QPoint(0, 1)), 0);
        // Each case's view is deleted before the next is made at the same spot.
        delete view;
    }
}

// 24 * 8 + 72 = 264. Column 263 is the top card's last column, and from 264 on only felt may show.
TEST_F(PileViewTest, TwentyFiveCardFanEndsAt264) {
    TCardPileView* view = NewView({0, 0, 300, 100}, 25, 8.0f);
    Show();
    const QImage shown = Grab(view);
    const QImage top = CardPicture(*view->Pile.Cards.back());
    for (int y = 0; y < 100; ++y) {
        const QRgb last = top.pixel(71, y);
        // Transparent pixels at the card's corners show the table behind and are not compared.
        if (qAlpha(last) == 255) {
            EXPECT_EQ(shown.pixel(263, y), last) << "row " << y;
        }
        for (int x = 264; x < 300; ++x)
            ASSERT_EQ(shown.pixel(x, y), Felt.rgb()) << "at " << x << ", " << y;
    }
}

// A card filling a bordered view. Where the card is opaque the view shows the card, and where it
// is fully transparent it shows the unshaded frame; semi-transparent pixels are skipped.
// frameShowing counts frame pixels that differ from felt, so some of the frame must show.
TEST_F(PileViewTest, CardAsLargeAsTheViewHidesTheFrameButAtItsCorners) {
    TCardPileView* view = NewView({5, 5, 72, 100}, 1);
    view->SetIsBordered(true);
    Show();
    const QImage shown = Grab(view);
    const QImage card = CardPicture(*view->Pile.Cards[0]);
    const QImage frame = FramedBackground({72, 100}, Felt, false);
    int frameShowing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 72; ++x) {
            const int alpha = qAlpha(card.pixel(x, y));
            if (alpha == 255)
                ASSERT_EQ(shown.pixel(x, y), card.pixel(x, y)) << x << ", " << y;
            else if (alpha == 0) {
                ASSERT_EQ(shown.pixel(x, y), frame.pixel(x, y)) << x << ", " << y;
                frameShowing += frame.pixel(x, y) != Felt.rgb();
            }
        }
    EXPECT_GT(frameShowing, 0) << "the rounded corners let the frame through";
}

TEST_F(PileViewTest, EmptyViewShowsTheMarkOfItsState) {
    TCardPileView* view = NewView({10, 10, 72, 100});
    view->SetIsBordered(true);
    Show();
    const QImage blank = FramedBackground({72, 100}, Felt, true);
    QImage previous;
    // Each mark is drawn over the empty framed background from pile image state - 1; FS_BLANK
    // draws none. Each state must also look different from the one before.
    for (int state : {FS_BLANK, FS_RECYCLE, FS_EMPTY, FS_LATTICE}) {
        view->SetState(static_cast<_PileBitmap>(state));
        QImage expected = blank;
        if (state != FS_BLANK) {
            QPainter canvas(&expected);
            TCardImages::PileImages->Draw(canvas, {0, 0}, state - 1);
        }
        const QImage shown = Grab(view);
        EXPECT_TRUE(SameImage(shown, expected)) << "state " << state;
        EXPECT_NE(shown, previous) << "state " << state << " looks like the one before";
        previous = shown;
    }
}

TEST_F(PileViewTest, BitmapBackgroundIsTheWallpaperUnderTheViewsBounds) {
    // A wallpaper that ends inside the view: the colour shows beyond it.
    QImage pattern(80, 120, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x * 3 % 256, y * 2 % 256, (x ^ y) & 0xFF));
    const QPixmap wallpaper = QPixmap::fromImage(pattern);
    // View pixel (x, y) shows pattern pixel (37 + x, 53 + y) while that lies inside the 80 x 120
    // pattern. So from column 43 and from row 67 the view shows felt.
    TCardPileView* view = NewView({37, 53, 72, 100});
    view->BackgroundBitmap = &wallpaper;
    Show();
    QImage plain(72, 100, QImage::Format_RGB32);
    plain.fill(Felt);
    EXPECT_TRUE(SameImage(Grab(view), plain)) << "FS_NORMAL ignores the wallpaper";

    // Only the mode switch makes the view use the wallpaper.
    view->SetBackgroundMode(FS_BITMAP);
    QImage expected = plain;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 72; ++x)
            if (pattern.rect().contains(37 + x, 53 + y))
                expected.setPixel(x, y, pattern.pixel(37 + x, 53 + y));
    EXPECT_TRUE(SameImage(Grab(view), expected));

    // With the pointer cleared in FS_BITMAP mode, the view falls back to its colour.
    view->BackgroundBitmap = nullptr;
    EXPECT_TRUE(SameImage(Grab(view), plain)) << "no wallpaper: the colour";
}

// ---- Hit test ----

TEST_F(PileViewTest, HitTestPicksTheUpperCard) {
    // Three cards 72 x 100 stepped by (20, 10): [0,72), [20,92), [40,112).
    TCardPileView* view = NewView({10, 10, 160, 140}, 3, 20.0f, 10.0f);
    Show();
    struct Case {
        QPoint at;
        int card; // -1: none
    };
    // The cases sit on either side of card 2's right edge (x 111 in, 112 out) and bottom edge (y
    // 119 in, 120 out). (30, 5) lies in card 1's columns but above its top at y = 10, so it hits
    // card 0.
    const Case cases[] = {{{5, 5}, 0},     {{25, 15}, 1}, {{45, 25}, 2},  {{111, 50}, 2},
                          {{112, 50}, -1}, {{30, 5}, 0},  {{45, 119}, 2}, {{45, 120}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.at.x() << ", " << c.at.y());
        Press(view, c.at);
        Release(view, c.at);
        if (c.card < 0) {
            EXPECT_EQ(view->SelectedCard, nullptr);
            // On a miss, SelectedRect is card 0's rectangle, so the cards are tried from the top
            // one down.
            EXPECT_EQ(view->SelectedRect, QRect(0, 0, 72, 100)) << "the last rectangle tried";
        } else {
            const QPoint corner(20 * c.card, 10 * c.card);
            EXPECT_EQ(view->SelectedCard, view->Pile.Cards[c.card]);
            EXPECT_EQ(view->SelectedRect, QRect(corner, QSize(72, 100)));
            // GrabOffset is the press relative to the chosen card's corner. For example, (45, 25)
            // on card 2 at (40, 20) gives (5, 5).
            EXPECT_EQ(view->GrabOffset, c.at - corner);
        }
    }
}

// OnMouseDown hears the right press, but the selection from the earlier left press stays.
TEST_F(PileViewTest, EveryPressIsToldButOnlyLeftSelects) {
    TCardPileView* view = NewView({10, 10, 160, 140}, 3, 20.0f);
    Show();
    Press(view, {50, 20});
    Release(view, {50, 20});
    TCard* selected = view->SelectedCard;
    ASSERT_EQ(selected, view->Pile.Cards[2]);
    std::vector<Qt::MouseButton> seen;
    view->OnMouseDown = [&](TCardPileView* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                            int, int) {
        EXPECT_EQ(sender, view);
        seen.push_back(button);
        return false;
    };
    Press(view, {5, 5}, Qt::RightButton);
    QTest::mouseRelease(table->windowHandle(), Qt::RightButton, {}, InTable(view, {5, 5}));
    EXPECT_EQ(view->SelectedCard, selected) << "a right press leaves the selection";
    EXPECT_EQ(seen, std::vector<Qt::MouseButton>{Qt::RightButton});
}

// ---- Drag and drop ----

struct DragOverRecord {
    QWidget* sender;
    TDragState state;
    // The pointer in the receiver's coordinates; screen holds TDragSession::CursorPos() at the
    // time of the call.
    QPoint at;
    QPoint screen;
};

// A deck and two cells in the manner of the games: the deck lets its top card
// go, an enabled cell accepts it and names itself the drop target, leaving a
// cell outside the window or crossing the bare table clears the target.
class DragTest : public PileViewTest {
protected:
    void SetUp() override {
        PileViewTest::SetUp();
        // Wide enough for 25 cards stepped 8; the deck stays empty until Deal.
        deck = NewView({10, 10, 264, 100}, 0, 8.0f);
        deck->SetAllowDrag(true);
        deck->SetState(FS_EMPTY);
        deck->OnMouseDown = [this](TCardPileView* sender, Qt::MouseButton button,
                                   Qt::KeyboardModifiers, int, int) {
            // A drag starts only for a left press on a selected card. Unless liftAnyCard is set,
            // that card must be the one CardAt(9999) returns, which the top-card tests expect to
            // be the top card.
            return button == Qt::LeftButton && sender->SelectedCard &&
                   (liftAnyCard || sender->SelectedCard == sender->Pile.CardAt(9999));
        };
        // A cancelled drag clears the window's chosen target, so the end that follows finds none.
        deck->OnCancelDrag = [this](TCardPileView*) { dropTarget = nullptr; };
        deck->OnStartDrag = [this](TCardPileView* sender) {
            // The cards lifted are already left out of the picture here, so this records how many
            // still show.
            countAtStart = sender->ShownCount();
        };
        // The window's part: the drop named a target, so the game moves the
        // dragged cards there.  The view itself has moved nothing.
        deck->OnEndDrag = [this](TCardPileView* sender, QWidget* target, int, int) {
            // Its own place is no target.
            TCardPileView* to = std::exchange(dropTarget, nullptr);
            if (to == sender)
                to = nullptr;
            // Recorded before anything moves, so pileAtEnd is the pile as the view left it.
            ends.push_back({target, to, sender->Pile.Cards});
            if (to != nullptr) {
                // The DragPile cards move in their order, so a lifted run keeps its order on the
                // target.
                for (TCard* card : sender->DragPile.Cards) {
                    sender->Pile.RemoveCard(card);
                    to->Pile.AddCard(card);
                }
                sender->update();
                to->update();
            }
        };
        cellA = NewView({10, 150, 72, 100});
        cellB = NewView({120, 150, 72, 100});
        for (TCardPileView* cell : {cellA, cellB}) {
            cell->SetIsBordered(true);
            cell->OnDragOver = [this](QWidget* sender, TCardPileView*, int x, int y,
                                      TDragState state, bool& accept) {
                // Every call is logged with the cursor. A cell accepts only when enabled. A leave
                // with the cursor not strictly inside the window frame clears the target, while a
                // leave onto another part of the window keeps it.
                log.push_back({sender, state, {x, y}, TDragSession::CursorPos()});
                auto* target = static_cast<TCardPileView*>(sender);
                accept = target->isEnabled();
                dropTarget = accept ? target : nullptr;
                if (state == dsDragLeave &&
                    !TDragSession::StrictlyInside(table->frameGeometry(),
                                                  TDragSession::CursorPos())) {
                    dropTarget = nullptr;
                    accept = false;
                }
            };
        }
        // Shows the drag image but has no drag-over handler of its own.
        label = new QWidget(table.get());
        label->setGeometry(240, 150, 120, 30);
        TDragSession::SetShowsDragImage(label, true);
        // The bare table refuses and clears the target, so crossing it between cells ends with no
        // target.
        TDragSession::SetDragOverHandler(table.get(), [this](QWidget* sender, TCardPileView*,
                                                             int x, int y, TDragState state,
                                                             bool& accept) {
            log.push_back({sender, state, {x, y}, TDragSession::CursorPos()});
            accept = false;
            dropTarget = nullptr;
        });
    }

    void Deal(int count) {
        // Numbers 10, 11 and so on in dealing order; the last card dealt is the top.
        for (int i = 0; i < count; ++i)
            deck->Pile.AddCard(NewCard(10 + i));
    }
    std::vector<TCard*> DeckCards() const { return deck->Pile.Cards; }
    QPoint TopCardCentre() const {
        // The top card's corner plus half of 72 x 100.
        return deck->CardPosition(deck->Pile.GetCardCount() - 1) + QPoint(36, 50);
    }
    std::vector<TDragState> StatesOf(QWidget* sender) const {
        std::vector<TDragState> states;
        for (const auto& r : log)
            if (r.sender == sender)
                states.push_back(r.state);
        return states;
    }

    TCardPileView* deck = nullptr;
    // The window's choice of target for the dragged cards.
    QPointer<TCardPileView> dropTarget;
    TCardPileView* cellA = nullptr;
    TCardPileView* cellB = nullptr;
    QWidget* label = nullptr; // shows the drag image, takes no part
    bool liftAnyCard = false;
    int countAtStart = -1;
    std::vector<DragOverRecord> log;
    struct End {
        QWidget* target;
        TCardPileView* dropTarget;
        std::vector<TCard*> pileAtEnd; // the source's pile as the view left it
    };
    std::vector<End> ends;
};

TEST_F(DragTest, DeliversTheTopCardToTheNamedTarget) {
    Deal(3);
    const auto before = DeckCards();
    Show();
    // A press on the top card and two moves start the drag and bring it over cellA.
    Press(deck, TopCardCentre());
    Move(cellA, {30, 40});
    Move(cellA, {31, 41});
    ASSERT_NE(deck->ActiveDrag(), nullptr);
    EXPECT_EQ(dropTarget, cellA);
    Release(cellA, {31, 41});
    EXPECT_EQ(deck->ActiveDrag(), nullptr);
    EXPECT_EQ(cellA->Pile.Cards, std::vector<TCard*>{before[2]});
    EXPECT_EQ(deck->Pile.Cards, std::vector<TCard*>(before.begin(), before.begin() + 2));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].target, cellA);
    EXPECT_EQ(ends[0].dropTarget, cellA) << "still set after a delivery";
    EXPECT_EQ(ends[0].pileAtEnd, before) << "the view left the moving to the game";
    EXPECT_EQ(countAtStart, 2) << "the card was lifted out of the picture before OnStartDrag";
    // The picture of the cell now shows the card.
    EXPECT_EQ(OpaqueMismatches(Grab(cellA), CardPicture(*before[2]), {0, 0}), 0);
}

TEST_F(DragTest, LiftsTheSelectedCardAndEveryCardAboveInOrder) {
    liftAnyCard = true;
    Deal(4);
    const auto before = DeckCards();
    Show();
    // Cards 2 and 3 start at x 16 and 24, so x = 12 hits only cards 0 and 1, and the upper one
    // wins. Cards 1 to 3 lift, and one card still shows.
    Press(deck, {8 + 4, 50}); // card 1 shows from x = 8 to 16
    Move(cellA, {30, 40});
    EXPECT_EQ(deck->DragPile.Cards, std::vector<TCard*>(before.begin() + 1, before.end()));
    EXPECT_EQ(deck->Pile.Cards, before) << "only the picture leaves the lifted cards out";
    EXPECT_EQ(deck->ShownCount(), 1);
    Release(cellA, {30, 40});
    EXPECT_EQ(cellA->Pile.Cards, std::vector<TCard*>(before.begin() + 1, before.end()));
    EXPECT_EQ(deck->DragPile.Cards.size(), 3u) << "kept until the next drag";
}

TEST_F(DragTest, CardsGoBackOnTopWithoutATarget) {
    // The source as its own target, the bare table, and outside the window.
    deck->OnDragOver = [this](QWidget* sender, TCardPileView*, int, int, TDragState,
                              bool& accept) {
        accept = true;
        dropTarget = static_cast<TCardPileView*>(sender);
    };
    liftAnyCard = true;
    Deal(3);
    const auto before = DeckCards();
    Show();
    const std::vector<std::function<void()>> releases = {
        [&] {
            Move(deck, {150, 50});
            Release(deck, {150, 50});
        },
        [&] {
            Move(cellA, {30, 30});
            Move(table.get(), {400, 350});
            Release(table.get(), {400, 350});
        },
        [&] {
            Move(cellA, {30, 30});
            MoveOutside();
            QTest::mouseRelease(table->windowHandle(), Qt::LeftButton, {}, {-30, 60});
        },
    };
    for (std::size_t i = 0; i < releases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        ends.clear();
        // Each round starts a fresh drag on card 1; the small move lifts cards 1 and 2, leaving
        // one card shown.
        Press(deck, {12, 50});
        Move(deck, {14, 52});
        EXPECT_EQ(deck->ShownCount(), 1);
        releases[i]();
        EXPECT_EQ(deck->Pile.Cards, before);
        EXPECT_TRUE(cellA->Pile.Cards.empty());
        EXPECT_EQ(dropTarget, nullptr);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].dropTarget, nullptr);
    }
}

// With its only card lifted, the unbordered deck shows just its FS_EMPTY mark on felt.
TEST_F(DragTest, OneCardDeckStaysEmptyDuringTheDrag) {
    Deal(1);
    TCard* card = deck->Pile.Cards[0];
    Show();
    Press(deck, {36, 50});
    Move(table.get(), {400, 350});
    EXPECT_EQ(countAtStart, 0);
    EXPECT_EQ(deck->ShownCount(), 0);
    // The empty deck shows its red cross while the card is away.
    QImage expected(deck->size(), QImage::Format_RGB32);
    expected.fill(Felt);
    {
        QPainter canvas(&expected);
        TCardImages::PileImages->Draw(canvas, {0, 0}, FS_EMPTY - 1);
    }
    EXPECT_TRUE(SameImage(Grab(deck), expected));
    Release(table.get(), {400, 350});
    EXPECT_EQ(deck->Pile.Cards, std::vector<TCard*>{card});
}

TEST_F(DragTest, DragImageHasOneStepPerCardAndKeepsTheGrabPoint) {
    liftAnyCard = true;
    Deal(3);
    const auto before = DeckCards();
    Show();
    const QPoint press(8 + 5, 37); // card 1 at x = 8, grabbed 5 right of its edge
    Press(deck, press);
    Move(cellA, {20, 20});
    const QPixmap& image = deck->GetDragImages();
    // Two lifted cards make the image one 8-pixel step per card plus a card: 88 wide. Card 2 sits
    // at x = 8 and ends at 79, so column 87 is transparent.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(2 * 8 + 72, 100));
    // The press (13, 37) less card 1's corner (8, 0).
    EXPECT_EQ(deck->GrabOffset, QPoint(5, 37));
    EXPECT_EQ(deck->DragHotSpot(), deck->GrabOffset);
    const QImage picture = Rgb(image.toImage());
    EXPECT_EQ(OpaqueMismatches(picture, CardPicture(*before[2]), {8, 0}), 0);
    EXPECT_EQ(qAlpha(image.toImage().pixel(87, 50)), 0) << "transparent beyond the fan";

    // Over a control that shows the picture, its hot spot is under the pointer.
    const TDragImage* shown = deck->ActiveDrag()->Image();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The image's top-left is the pointer less the grab offset, so the grabbed point stays under
    // the pointer.
    EXPECT_EQ(shown->mapToGlobal(QPoint(0, 0)),
              cellA->mapToGlobal(QPoint(20, 20)) - deck->GrabOffset);
    Move(label, {10, 10});
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->mapToGlobal(QPoint(0, 0)),
              label->mapToGlobal(QPoint(10, 10)) - deck->GrabOffset);
    EXPECT_EQ(table->childAt(InTable(label, {10, 10})), label) << "the picture takes no input";
    // Over one that does not, the picture hides.
    TDragSession::SetShowsDragImage(label, false);
    Move(label, {12, 10});
    EXPECT_FALSE(shown->isVisible());
    Release(label, {12, 10});
}

TEST_F(DragTest, DragOverEnterMoveLeaveReachTheControlUnderThePointer) {
    Deal(2);
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {10, 20});
    Move(cellA, {11, 22});
    Move(cellB, {40, 50});
    Release(cellB, {41, 51});
    // The release over cellB also sends it a leave, ending its sequence the same way as cellA's.
    EXPECT_EQ(StatesOf(cellA), (std::vector<TDragState>{dsDragEnter, dsDragMove, dsDragLeave}));
    EXPECT_EQ(StatesOf(cellB), (std::vector<TDragState>{dsDragEnter, dsDragMove, dsDragLeave}));
    // Positions are the pointer in the receiver's coordinates; the leave of A
    // happens with the pointer already over B.
    std::vector<QPoint> atA;
    for (const auto& r : log)
        if (r.sender == cellA)
            atA.push_back(r.at);
    EXPECT_EQ(atA, (std::vector<QPoint>{
                       {10, 20}, {11, 22}, cellA->mapFrom(table.get(), InTable(cellB, {40, 50}))}));
    // The last record is cellB's leave at the release, logged with the release's screen position.
    EXPECT_EQ(log.back().screen, cellB->mapToGlobal(QPoint(41, 51)));
    EXPECT_EQ(cellB->Pile.Cards.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].target, cellB);
}

// Moving from cellA onto the label stays inside the window, so the leave rule keeps cellA as
// target. The release delivers there although the label accepted nothing.
TEST_F(DragTest, ReleaseOverAControlTakingNoPartDeliversToTheLastTarget) {
    Deal(2);
    TCard* top = deck->Pile.Cards[1];
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {30, 30});
    Move(label, {10, 10});
    EXPECT_EQ(dropTarget, cellA) << "left A inside the window";
    Release(label, {10, 10});
    EXPECT_EQ(cellA->Pile.Cards, std::vector<TCard*>{top});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].target, nullptr) << "the label did not accept the drop";
    EXPECT_EQ(ends[0].dropTarget, cellA);
}

// The cursor goes outside the table's frame, so cellA's leave fails StrictlyInside and clears the
// target. The release outside then leaves the deck as it was.
TEST_F(DragTest, LeavingTheWindowClearsTheTargetByTheLeaveRule) {
    Deal(2);
    const auto before = DeckCards();
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {30, 30});
    MoveOutside();
    ASSERT_EQ(StatesOf(cellA).back(), dsDragLeave);
    EXPECT_EQ(log.back().screen, table->mapToGlobal(QPoint(-30, 60)));
    EXPECT_EQ(dropTarget, nullptr);
    QTest::mouseRelease(table->windowHandle(), Qt::LeftButton, {}, {-30, 60});
    EXPECT_EQ(deck->Pile.Cards, before);
}

TEST_F(DragTest, StrictlyInsideExcludesTheEdges) {
    const QRect r(100, 50, 200, 80); // left < x < 300, top < y < 130
    struct Case {
        QPoint p;
        bool inside;
    };
    // x = 100, the left edge, is out, while x = 299, QRect's right(), is in. The same holds for y
    // = 50 and 129.
    for (const Case& c : {Case{{101, 51}, true}, Case{{299, 129}, true}, Case{{100, 60}, false},
                          Case{{300, 60}, false}, Case{{150, 50}, false}, Case{{150, 130}, false}})
        EXPECT_EQ(TDragSession::StrictlyInside(r, c.p), c.inside) << c.p.x() << ", " << c.p.y();
}

// The disabled cellB gets no drag-over. The table gets an enter instead, and its handler clears
// the target, so the release delivers nothing.
TEST_F(DragTest, DisabledControlLeavesTheDragToItsContainer) {
    Deal(2);
    cellB->setEnabled(false);
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {30, 30});
    Move(cellB, {30, 30});
    EXPECT_TRUE(StatesOf(cellB).empty());
    EXPECT_EQ(StatesOf(table.get()), std::vector<TDragState>{dsDragEnter});
    EXPECT_EQ(dropTarget, nullptr) << "the table refuses and clears the target";
    Release(cellB, {30, 30});
    EXPECT_TRUE(cellB->Pile.Cards.empty());
    EXPECT_EQ(deck->Pile.Cards.size(), 2u);
}

TEST_F(DragTest, DelayedDragWaitsForTheDragDistance) {
    // With the drag delayed, a press and a one-pixel move lift the card without starting the drag.
    // That release counts as a click and still ends through OnEndDrag, with nothing moved.
    deck->SetDragDelayed(true);
    int clicks = 0;
    deck->OnClick = [&](TCardPileView*) { ++clicks; };
    Deal(2);
    const auto before = DeckCards();
    Show();
    const QPoint start = TopCardCentre();
    const int distance = QApplication::startDragDistance();
    // The one-pixel move must stay below the distance.
    ASSERT_GT(distance, 1);

    // A short move lifts the card but does not start the drag; releasing
    // there is a click and the card comes back.
    Press(deck, start);
    Move(deck, start + QPoint(1, 0));
    ASSERT_NE(deck->ActiveDrag(), nullptr);
    EXPECT_FALSE(deck->ActiveDrag()->Started());
    EXPECT_FALSE(deck->ActiveDrag()->Image()->isVisible());
    EXPECT_EQ(deck->ShownCount(), 1);
    Release(deck, start + QPoint(1, 0));
    EXPECT_EQ(deck->Pile.Cards, before);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends.size(), 1u);

    // Past the distance it drags as usual.
    Press(deck, start);
    Move(deck, start + QPoint(1, 0));
    Move(cellA, {30, 30});
    EXPECT_TRUE(deck->ActiveDrag()->Started());
    Release(cellA, {30, 30});
    EXPECT_EQ(cellA->Pile.Cards, std::vector<TCard*>{before[1]});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragTest, EscapeCancelsAndTheCardsComeBack) {
    Deal(2);
    const auto before = DeckCards();
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {30, 30});
    ASSERT_EQ(dropTarget, cellA);
    // Escape ends the drag at once: cellA gets a leave, and the end finds no target.
    QTest::keyClick(table->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(deck->ActiveDrag(), nullptr);
    EXPECT_EQ(deck->Pile.Cards, before);
    EXPECT_TRUE(cellA->Pile.Cards.empty());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].dropTarget, nullptr);
    EXPECT_EQ(StatesOf(cellA).back(), dsDragLeave);
    Release(cellA, {30, 30}); // the late release does nothing more
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(deck->Pile.Cards, before);
}

TEST_F(DragTest, ClosingTheWindowMidDragMovesNothing) {
    Deal(2);
    const auto before = DeckCards();
    Show();
    Press(deck, TopCardCentre());
    Move(cellA, {30, 30});
    // Closing the table mid-drag ends the drag and leaves the pile as it was.
    table->close();
    EXPECT_EQ(deck->ActiveDrag(), nullptr);
    EXPECT_EQ(deck->Pile.Cards, before);
}

TEST_F(DragTest, ClicksAndDoubleClicksButNotAfterADrag) {
    int clicks = 0, doubles = 0, deckClicks = 0;
    cellA->OnClick = [&](TCardPileView* sender) {
        EXPECT_EQ(sender, cellA);
        ++clicks;
    };
    cellA->OnDblClick = [&](TCardPileView*) { ++doubles; };
    deck->OnClick = [&](TCardPileView*) { ++deckClicks; };
    Deal(2);
    Show();
    // A press and release on the same cell is one click.
    Press(cellA, {10, 10});
    Release(cellA, {10, 10});
    EXPECT_EQ(clicks, 1);
    Press(cellA, {10, 10});
    Release(cellB, {10, 10}); // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(table->windowHandle(), Qt::LeftButton, {}, InTable(cellA, {20, 20}));
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicks, 2) << "only the first press of a double click clicks";

    Press(deck, TopCardCentre());
    // Without the delay, the two-pixel move starts a drag, and a release after a drag is no click.
    Move(deck, TopCardCentre() + QPoint(2, 0));
    Release(deck, TopCardCentre() + QPoint(2, 0));
    EXPECT_EQ(deckClicks, 0);
    Press(deck, {200, 50}); // beyond the fan: no card, so no drag

    Release(deck, {200, 50});
    EXPECT_EQ(deckClicks, 1);
}

} // namespace
