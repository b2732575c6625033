// Stored placements the screen cannot hold: the launcher and a game window
// open fitted to the screen's available area, whatever the file says.
#include "gamedata.h"
#include "pokermain.h"
#include "pokersquaresform.h"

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
    TPokerSquaresForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(Screen().contains(form.geometry())) << form.geometry().x();
    // Centred as a frame: the client may sit a frame's width off the middle.
    EXPECT_LE((form.geometry().center() - Screen().center()).manhattanLength(), 8);
    form.close();
}

} // namespace
