// SPDX-License-Identifier: GPL-3.0-or-later
// What every window shares about its placement, its look and its questions:
// a maximised game window stays maximised through an options change, stored
// Left and Top are the frame's position for the launcher and the game
// windows alike, a game window keeps the look it read until its options
// close, every question has the same caption and default button, and a web
// address that cannot be opened is told with the address.  The
// UnderAWindowManager tests run on X with openbox (wm_test.sh) and are
// skipped anywhere else.
#include "ui/application.h"
#include "ui/colorvalue.h"
#include "tests/gui/gamewindowtesting.h"
#include "shell/pokermain.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "tests/gui/shelltesting.h"
#include "shell/statsdialog.h"
#include "ui/windowplacement.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TWindowPlacement Stored(const std::string& section) {
    return {ReadIniInteger(section, "Left", -1), ReadIniInteger(section, "Top", -1),
            ReadIniInteger(section, "Width", -1), ReadIniInteger(section, "Height", -1),
            ReadIniInteger(section, "State", -1)};
}

void ExpectPlacement(const TWindowPlacement& actual, const TWindowPlacement& expected) {
    EXPECT_EQ(actual.Left, expected.Left);
    EXPECT_EQ(actual.Top, expected.Top);
    EXPECT_EQ(actual.Width, expected.Width);
    EXPECT_EQ(actual.Height, expected.Height);
    EXPECT_EQ(actual.State, expected.State);
}

class GameWindowPlacement : public TGameWindowTest<TPokerSquaresForm> {};

TEST_F(GameWindowPlacement, MaximisedWindowStaysSoThroughAnOptionsChangeAndKeepsItsNormalBounds) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    WriteIniInteger("Poker Squares", "State", 2);
    Open(1);
    ASSERT_TRUE(form->isMaximized());
    const QRect maximised = form->geometry();
    // A change of card size and background, as the options window makes it.
    host.changeOptions = [] {
        WriteIniInteger("Options", "CardSize", 0);
        WriteIniInteger("Options", "BackgroundType", 1);
        return true;
    };
    form->btnOptionsClick();
    QTest::qWait(50);
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->geometry(), maximised);
    EXPECT_EQ(form->CardPileView[0]->size(), QSize(45, 63)); // laid out again all the same
    EXPECT_TRUE(form->close());
    ExpectPlacement(Stored("Poker Squares"), {30, 40, 700, 560, 2});
}

// Left and Top name the frame's position in both kinds of window, so the
// same numbers put them in the same place (the test platform draws a frame
// around each window).
TEST_F(GameWindowPlacement, LeftAndTopAreTheFramePositionForTheGameWindowAndTheLauncher) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    Open(1);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(form->size(), QSize(700, 560));
    form->move(50, 60); // moves the frame
    const QPoint client = form->geometry().topLeft();
    EXPECT_TRUE(form->close());
    ExpectPlacement(Stored("Poker Squares"), {50, 60, 700, 560, 0});

    PlaceWindow("Main", 30, 40, 600, 450);
    SetApplicationTitle(QStringLiteral("Tressalo"));
    {
        TPokerMainForm launcher(StoreFile());
        launcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
        EXPECT_EQ(launcher.frameGeometry().topLeft(), QPoint(30, 40));
        EXPECT_NE(launcher.geometry().topLeft(), QPoint(30, 40)) << "no frame to tell them apart";
        EXPECT_EQ(client - QPoint(20, 20), launcher.geometry().topLeft());
        launcher.move(50, 60);
        launcher.close();
    }
    InitGameData(StoreFile());
    ExpectPlacement(Stored("Main"), {50, 60, 600, 450, 0});
}

// A window that was maximised all along keeps the normal bounds it was
// placed with; one restored and moved keeps where it was moved to.
TEST_F(GameWindowPlacement, MaximisedWindowStoresTheNormalBoundsItLastHad) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    WriteIniInteger("Poker Squares", "State", 2);
    Open(1);
    ASSERT_TRUE(form->isMaximized());
    ExpectPlacement(WindowPlacementOf(form.get()), {30, 40, 700, 560, 2});
    form->showNormal();
    QTest::qWait(20);
    form->move(70, 80);
    form->resize(720, 570);
    form->showMaximized();
    QTest::qWait(20);
    ExpectPlacement(WindowPlacementOf(form.get()), {70, 80, 720, 570, 2});
}

class UnderAWindowManager : public TGameWindowTest<TPokerSquaresForm> {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a window manager: tests/gui/wm_test.sh";
        TGameWindowTest::SetUp();
    }
    void TearDown() override {
        if (!IsSkipped())
            TGameWindowTest::TearDown();
    }
};

TEST_F(UnderAWindowManager, MaximisedWindowStaysMaximisedThroughAnOptionsChange) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    WriteIniInteger("Poker Squares", "State", 2);
    Open(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isMaximized() && form->width() > 1000; }));
    QTest::qWait(300);
    const QRect maximised = form->frameGeometry();
    host.changeOptions = [] {
        WriteIniInteger("Options", "CardSize", 0);
        WriteIniInteger("Options", "BackgroundType", 1);
        return true;
    };
    form->btnOptionsClick();
    QTest::qWait(500); // time for the window manager to answer any request
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry(), maximised);
    EXPECT_TRUE(form->close());
    ExpectPlacement(Stored("Poker Squares"), {30, 40, 700, 560, 2});
}

TEST_F(UnderAWindowManager, TheSameLeftAndTopPutTheLauncherAndAGameWindowInTheSamePlace) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    Open(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry().topLeft() == QPoint(30, 40); }))
        << form->frameGeometry().x() << ", " << form->frameGeometry().y();
    EXPECT_GT(form->geometry().top(), 40) << "a title bar above the client area";
    EXPECT_TRUE(form->close());
    ExpectPlacement(Stored("Poker Squares"), {30, 40, 700, 560, 0});

    PlaceWindow("Main", 30, 40, 600, 450);
    SetApplicationTitle(QStringLiteral("Tressalo"));
    {
        TPokerMainForm launcher(StoreFile());
        launcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return launcher.frameGeometry().topLeft() == QPoint(30, 40);
        })) << launcher.frameGeometry().x()
            << ", " << launcher.frameGeometry().y();
        QTest::qWait(200);
        launcher.close();
    }
    InitGameData(StoreFile());
    ExpectPlacement(Stored("Main"), {30, 40, 600, 450, 0});
}

// The table is painted and its cards sized with the settings read when the
// window was shown and each time its options close: a store changed behind
// the window's back leaves the table as it was, never half in the new look,
// until the options close.
class GameWindowLook : public TGameWindowTest<TPokerSquaresForm> {
protected:
    // The strip of table left of the grid, as the window paints it now.
    QImage TableEdge() const {
        return form->grab(Edge).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Filled(int colorValue) {
        QImage edge(Edge.size(), QImage::Format_RGB32);
        edge.fill(ColorFromValue(colorValue));
        return edge;
    }
    static QImage WallpaperEdge() {
        return GameHost().Wallpaper()->toImage().copy(Edge).convertToFormat(QImage::Format_RGB32);
    }
    static constexpr QRect Edge{0, 0, 4, 380};
};

TEST_F(GameWindowLook, KeepsTheLookItReadUntilTheOptionsClose) {
    PlaceWindow("Poker Squares", 30, 40, 700, 560);
    Open(1);
    const QImage colour = Filled(OptionDefaults::BGColor);
    ASSERT_EQ(TableEdge(), colour);
    TCardPileView* cell = form->CardPileView[0];

    WriteIniInteger("Options", "BackgroundType", 1);
    WriteIniInteger("Options", "BGColor", 0x000080);
    WriteIniInteger("Options", "CardSize", 0);
    form->resize(760, 600);
    EXPECT_EQ(TableEdge(), colour);
    EXPECT_EQ(cell->size(), QSize(72, 100));
    EXPECT_EQ(form->minimumHeight(), 558);

    host.changeOptions = [] { return true; }; // closed with the look changed
    form->btnOptionsClick();
    EXPECT_EQ(TableEdge(), WallpaperEdge());
    EXPECT_EQ(cell->BackgroundMode(), FS_BITMAP);
    EXPECT_EQ(cell->size(), QSize(45, 63));
    EXPECT_EQ(form->minimumHeight(), 391);

    // The colour is read whenever the options close, the look changed or not.
    WriteIniInteger("Options", "BackgroundType", 0);
    EXPECT_EQ(TableEdge(), WallpaperEdge());
    host.changeOptions = [] { return false; };
    form->btnOptionsClick();
    EXPECT_EQ(TableEdge(), Filled(0x000080));
}

// Every question: the application title as caption, Yes and No, No the
// default and the answer to Esc.
class Questions : public TShellTest {};

TEST_F(Questions, EveryQuestionHasTheTitleCaptionAndNoAsItsDefault) {
    OpenStore();
    TStatsDialogForm stats;
    TGameHost plainHost;
    const std::function<void()> asks[] = {
        [] { AskYesNo(nullptr, QStringLiteral("Sure?")); },
        [&] { plainHost.Confirm(nullptr, QStringLiteral("Are you sure?")); },
        [&] { stats.btnClearClick(); },
    };
    for (const auto& ask : asks) {
        QString caption;
        bool noIsDefault = false, noOnEscape = false;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            caption = box->windowTitle();
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            noOnEscape = box->escapeButton() == box->button(QMessageBox::No);
            EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
            box->button(QMessageBox::No)->click();
        });
        ask();
        EXPECT_EQ(caption, QStringLiteral("Tressalo"));
        EXPECT_TRUE(noIsDefault);
        EXPECT_TRUE(noOnEscape);
    }
}

TEST_F(Questions, AWebAddressThatCannotBeOpenedIsToldWithTheAddress) {
    SetUrlOpener([](const QUrl&) { return false; });
    QString text;
    bool selectable = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
        box->button(QMessageBox::Ok)->click();
    });
    OpenWebSite(nullptr);
    SetUrlOpener(nullptr);
    EXPECT_TRUE(text.contains(QLatin1String(MakersWebAddress))) << text.toStdString();
    EXPECT_TRUE(selectable);
}

} // namespace
