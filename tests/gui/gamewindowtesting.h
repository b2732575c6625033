// SPDX-License-Identifier: GPL-3.0-or-later
// What the game window tests share besides the helpers of every window test:
// a host that answers the windows' questions and notes what they asked for,
// a store of the test's own in a temporary folder, and mouse helpers.
#pragma once

#include "shell/catalogue.h"
#include "cards/views/cardimages.h"
#include "store/gamedata.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/gamehost.h"
#include "tests/gui/shelltesting.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Answers every Yes/No question from `answers` (Yes once they run out) and
// notes the questions, refused-write reports, help topics and sounds; the options
// window is replaced by `changeOptions`, which returns OptionsAppearanceChanged.
// Installed for its lifetime.
struct TTestGameHost : TGameHost {
    std::deque<bool> answers;
    QStringList questions;
    QStringList errors;
    std::vector<int> helpTopics;
    std::vector<GameSound> sounds;
    std::function<bool()> changeOptions;

    TTestGameHost() { SetGameHost(this); }
    ~TTestGameHost() override { SetGameHost(nullptr); }
    TTestGameHost(const TTestGameHost&) = delete;
    TTestGameHost& operator=(const TTestGameHost&) = delete;

    bool Confirm(QWidget*, const QString& question) override {
        questions << question;
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ReportError(QWidget*, const QString& message) override { errors << message; }
    void ShowHelp(QWidget*, int topic) override { helpTopics.push_back(topic); }
    void PlaySound(GameSound sound) override { sounds.push_back(sound); }
    bool ShowOptions(QWidget*) override { return changeOptions ? changeOptions() : false; }
};

// Every view lies whole inside the window and no two of them meet.
inline void ExpectWholeAndApart(const QWidget* form, const std::vector<QWidget*>& views) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_TRUE(form->rect().contains(views[i]->geometry()))
            << views[i]->objectName().toStdString() << " " << i;
        for (std::size_t j = i + 1; j < views.size(); ++j)
            EXPECT_FALSE(views[i]->geometry().intersects(views[j]->geometry())) << i << " " << j;
    }
}

// A card fitted to a window: never smaller than small cards, in the shape of
// the large ones to the nearest pixel, and the size the card images draw.
inline void ExpectFittedCard(QSize card) {
    EXPECT_GE(card.width(), 45);
    EXPECT_GE(card.height(), 63);
    if (card != QSize(45, 63)) {
        EXPECT_LE(std::abs(card.height() * 72 - card.width() * 100), 36) << card.width();
    }
    EXPECT_EQ(TCardImages::CardPixelSize(), card);
}

// A game window of type TForm over a store of its own (large cards, the
// colour background, Wild scoring), at 96 pixels per inch, placed at 0, 0.
template <typename TForm> class TGameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        InitGameData(StoreFile());
        WriteIniInteger("Options", "CardSize", 1);
        WriteIniInteger("Options", "BackgroundType", 0);
        WriteIniInteger("Options", "ScoreSystem", 2);
        TTableLayout::SetDensityForTesting(96);
    }
    void TearDown() override {
        form.reset();
        TTableLayout::SetDensityForTesting(0);
        std::filesystem::permissions(StoreFile(), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_write);
        CloseGameData();
    }

    std::filesystem::path StoreFile() const {
        return std::filesystem::path(folder_.path().toStdString()) / "Tressalo.INI";
    }
    // Every later write to the store is refused.
    void MakeStoreReadOnly() {
        std::filesystem::permissions(StoreFile(), std::filesystem::perms::owner_read);
    }
    static void PlaceWindow(const std::string& section, int left, int top, int width, int height) {
        WriteIniInteger(section, "State", 0);
        WriteIniInteger(section, "Left", left);
        WriteIniInteger(section, "Top", top);
        WriteIniInteger(section, "Width", width);
        WriteIniInteger(section, "Height", height);
    }
    // Opens the window (which deals at random) and deals hand `hand`.
    void Open(int hand) {
        form = std::make_unique<TForm>(CatalogueRowOf<TForm>().Traits);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->StartNewHand(hand);
    }

    // Opens the game of catalogue row index as the launcher does (in a test
    // of TGameForm) and deals hand.
    void OpenGame(int index, int hand) {
        const TGameInfo& row = GameInfo(index);
        form = row.MakeWindow(row.Traits, nullptr);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->StartNewHand(hand);
    }

    QWindow* Window() const { return form->windowHandle(); }
    QPoint At(QWidget* widget, QPoint local) const { return widget->mapTo(form.get(), local); }
    void Click(QWidget* widget, QPoint local = {20, 20}) {
        QTest::mouseClick(Window(), Qt::LeftButton, {}, At(widget, local));
    }
    void PressAt(QWidget* widget, QPoint local = {20, 20}) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, At(widget, local));
    }
    void MoveTo(QWidget* widget, QPoint local = {20, 20}) {
        QTest::mouseMove(Window(), At(widget, local));
    }
    void ReleaseAt(QWidget* widget, QPoint local = {20, 20}) {
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(widget, local));
    }
    // Drags from one widget's point to another's.
    void Drag(QWidget* from, QPoint fromLocal, QWidget* to, QPoint toLocal = {20, 20}) {
        PressAt(from, fromLocal);
        MoveTo(from, fromLocal + QPoint(8, 8));
        MoveTo(to, toLocal);
        ReleaseAt(to, toLocal);
    }

    TTestGameHost host;
    std::unique_ptr<TForm> form;

private:
    QTemporaryDir folder_;
};
