// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen Qt scales by 1.25: the display report gives the screen's own pixels
// and density, stored placements are screen pixels, and cards are drawn
// pixel for pixel, with no seam at the edge of a view.
#include "shell/aboutbox.h"
#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "ui/screenmetrics.h"
#include "ui/windowplacement.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

// Qt reads the scale when the application starts, after this.
const bool scaled = qputenv("QT_SCALE_FACTOR", "1.25");

class ScaledScreen : public TGameWindowTest<TPokerSquaresForm> {
protected:
    void SetUp() override {
        ASSERT_TRUE(scaled);
        ASSERT_EQ(qApp->devicePixelRatio(), 1.25);
        TGameWindowTest::SetUp();
        TTableLayout::SetDensityForTesting(0);
    }
};

TEST_F(ScaledScreen, DisplayReportGivesTheScreensOwnPixelsAndDensity) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->size() * 1.25;
    const TScreenMetrics metrics = CurrentScreenMetrics();
    EXPECT_EQ(QSize(metrics.Width, metrics.Height), pixels);
    EXPECT_EQ(metrics.DotsPerInch, std::lround(screen->logicalDotsPerInch() * 1.25));
    // Qt counts 96 of its units to the inch, each 1.25 pixels: 120 dots per
    // inch, the "Large" class.
    EXPECT_EQ(metrics.DotsPerInch, 120);
    SetDisplayInfo({metrics.Width, metrics.Height, metrics.BitsPerPixel, metrics.Planes});
    const QString report = TAboutBoxForm::DisplayReport();
    EXPECT_TRUE(report.contains(
        QStringLiteral(" Screen Resolution: %1 x %2\n").arg(pixels.width()).arg(pixels.height())))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral(" Font Size: Large")));
}

// Stored values are screen pixels: the window opens at a quarter fewer of
// Qt's units and writes back what it read (a placement that fits the screen,
// which is 800 x 600 pixels here).
TEST_F(ScaledScreen, StoredPlacementIsInScreenPixelsBothWays) {
    WriteIniInteger("Options", "CardSize", 0);
    PlaceWindow("Poker Squares", 40, 50, 720, 500);
    Open(1);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(32, 40));
    EXPECT_EQ(form->size(), QSize(576, 400));
    EXPECT_EQ(ScreenScale(form.get()), 1.25);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Left", -1), 40);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Top", -1), 50);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Width", -1), 720);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Height", -1), 500);
}

// Qt's scaling enlarges everything already, so the layouts go by 96 dots per
// inch: the smallest Poker Squares window is the 96-dpi one.
TEST_F(ScaledScreen, LayoutsGoByTheNinetySixDpiRules) {
    PlaceWindow("Poker Squares", 0, 0, 700, 560);
    Open(1);
    EXPECT_TRUE(form->Table().At96Dpi());
    EXPECT_EQ(form->minimumHeight(), 558);
}

// A card drawn by a view lands on the screen pixel for pixel: what the view
// shows is the picture drawn for 1.25 over the table, and every pixel of a
// small empty framed view, the last column included, is painted.
TEST_F(ScaledScreen, CardsAreDrawnPixelForPixelAndViewsHaveNoSeam) {
    TCardImages::PixelRatioSetting = 0;
    for (const _CardSize size : {FS_LARGE, FS_SMALL}) {
        SCOPED_TRACE(size == FS_SMALL ? "small" : "large");
        TCardImages::SetCardSize(size);
        TCardImages::FreeCardBitmaps();
        TCardImages::LoadPileBitmaps();
        QWidget table;
        table.resize(200, 200);
        TCardPileView view(&table);
        view.move(13, 7);
        view.SetColor(QColor(0, 128, 0));
        TCard card(FS_HEARTS, FS_QUEEN, 1);
        view.Pile.AddCard(&card);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

        const QImage art = TCardImages::LoadResourceImage(QStringLiteral("%1FSCARD%2")
                                                              .arg(size == FS_SMALL ? "s" : "")
                                                              .arg(100 + card.Number),
                                                          1.25)
                               .convertToFormat(QImage::Format_RGB32);
        const QSize pixels = TCardImages::CardPixelSize(size) * 1.25;
        ASSERT_EQ(art.size(), pixels);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), pixels);
        int differing = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb expected =
                    art.pixel(x, y) == 0xFFFF00FFu ? qRgb(0, 128, 0) : art.pixel(x, y);
                differing += shown.pixel(x, y) != expected;
            }
        EXPECT_EQ(differing, 0);

        view.Pile.Empty(false);
        view.SetIsBordered(true);
        view.SetState(FS_BLANK);
        const QImage empty = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int right = empty.width() - 1;
        for (int y = 2; y < empty.height() - 2; ++y)
            EXPECT_EQ(empty.pixel(right, y), qRgb(128, 128, 128)) << "row " << y;
    }
    TCardImages::FreeCardBitmaps();
}

// Two views side by side leave no seam between them wherever they stand:
// on a scaled screen a view's edges fall between pixels, and the pixels of
// its last column must still be painted.
TEST_F(ScaledScreen, ViewsSideBySideLeaveNoSeamAtAnyPlaceOrWidth) {
    const QRgb green = qRgb(0, 128, 0);
    for (int left = 0; left < 4; ++left)
        for (int width = 45; width < 49; ++width) {
            SCOPED_TRACE(std::to_string(left) + " + " + std::to_string(width));
            QWidget table;
            table.resize(140, 80);
            TCardPileView first(&table), second(&table);
            first.setGeometry(left, 5, width, 60);
            second.setGeometry(left + width, 5, width, 60);
            first.SetColor(QColor(green));
            second.SetColor(QColor(green));
            const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int y = 35 * 5 / 4;
            int from = 0, to = shown.width() - 1;
            while (from < to && shown.pixel(from, y) != green)
                ++from;
            while (to > from && shown.pixel(to, y) != green)
                --to;
            int gaps = 0;
            for (int x = from; x <= to; ++x)
                gaps += shown.pixel(x, y) != green;
            EXPECT_EQ(gaps, 0);
            EXPECT_GE(to - from + 1, 2 * width * 5 / 4 - 1);
        }
}

} // namespace
