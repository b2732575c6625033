// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"
#include "shell/fittedtextlabel.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/selecthand.h"
#include "shell/pokermain.h"
#include "resources/programresources.h"
#include "shell/sharedforms.h"
#include "tests/gui/shelltesting.h"
#include "shell/statsdialog.h"
#include "shell/wallpaper.h"
#include "shell/shellgamehost.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "ui/picturefile.h"

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

class Launcher : public TShellTest {
protected:
    void TearDown() override { TShellTest::TearDown(); }
};

// Games played, average score and best score, in that order, as shown text.
QStringList Statistics(const TPokerMainForm& form) {
    return {form.lblNumGames->text(), form.lblAvgScore->text(), form.lblBestScore->text()};
}

TEST_F(Launcher, FirstStartOpensMaximisedWithPokerSquaresSelected) {
    TPokerMainForm form(StoreFile());
    form.show();
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tressalo"));
    ASSERT_EQ(form.lstGames->count(), GameCount());
    for (int g = 0; g < GameCount(); ++g)
        EXPECT_EQ(form.lstGames->item(g)->text(),
                  QString::fromStdString(GameInfo(g).Name()));
    EXPECT_EQ(form.lstGames->currentRow(), 0);
    EXPECT_EQ(form.lblGameName->text(), QStringLiteral("Poker Squares"));
    EXPECT_TRUE(form.lblGameDescription->text().startsWith("Deal cards from the deck one by one"));
    // The screenshot is only drawn after events run, then it is 187 x 143.
    EXPECT_TRUE(form.imgScreenShot->pixmap().isNull()); // drawn just after the first paint
    QCoreApplication::processEvents();
    EXPECT_EQ(form.imgScreenShot->pixmap().size(), QSize(187, 143));
    EXPECT_EQ(Statistics(form), (QStringList{"0", "0", "0"}));
    // The first-run defaults are in the store.
    EXPECT_EQ(ReadIniInteger("Options", "ImageNum", -1), 5);
    form.close();
}

TEST_F(Launcher, EveryGameHasItsPictureDescriptionAndStatistics) {
    OpenStore();
    // The values are written, then the store is closed so the form reads them itself; 1001 points
    // over 4 games gives an average of 250 (250.25 truncated).
    WriteIniInteger("Poker Holdem", "Games", 4);
    WriteIniInteger("Poker Holdem", "Score", 1001);
    WriteIniInteger("Poker Holdem", "Best", 400);
    CloseGameData();
    TPokerMainForm form(StoreFile());
    QCoreApplication::processEvents(); // the first picture
    for (const TGameInfo& game : GameCatalogue()) {
        form.lstGames->setCurrentRow(game.Traits.Index);
        // The Poker Yacht screenshot is 166 wide instead of 187.
        const bool yacht = game.Name() == "Poker Yacht"; // its window is narrower
        EXPECT_EQ(form.imgScreenShot->pixmap().size(), yacht ? QSize(166, 143) : QSize(187, 143));
        const QString description = QString::fromUtf8(game.Description);
        EXPECT_FALSE(description.isEmpty());
        EXPECT_LT(description.size(), 200);
        EXPECT_EQ(form.lblGameDescription->text(), description);
    }
    // Row 5 shows the figures written above.
    form.lstGames->setCurrentRow(5);
    EXPECT_EQ(Statistics(form), (QStringList{"4", "250", "400"}));
}

TEST_F(Launcher, StoredNormalPlacementIsRestoredExactlyAndSavedBackOnClose) {
    OpenStore();
    WriteIniInteger("Main", "State", 0);
    WriteIniInteger("Main", "Left", 10);
    WriteIniInteger("Main", "Top", 20);
    WriteIniInteger("Main", "Width", 600);
    WriteIniInteger("Main", "Height", 450);
    // The store is closed first because the form opens it; after the form closes, GameDataOpen is
    // false, so the saved values are read after reopening.
    CloseGameData();
    {
        TPokerMainForm form(StoreFile());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_FALSE(form.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
        EXPECT_EQ(form.pos(), QPoint(10, 20));
        EXPECT_EQ(form.size(), QSize(600, 450));
        // Moving the window makes the saved position differ from the stored one, which proves it
        // is written on close, while the size and normal state come back unchanged.
        form.move(30, 40);
        form.close();
        EXPECT_FALSE(GameDataOpen());
    }
    OpenStore();
    EXPECT_EQ(ReadIniInteger("Main", "Left", -1), 30);
    EXPECT_EQ(ReadIniInteger("Main", "Top", -1), 40);
    EXPECT_EQ(ReadIniInteger("Main", "Width", -1), 600);
    EXPECT_EQ(ReadIniInteger("Main", "Height", -1), 450);
    EXPECT_EQ(ReadIniInteger("Main", "State", -1), 0);
}

TEST_F(Launcher, LayoutCentresTitleAndPanelWithThirdsOfTheFreeHeight) {
    TPokerMainForm form(StoreFile());
    // In every case the panel top is 113 below the title top (133 - 20, 247 - 134, 113 - 0), and
    // the title is 3 or 4 pixels right of the panel; at a height of 299 the title sits at the top.
    const struct {
        QSize Client;
        QPoint Title, Panel;
    } cases[] = {{{517, 360}, {13, 20}, {10, 133}},
                 {{1024, 700}, {267, 134}, {263, 247}},
                 {{600, 299}, {55, 0}, {51, 113}}};
    for (const auto& c : cases) {
        // Client is resized directly and FormResize is called, with no window shown.
        form.Client->resize(c.Client);
        form.FormResize();
        EXPECT_EQ(form.imgTitleBrenvik->pos(), c.Title) << c.Client.height();
        EXPECT_EQ(form.PanelGameSelect->pos(), c.Panel) << c.Client.height();
    }
}

TEST_F(Launcher, SmallestSizeDependsOnDensityAndFrame) {
    // Density and frame both change the smallest size: 548 x 407 at 96 dpi with frame 4, 636 x 444
    // at 120, and 628 x 444 at 144 with frame 0.
    EXPECT_EQ(TPokerMainForm::MinimumTrackingSize(96, 4), QSize(548, 407));
    EXPECT_EQ(TPokerMainForm::MinimumTrackingSize(120, 4), QSize(636, 444));
    EXPECT_EQ(TPokerMainForm::MinimumTrackingSize(144, 0), QSize(628, 444));
}

TEST_F(Launcher, TileCoversTheScreenFromTheTopLeftCorner) {
    // A 100 x 100 tile marked at its corner covers 1024 x 768 in 11 x 8 tiles.
    QImage tile(100, 100, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    QPixmap screen(1024, 768);
    screen.fill(Qt::white);
    // Tiles repeat from 0,0: 1024 / 100 rounded up is 11 columns and 768 / 100 is 8 rows, partial
    // ones included, so 88 red corners appear and no white is left.
    TileImage(screen, tile);
    const QImage result = screen.toImage();
    int corners = 0;
    int white = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = result.pixel(x, y);
            corners += pixel == qRgb(255, 0, 0);
            white += pixel == qRgb(255, 255, 255);
            if (pixel == qRgb(255, 0, 0)) {
                EXPECT_TRUE(x % 100 == 0 && y % 100 == 0);
            }
        }
    EXPECT_EQ(corners, 11 * 8);
    EXPECT_EQ(white, 0);
    TileImage(screen, QImage()); // an empty tile draws nothing and returns
}

TEST_F(Launcher, RebuildWallpaperFollowsTheStore) {
    OpenStore();
    // Each case starts from a fresh 1024 x 768 bitmap, so nothing carries over from the previous
    // case.
    CreateWallpaperBitmap(QSize(1024, 768));
    const QString garbage = FolderPath() + QStringLiteral("/garbage.bmp");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QImage burlap = WallpaperTile(0);
    const QImage rocks = WallpaperTile(11);
    ASSERT_EQ(burlap.size(), QSize(100, 100));
    // The stored colour is read with its low byte as red: 0x203040 gives red 0x40, green 0x30,
    // blue 0x20.
    WriteIniInteger("Options", "BGColor", 0x203040);
    const QRgb tableColour = qRgb(0x40, 0x30, 0x20);
    // Kind 0 gives the table colour even with an image set; kind 2 falls back to it when the file
    // is missing or not a picture; kind 1 tiles image 11, and 12, 40 or -3 fall back to tile 0.
    const struct {
        int Kind;
        int ImageNum;
        std::string Bitmap;
        const QImage* Expected; // null: the table colour
    } cases[] = {{0, 11, "", nullptr},
                 {2, 0, "/nowhere/gone.bmp", nullptr},
                 {2, 0, garbage.toStdString(), nullptr},
                 {1, 11, "", &rocks},
                 {1, 12, "", &burlap},
                 {1, 40, "", &burlap},
                 {1, -3, "", &burlap}};
    for (const auto& c : cases) {
        CreateWallpaperBitmap(QSize(1024, 768));
        WriteIniInteger("Options", "BackgroundType", c.Kind);
        WriteIniInteger("Options", "ImageNum", c.ImageNum);
        WriteIniString("Options", "Bitmap", c.Bitmap);
        RebuildWallpaper();
        const QImage result = WallpaperBitmap->toImage();
        // Expected pixels are taken modulo the tile size because tiling starts at the corner.
        for (QPoint at : {QPoint(0, 0), QPoint(1000, 700), QPoint(455, 333)}) {
            const QRgb expected = c.Expected ? c.Expected->pixel(at.x() % c.Expected->width(),
                                                                 at.y() % c.Expected->height())
                                             : tableColour;
            EXPECT_EQ(result.pixel(at), expected) << c.Kind << " " << c.ImageNum;
        }
    }
    FreeWallpaperBitmap();
    EXPECT_EQ(WallpaperBitmap, nullptr);
}

// Picture files that cannot be loaded: missing, cut short, or larger than a
// picture may be.  The launcher and a game window show the table colour.
TEST_F(Launcher, APictureThatCannotBeLoadedShowsTheTableColour) {
    const QString missing = FolderPath() + QStringLiteral("/gone.png");
    const QString truncated = FolderPath() + QStringLiteral("/truncated.png");
    const QString huge = FolderPath() + QStringLiteral("/huge.bmp");
    {
        // The noisy content keeps the PNG large enough that cutting it in half truncates the pixel
        // data.
        QImage noise(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png.left(png.size() / 2));
    }
    {
        // The header of a 30000 x 30000 picture (900 million pixels) and a few
        // of its pixels.
        QByteArray bmp(54, '\0');
        const auto put = [&bmp](int at, quint32 value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        bmp[0] = 'B';
        bmp[1] = 'M';
        put(2, 54 + 64, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, 30000, 4);
        put(22, 30000, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bmp + QByteArray(64, '\x7f'));
    }
    // A header claiming a picture this large loads as a null image.
    EXPECT_TRUE(LoadPictureFile(huge).isNull());
    OpenStore();
    WriteIniInteger("Options", "BackgroundType", 2);
    WriteIniInteger("Options", "BGColor", 0x203040);
    CloseGameData();
    const QColor tableColour(0x40, 0x30, 0x20);
    // The table picture is made the size of the display, as the program makes it.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The display size is set so the table picture is made screen-sized.
    SetDisplayInfo({screen.width(), screen.height(), 24, 1});
    TShellGameHost shellHost;
    // A shell host lets the game window open; it is removed again at the end.
    SetGameHost(&shellHost);
    for (const QString& picture : {missing, truncated, huge}) {
        SCOPED_TRACE(picture.toStdString());
        TPokerMainForm launcher(StoreFile());
        WriteIniString("Options", "Bitmap", picture.toStdString());
        launcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
        // The launcher and both edges of the game window must show the table colour for each
        // unloadable picture.
        EXPECT_EQ(launcher.Client->grab().toImage().pixelColor(2, 40), tableColour);
        {
            TPokerSquaresForm game(CatalogueRowOf<TPokerSquaresForm>().Traits);
            game.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
            const QImage table = game.grab().toImage();
            EXPECT_EQ(table.pixelColor(2, 2), tableColour);
            EXPECT_EQ(table.pixelColor(2, table.height() - 3), tableColour);
            game.close();
        }
        launcher.close();
    }
    SetGameHost(nullptr);
}

TEST_F(Launcher, HiddenWindowsAreMadeOnFirstUseAndKept) {
    TPokerMainForm form(StoreFile());
    TSharedForms forms;
    form.show();
    // No select-hand dialog exists after the launcher is shown; the first call to
    // SharedSelectHandDialog makes it, and later calls return the same pointer.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TSelectHandForm*>(window), nullptr);
    EXPECT_EQ(StatsDialogForm, nullptr);
    TSelectHandForm* selectHand = SharedSelectHandDialog();
    EXPECT_NE(selectHand, nullptr);
    EXPECT_EQ(SharedSelectHandDialog(), selectHand);
    form.close();
}

TEST_F(Launcher, DescriptionIsSetSmallerOnlyWhenItWouldNotFit) {
    TFittedTextLabel label(nullptr);
    label.resize(153, 93);
    label.setText(QStringLiteral("A short text."));
    // Text that fits keeps the label's own font.
    EXPECT_EQ(label.FittedFont(), label.font());
    // As long as a description can be (199 characters).
    const QString longText =
        QStringLiteral("Several rather lengthy words wrapping onto many lines. ")
            .repeated(4)
            .left(199);
    label.setText(longText);
    const QFont fitted = label.FittedFont();
    EXPECT_LT(QFontInfo(fitted).pixelSize(), QFontInfo(label.font()).pixelSize());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    // The word-wrapped text at width 153 must fit the label's 93-pixel height.
    EXPECT_LE(QFontMetrics(fitted).boundingRect(QRect(0, 0, 153, 10000), flags, longText).height(),
              93);
    // One pixel larger would not have fitted (unless the smallest size was reached).
    if (QFontInfo(fitted).pixelSize() > 8) {
        QFont larger = fitted;
        larger.setPixelSize(QFontInfo(fitted).pixelSize() + 1);
        EXPECT_GT(
            QFontMetrics(larger).boundingRect(QRect(0, 0, 153, 10000), flags, longText).height(),
            93);
    }
}

TEST_F(Launcher, ClearedStatisticsShowAsSoonAsTheStatisticsWindowCloses) {
    TPokerMainForm form(StoreFile());
    TSharedForms forms;
    // One game scoring 30 is recorded and saved; lstGamesClick refreshes the labels to 1, 30, 30.
    RecordGameResult(0, 30);
    SaveGameStats(0);
    form.lstGamesClick();
    EXPECT_EQ(Statistics(form), (QStringList{"1", "30", "30"}));
    // The clearing is confirmed with Yes and the dialog closed with OK; the labels are zero as
    // soon as mnuStatisticsClick returns.
    WhenModal<TStatsDialogForm>([](TStatsDialogForm* stats) {
        AnswerMessageBox(QMessageBox::Yes);
        stats->btnClear->click();
        stats->OKBtn->click();
    });
    form.mnuStatisticsClick();
    EXPECT_EQ(Statistics(form), (QStringList{"0", "0", "0"}));
}

TEST_F(Launcher, PlayOpensTheChosenGameAndComesBackWithItsResult) {
    TPokerMainForm form(StoreFile());
    form.show();
    int opened = -1;
    bool launcherHidden = false;
    WhenModal<TGameForm>([&](TGameForm* game) {
        opened = game->GameIndex();
        launcherHidden = !form.isVisible(); // hidden while the game window is active
        RecordGameResult(opened, 77);
        SaveGameStats(opened);
        game->close();
    });
    // A single click selects item 2 and a double click opens it modally; the callback records 77
    // and closes, and afterwards the launcher is visible again with the new statistics.
    const QPoint item = form.lstGames->visualItemRect(form.lstGames->item(2)).center();
    QTest::mouseClick(form.lstGames->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(form.lstGames->viewport(), Qt::LeftButton, {},
                       form.lstGames->visualItemRect(form.lstGames->item(2)).center());
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(launcherHidden);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Statistics(form), (QStringList{"1", "77", "77"}));
    form.close();
}

TEST_F(Launcher, WebSiteAndRulesGoWhereTheyShould) {
    TPokerMainForm form(StoreFile());
    QUrl opened;
    // The opener records the URL and reports success, so no browser is started; it is reset
    // afterwards.
    SetUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    form.mnuVisitBrenvikOnTheWeb->trigger();
    EXPECT_EQ(opened, QUrl(QStringLiteral("https://tressalo.example.com/")));
    SetUrlOpener(nullptr);
    // F10 exits and F1 opens the contents.
    EXPECT_EQ(form.Exit1->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(form.Contents1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form.mnuVisitBrenvikOnTheWeb->text(), QStringLiteral("Visit Brenvik On The Web"));
}

} // namespace
