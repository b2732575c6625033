// SPDX-License-Identifier: GPL-3.0-or-later
// Stored placements the screen cannot hold: the launcher and a game window
// open fitted to the screen's available area, whatever the file says.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "ui/windowplacement.h"
#include "shell/pokermain.h"
#include "games/pokersquares/window/pokersquaresform.h"

#include <climits>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class StoredPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SetDisplayInfo({1024, 768, 16, 1});
    }
    void TearDown() override { CloseGameData(); }
    std::filesystem::path StoreFile() const {
        return std::filesystem::path(folder_.path().toStdString()) / "Tressalo.INI";
    }
    void Store(const std::string& section, int left, int top, int width, int height, int state) {
        InitGameData(StoreFile());
        SaveWindowPlacement(section, {left, top, width, height, state});
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private:
    QTemporaryDir folder_;
};

TEST_F(StoredPlacement, LauncherOffScreenOrHugeOpensOnTheScreen) {
    Store("Main", 5000, 5000, 600, 450, 0);
    CloseGameData();
    {
        TPokerMainForm form(StoreFile());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(Screen().contains(form.geometry())) << form.geometry().x();
        EXPECT_EQ(form.size(), QSize(600, 450));
        form.close();
    }
    Store("Main", 0, 0, 2147483647, 2147483647, 2);
    CloseGameData();
    TPokerMainForm form(StoreFile());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LE(form.normalGeometry().width(), Screen().width());
    EXPECT_LE(form.normalGeometry().height(), Screen().height());
    form.close();
    InitGameData(StoreFile());
    EXPECT_LE(ReadIniInteger("Main", "Width", 0), Screen().width()); // what is written back
}

TEST_F(StoredPlacement, GameWindowOffScreenIsCentred) {
    Store("Poker Squares", 5000, 5000, 700, 560, 0);
    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(Screen().contains(form.geometry())) << form.geometry().x();
    // Centred as a frame: the client may sit a frame's width off the middle.
    EXPECT_LE((form.geometry().center() - Screen().center()).manhattanLength(), 8);
    form.close();
}

// A hand-edited size of 0 or less opens the window at its base size, centred,
// and what is written back is a sound placement.
TEST_F(StoredPlacement, GameWindowWithNoSizeOpensAtItsBaseSizeCentred) {
    // Centred on the display the store is told of, as in the program.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    SetDisplayInfo({screen.width(), screen.height(), 16, 1});
    Store("Poker Squares", 900, 700, 0, -5, 0);
    {
        TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const TSize base = form.Table().BaseWindowSize();
        EXPECT_EQ(form.size(), QSize(base.Width, base.Height).expandedTo(form.minimumSize()));
        EXPECT_TRUE(Screen().contains(form.geometry())) << form.geometry().x();
        EXPECT_LE((form.geometry().center() - Screen().center()).manhattanLength(), 8);
        form.close();
    }
    EXPECT_GT(ReadIniInteger("Poker Squares", "Width", 0), 0);
    EXPECT_GT(ReadIniInteger("Poker Squares", "Height", 0), 0);
}

// A window closed minimised comes back normal at its bounds: neither the
// launcher nor a game window ever starts minimised.
TEST_F(StoredPlacement, NoWindowStartsMinimised) {
    Store("Main", 10, 20, 600, 450, 1);
    CloseGameData();
    {
        TPokerMainForm launcher(StoreFile());
        launcher.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
        EXPECT_FALSE(launcher.isMinimized());
        EXPECT_EQ(launcher.size(), QSize(600, 450));
        launcher.close();
    }
    Store("Poker Squares", 10, 20, 700, 560, 1);
    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(form.size(), QSize(700, 560));
    form.close();
}

} // namespace

TEST(WindowPlacementFit, PlacementsFitA1024By768Screen) {
    const TScreenArea screen{0, 0, 1024, 768};
    struct Case {
        TWindowPlacement stored, fitted;
    };
    const Case cases[] = {
        {{10, 20, 600, 450, 0}, {10, 20, 600, 450, 0}},       // fits: kept
        {{5000, 5000, 600, 450, 0}, {212, 159, 600, 450, 0}}, // on no screen: centred
        {{900, 700, 600, 450, 0}, {424, 318, 600, 450, 0}},   // partly off: moved in
        {{-100, -50, 600, 450, 1}, {0, 0, 600, 450, 1}},      // state kept
        {{0, 0, INT_MAX, INT_MAX, 2}, {0, 0, 1024, 768, 2}},  // never larger
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0}, {0, 0, 1024, 768, 0}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0}, {0, 0, 1024, 768, 0}},
        {{100, 100, -5, 0, 0}, {511, 383, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const TWindowPlacement fitted = FitPlacementToScreen(c.stored, screen);
        EXPECT_EQ(
            std::vector<int>({fitted.Left, fitted.Top, fitted.Width, fitted.Height, fitted.State}),
            std::vector<int>(
                {c.fitted.Left, c.fitted.Top, c.fitted.Width, c.fitted.Height, c.fitted.State}))
            << c.stored.Left << "," << c.stored.Top << " " << c.stored.Width << "x"
            << c.stored.Height;
    }
    // A screen whose usable area starts right of a panel.
    const TWindowPlacement besidePanel =
        FitPlacementToScreen({0, 0, 600, 450, 0}, TScreenArea{64, 0, 960, 740});
    EXPECT_EQ(besidePanel.Left, 64);
    EXPECT_EQ(besidePanel.Top, 0);
}
