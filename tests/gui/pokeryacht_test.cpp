// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Yacht window, driven headless by simulated mouse input: the hold
// buttons and Deal, the categories of the score card with their cursors and
// hints, undo keeping the two-draw limit, the layout with both card sizes,
// and the launcher opening it.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/framework/holdhandlayout.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "games/framework/window/selecthand.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture for the Poker Yacht form: before each test, SetUp places the "Poker Yacht" window at 0,0
// with a 610 x 480 size, so every test opens at that placement unless it calls PlaceWindow again
// before Open, as the layout test does.
class PokerYachtWindow : public TGameWindowTest<TPokerYachtForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        PlaceWindow("Poker Yacht", 0, 0, 610, 480);
    }
    // Always opens with the argument 1; right after Open the title reads "Hand Number 1", as the
    // first test checks.
    void Open() { TGameWindowTest::Open(1); }

    // Returns a reference into the form's game, so each read after a click sees the game's current
    // state.
    TPokerYachtGame& Game() { return form->Yacht(); }
    // Hold, Name and Score cast the position or index to std::size_t for the form's arrays; tests
    // pass positions 0 to HandPositions - 1 and indices 0 to CategoryCount - 1.
    QPushButton* Hold(int position) const {
        return form->btnHold[static_cast<std::size_t>(position)];
    }
    QLabel* Name(int index) const { return form->lblHand[static_cast<std::size_t>(index)]; }
    QLabel* Score(int index) const { return form->lblScore[static_cast<std::size_t>(index)]; }
};

TEST_F(PokerYachtWindow, OpensWithTheHandTheScoreCardAndItsOwnToolbar) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Poker Yacht [Hand Number 1]");
    EXPECT_FALSE(form->DeckPileView()->isVisible());
    EXPECT_EQ(form->ScoreModeLabel(), nullptr); // no scoring system here
    const QToolButton* buttons[] = {form->Commands().btnNewHand(), form->Commands().btnUndo(), form->Commands().btnStats(),
                                    form->Commands().btnOptions(), form->Commands().btnExit(), form->Commands().btnHelp()};
    // The six 25-wide buttons step 27 apart, except for a 28 step from 58 to 86; the last one ends
    // at 165, inside the 169-wide toolbar.
    const int lefts[] = {4, 31, 58, 86, 113, 140};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(lefts[i], 4, 25, 25));
    EXPECT_EQ(form->Commands().Toolbar()->geometry(), QRect(8, 8, 169, 33));
    EXPECT_EQ(form->PanelScore()->size(), QSize(185, 429));
    // Rows step 16 pixels from 8, with a 17 step to 89; a 51-pixel gap from 89 to 140 holds the
    // subtotal row at 104 and the bonus row at 120; rows then step 16 to 316, and the total sits
    // at 336.
    const int tops[] = {8,   24,  40,  56,  72,  89,  140, 156, 172,
                        188, 204, 220, 236, 252, 268, 284, 300, 316};
    // Each score label shares its name's top and sits 92 pixels to the right; "-" marks a category
    // not yet used.
    for (int index = 0; index < CategoryCount; ++index) {
        EXPECT_EQ(Name(index)->text().toStdString(),
                  CategoryNames[static_cast<std::size_t>(index)]);
        EXPECT_EQ(Name(index)->geometry().topLeft(), QPoint(4, tops[index]));
        EXPECT_EQ(Score(index)->geometry().topLeft(), QPoint(96, tops[index]));
        EXPECT_EQ(Score(index)->text(), "-");
        EXPECT_EQ(Name(index)->cursor().shape(), Qt::PointingHandCursor);
        // Pointing at a category tells what the hand would score there.
        EXPECT_EQ(Name(index)->toolTip(), QString::number(Game().ScoreCategory(index)));
        EXPECT_EQ(Score(index)->toolTip(), Name(index)->toolTip());
    }
    EXPECT_EQ(form->lbl_SubTotal->y(), 104);
    EXPECT_EQ(form->lbl_Bonus->y(), 120);
    EXPECT_EQ(form->lbl_Total->y(), 336);
    // Before anything is scored, the bonus hint has only its first sentence; the countdown line is
    // added once the subtotal is above 0.
    EXPECT_EQ(form->lblBonus->toolTip(), "Score 177 to earn a bonus of 75 points.");
    for (int position = 0; position < HandPositions; ++position)
        EXPECT_EQ(Hold(position)->text(), "Discard");
    // F1 reaches the host as a single help topic request.
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(host.helpTopics, std::vector<int>{187});
}

TEST_F(PokerYachtWindow, DrawTwiceThenScoreACategoryByClickingIt) {
    Open();
    // A card can be held from its hold button or by clicking the card view itself: position 1 by
    // button and 3 by card give HoldMarks 0,1,0,1,0.
    Click(Hold(1), {10, 10});
    Click(form->CardPileView[3], {20, 20});
    EXPECT_EQ(Game().HoldMarks, (std::array<int, 5>{0, 1, 0, 1, 0}));
    // Deal stays enabled after the first draw and is disabled after the second, so a turn has two
    // draws; draws leave MoveCount at 0.
    Click(form->btnDeal, {40, 30});
    EXPECT_TRUE(form->btnDeal->isEnabled());
    Click(form->btnDeal, {40, 30});
    EXPECT_FALSE(form->btnDeal->isEnabled());
    EXPECT_EQ(Game().DrawCount, 2);
    EXPECT_EQ(Game().MoveCount, 0);

    // Read before the click, because scoring ends the turn: holds go back to "Discard" and Deal is
    // enabled again.
    const int points = Game().ScoreCategory(10);
    Click(Score(10), {10, 5}); // "Straight", by its score label
    EXPECT_EQ(Score(10)->text(), QString::number(points));
    // A used category drops the pointing cursor on both labels and loses its hint.
    EXPECT_EQ(Name(10)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Score(10)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Name(10)->toolTip(), "");
    // The total equals this one score because no other category has been used yet.
    EXPECT_EQ(form->lblTotalScore->text(), QString::number(points));
    EXPECT_TRUE(form->btnDeal->isEnabled());
    EXPECT_EQ(Hold(1)->text(), "Discard");
    EXPECT_EQ(Game().MoveCount, 1);
    // A used category ignores clicks.
    Click(Name(10), {10, 5});
    EXPECT_EQ(Game().MoveCount, 1);

    // The first undo goes back to the state after both draws, with Deal still disabled and the
    // category free again with the same hint. The second undo removes the second draw, so Deal is
    // enabled again and the two-draw limit holds across undo.
    Click(form->Commands().btnUndo(), {12, 12}); // back to the turn that had its two draws
    EXPECT_FALSE(form->btnDeal->isEnabled());
    EXPECT_EQ(Score(10)->text(), "-");
    EXPECT_EQ(Name(10)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Name(10)->toolTip(), QString::number(points));
    Click(form->Commands().btnUndo(), {12, 12}); // the second draw undone: Deal again
    EXPECT_TRUE(form->btnDeal->isEnabled());
}

TEST_F(PokerYachtWindow, TheBonusHintCountsDown) {
    Open();
    // Aces are scored on the opening hand, which may hold none, so the expected hint branches on
    // the score.
    Click(Name(5), {10, 5}); // Aces
    const int aces = Game().Categories[5].Score;
    const QString first = "Score 177 to earn a bonus of 75 points.";
    EXPECT_EQ(form->lblSubTotal->text(), QString::number(aces));
    // For example, if Aces scored 4, the hint would add a line saying 173 points are still needed
    // (177 - 4).
    EXPECT_EQ(form->lblBonus->toolTip(),
              aces == 0
                  ? first
                  : first +
                        QStringLiteral("\nYou still need %1 points to make it!").arg(177 - aces));
    // The caption label carries the same hint as the value label.
    EXPECT_EQ(form->lbl_Bonus->toolTip(), form->lblBonus->toolTip());
}

TEST_F(PokerYachtWindow, AFinishedGameShowsNoHintsAndIsRecordedAsGameSix) {
    QWidget launcher;
    bool finished = false;
    // The callback runs while the window opened by OpenGameWindow is up, and the results are
    // checked after that call returns.
    WhenModal<TPokerYachtForm>([&](TPokerYachtForm* game) {
        // Moves are made through Input() with no draws; scoring each category once, in index
        // order, must end the game.
        for (int index = 0; index < CategoryCount; ++index)
            game->Input().Make(TMove::ScoreCategory(index));
        finished = !game->Yacht().HandInProgress();
        for (int index = 0; index < CategoryCount; ++index) {
            EXPECT_EQ(game->lblHand[static_cast<std::size_t>(index)]->toolTip(), "");
            EXPECT_EQ(game->lblHand[static_cast<std::size_t>(index)]->cursor().shape(),
                      Qt::ArrowCursor);
        }
        EXPECT_FALSE(game->btnDeal->isEnabled());
        // After the game ends, every hold button shows "-" and is disabled.
        for (QPushButton* hold : game->btnHold) {
            EXPECT_EQ(hold->text(), "-");
            EXPECT_FALSE(hold->isEnabled());
        }
        // A finished game closes without asking, which the empty host.questions list confirms.
        game->close(); // finished: no question
    });
    EXPECT_TRUE(OpenGameWindow(CatalogueRowOf<TPokerYachtForm>().Traits.Index, &launcher));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(host.questions.empty());
    // The stored game count for "Poker Yacht" goes from 0 to 1, so the finished game was recorded.
    EXPECT_EQ(ReadIniInteger("Poker Yacht", "Games", 0), 1);
}

TEST_F(PokerYachtWindow, RedealAndSelectHandUseTheCurrentTurnsNumber) {
    Open();
    // Scoring category 0 starts the next turn, whose deal number differs from 1, yet the title
    // keeps the number the window opened with.
    Click(Name(0), {10, 5});
    const int turn = Game().DealNumber();
    ASSERT_NE(turn, 1);
    EXPECT_EQ(form->windowTitle(), "Poker Yacht [Hand Number 1]");
    int preset = -1;
    // The dialog's preset is read, then the dialog is cancelled so the game is unchanged.
    WhenModal<TSelectHandForm>([&](TSelectHandForm* dialog) {
        preset = dialog->EditHandNumber->text().toInt();
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    form->Commands().mnuSelectHand()->trigger();
    EXPECT_EQ(preset, turn);
    // After the redeal, the title shows the current turn's number and MoveCount is back to 0.
    form->Commands().mnuRedealHand()->trigger(); // asks, Yes by default
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Poker Yacht [Hand Number %1]").arg(turn));
    EXPECT_EQ(Game().MoveCount, 0);
}

TEST_F(PokerYachtWindow, FittedCardsTakeTheRoomOfEveryWindowSize) {
    // Card size 2 is the fitted size, which scales the cards with the window.
    WriteIniInteger("Options", "CardSize", 2);
    Open();
    // 464 is the base height of the small-card case in the layout test below.
    EXPECT_EQ(form->minimumHeight(), 464); // that of small cards
    int previous = 0;
    // The sizes ascend, so card width must never shrink; from 598 wide, the large-card base width,
    // cards are at least 72 wide, the large card width.
    for (const QSize client : {QSize(486, 464), QSize(598, 468), QSize(1000, 700), QSize(1280, 994),
                               QSize(1920, 1050)}) {
        SCOPED_TRACE(client.width());
        form->resize(client);
        const QSize card = form->CardPileView[0]->size();
        ExpectFittedCard(card);
        EXPECT_GE(card.width(), previous);
        previous = card.width();
        if (client.width() >= 598) {
            EXPECT_GE(card.width(), 72);
        }
        // Collects every widget that must lie wholly inside the window without overlapping
        // another.
        std::vector<QWidget*> table = {form->btnDeal, form->PanelScore()};
        for (int position = 0; position < HandPositions; ++position) {
            EXPECT_EQ(form->CardPileView[static_cast<std::size_t>(position)]->size(), card);
            table.push_back(form->CardPileView[static_cast<std::size_t>(position)]);
            table.push_back(Hold(position));
        }
        ExpectWholeAndApart(form.get(), table);
        // The score card and Deal grow with the cards.
        const TSize fitted{card.width(), card.height()};
        const TSize panel = ScaledControl({185, 429}, fitted);
        EXPECT_EQ(form->PanelScore()->size(), QSize(panel.Width, panel.Height));
        const TSize deal = ScaledControl({85, 63}, fitted);
        EXPECT_EQ(form->btnDeal->size(), QSize(deal.Width, deal.Height));
        // The table stands in the middle from top to bottom.
        int top = form->height();
        int bottom = 0;
        for (const QWidget* widget : table) {
            top = std::min(top, widget->y());
            bottom = std::max(bottom, widget->geometry().bottom() + 1);
        }
        EXPECT_LE(std::abs(top - (form->height() - bottom)), 1) << top << ", " << bottom;
    }
    // At 1920 x 1050 the cards are more than twice the 72-pixel large width.
    EXPECT_GT(previous, 2 * 72);
}

TEST_F(PokerYachtWindow, LayoutForBothCardSizes) {
    struct Case {
        int cardSize;
        QSize base;
        QSize card;
        int margin;
    };
    // Small cards are 45 x 63 with a 4-pixel margin at 486 x 464; large cards are 72 x 100 with an
    // 8-pixel margin at 598 x 468.
    const Case cases[] = {{0, {486, 464}, {45, 63}, 4}, {1, {598, 468}, {72, 100}, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardSize);
        WriteIniInteger("Options", "CardSize", c.cardSize);
        PlaceWindow("Poker Yacht", 10, 10, c.base.width(), c.base.height());
        Open();
        // The layout is checked at the minimum size, which must have the case's base height.
        form->resize(form->minimumSize());
        EXPECT_EQ(form->minimumHeight(), c.base.height());
        const QRect panel = form->PanelScore()->geometry();
        // The panel is right-aligned inside the margin and centred vertically: a 464-high window
        // gives a top of (464 - 429) / 2 = 17, and a 468-high one gives 19.
        EXPECT_EQ(panel,
                  QRect(form->width() - 185 - c.margin, (form->height() - 429) / 2, 185, 429));
        // The expected hand layout is anchored at the panel's top-left corner, with 54 x 23 hold
        // buttons.
        const THoldHandLayout hand =
            LayOutHoldHand(panel.left(), panel.top(), {c.card.width(), c.card.height()}, {54, 23});
        for (int position = 0; position < HandPositions; ++position) {
            const TRect& card = hand.Cards[static_cast<std::size_t>(position)];
            const TRect& hold = hand.Holds[static_cast<std::size_t>(position)];
            EXPECT_EQ(form->CardPileView[static_cast<std::size_t>(position)]->geometry(),
                      QRect(card.Left, card.Top, card.Width, card.Height));
            EXPECT_EQ(Hold(position)->geometry(),
                      QRect(hold.Left, hold.Top, hold.Width, hold.Height));
        }
        const TRect& third = hand.Cards[2];
        // Deal is centred under the third card (42 is half of 85, rounded down) and sits 8 pixels
        // below the hold buttons; with 45-wide cards its left is third.Left + 22 - 42 = third.Left
        // - 20.
        EXPECT_EQ(form->btnDeal->geometry(),
                  QRect(third.Left + c.card.width() / 2 - 42,
                        hand.Holds[1].Top + hand.Holds[1].Height + 8, 85, 63));
        EXPECT_TRUE(form->rect().contains(panel));
        EXPECT_LT(form->btnDeal->geometry().right(), panel.left());
        // The form is destroyed so that the next case's Open builds a new one, which reads the new
        // CardSize.
        form->close();
        form.reset();
    }
}

} // namespace
