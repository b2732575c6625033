// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Shuffle window, driven headless by simulated mouse input: drags
// swap cards, the ring on the lifted card's place, drops that count nothing,
// undo, the questions, the options and the launcher.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "games/framework/window/scoresheet.h"
#include "hands/scoring.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture for the Poker Shuffle window. It reuses the base TGameWindowTest helpers (Open, PressAt,
// MoveTo, ReleaseAt, Click, Drag and the scripted host) and adds lookups by grid place.
class PokerShuffleWindow : public TGameWindowTest<TPokerShuffleForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        // The base SetUp runs first. Then the window's placement is set to 700 by 560 at the top
        // left, before any test opens the form.
        TGameWindowTest::PlaceWindow("Poker Shuffle", 0, 0, 700, 560);
    }
    // Opens the form on hand 1, so every run sees the same deal and the tests can compare whole
    // grids before and after a swap.
    void Open() { TGameWindowTest::Open(1); }

    TCardPileView* Place(int place) const {
        // The place index runs from 0 to GridPlaces - 1 and is cast for the array index. Nothing
        // here checks its range.
        return form->CardPileView[static_cast<std::size_t>(place)];
    }
    // Reads the card at index 0 and assumes the place holds one. In this game every place holds
    // exactly one card, as the opening test asserts.
    std::string CardAt(int place) const { return Place(place)->Pile.CardAt(0)->Name; }
    // Takes a snapshot of the card names by place, so a whole deal can be compared after drags and
    // undo.
    std::array<std::string, GridPlaces> Grid() const {
        std::array<std::string, GridPlaces> grid;
        for (int place = 0; place < GridPlaces; ++place)
            grid[static_cast<std::size_t>(place)] = CardAt(place);
        return grid;
    }
    // Reads the count of games recorded under this game's section; it is 0 when the key is absent.
    int GamesRecorded() const { return ReadIniInteger("Poker Shuffle", "Games", 0); }
    // A point of the bare table: right of the grid, above the score panel.
    QPoint Background() const {
        return {Place(4)->geometry().right() + 3, Place(4)->geometry().top() + 20};
    }
    // Presses on a place's card and moves a little, so the card is lifted.
    void Lift(int place) {
        PressAt(Place(place));
        // The press alone does not lift the card. This 30-pixel move within the same place starts
        // the drag, and the test decides where the release happens.
        MoveTo(Place(place), {30, 30});
    }
};

TEST_F(PokerShuffleWindow, OpensWithTwentyFiveFaceUpCardsAndItsOwnControls) {
    // The form is built directly rather than through Open, so the hand is the random one dealt on
    // construction and the title's number is read back from the game.
    form = std::make_unique<TPokerShuffleForm>(CatalogueRowOf<TPokerShuffleForm>().Traits);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Poker Shuffle [Hand Number %1]").arg(form->Game().HandNumber()));
    for (int place = 0; place < GridPlaces; ++place) {
        // Each of the 25 places holds one face-up card, is enabled and unframed, and is in
        // FS_RECYCLE, the state the lifted-card test paints as the ring.
        ASSERT_EQ(Place(place)->Pile.GetCardCount(), 1);
        EXPECT_TRUE(Place(place)->Pile.CardAt(0)->FaceUp);
        EXPECT_TRUE(Place(place)->isEnabled());
        EXPECT_FALSE(Place(place)->IsBordered());
        EXPECT_EQ(Place(place)->State(), FS_RECYCLE);
    }
    // The deck view exists but is hidden and disabled, since all cards are on the grid.
    EXPECT_FALSE(form->DeckPileView()->isVisible());
    EXPECT_FALSE(form->DeckPileView()->isEnabled());
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
    EXPECT_FALSE(form->Commands().mnuUndo()->isEnabled());

    const QToolButton* buttons[] = {form->Commands().btnNewHand(), form->Commands().btnUndo(), form->Commands().btnStats(),
                                    form->Commands().btnOptions(), form->Commands().btnExit(), form->Commands().btnHelp()};
    // The six buttons are 25 by 25 on one row at top 4, with their lefts stepping 46 or 47 pixels.
    const int lefts[] = {4, 50, 97, 143, 190, 236};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(lefts[i], 4, 25, 25));
    QStringList captions, hints;
    for (const QAction* action : form->Commands().PopupMenu1()->actions()) {
        captions << action->text();
        hints << action->statusTip();
    }
    EXPECT_EQ(captions,
              QStringList({"Undo", "&New Hand", "&Redeal Hand", "&Select Hand...", "&Hint",
                           "E&xit"}));
    EXPECT_EQ(hints, QStringList({"", "Deal a new hand", "", "Select a specific hand number",
                                  "Suggest a move", "Exit this game"}));
    // Indexes 1 to 5 of the position labels name the rows and 6 to 10 name the columns.
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), "Row 1");
    EXPECT_EQ(form->Panel4->lblScorePosition[5]->text(), "Row 5");
    EXPECT_EQ(form->Panel4->lblScorePosition[6]->text(), "Column 1");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Column 5");
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(form->Game().TotalScore));
    const int frame = form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form.get());
    // The frame width is added on both sides of the 692-pixel width, while the 558 height gets
    // nothing added.
    EXPECT_EQ(form->minimumSize(), QSize(692 + 2 * frame, 558));

    // Closing straight away asks nothing and records nothing.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(GamesRecorded(), 0);
}

TEST_F(PokerShuffleWindow, ALiftedCardLeavesTheRingAndItsDropSwapsTheTwoCards) {
    Open();
    const auto dealt = Grid();
    Lift(2);
    // While the drag is active, the place shows no card, yet its pile still holds the card.
    ASSERT_NE(Place(2)->ActiveDrag(), nullptr);
    EXPECT_EQ(Place(2)->ShownCount(), 0);
    EXPECT_EQ(Place(2)->Pile.GetCardCount(), 1); // only the game moves it
    // The place paints exactly what an empty view with the ring paints.
    TCardPileView ring(form.get());
    // Two throwaway views on the same geometry act as references. One is set to FS_RECYCLE, the
    // ring; the other keeps its default state and so paints no ring.
    ring.setGeometry(Place(2)->geometry());
    ring.SetState(FS_RECYCLE);
    TCardPileView blank(form.get());
    blank.setGeometry(Place(2)->geometry());
    const QImage lifted = Place(2)->grab().toImage();
    // The grabbed pixels match the ring view and differ from the blank one, so the lifted place
    // paints exactly the ring.
    EXPECT_EQ(lifted, ring.grab().toImage());
    EXPECT_NE(lifted, blank.grab().toImage());

    MoveTo(Place(13));
    // Releasing over place 13 swaps the two cards, and each place still holds one card.
    ReleaseAt(Place(13));
    EXPECT_EQ(CardAt(2), dealt[13]);
    EXPECT_EQ(CardAt(13), dealt[2]);
    EXPECT_EQ(Place(2)->Pile.GetCardCount(), 1);
    EXPECT_EQ(Place(13)->Pile.GetCardCount(), 1);
    EXPECT_EQ(form->Game().MoveCount, 1);
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
    EXPECT_TRUE(form->Commands().mnuUndo()->isEnabled());
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(form->Game().TotalScore));

    // Undo brings both back, and is offered no more.
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(Grid(), dealt);
    EXPECT_EQ(form->Game().MoveCount, 0);
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
    EXPECT_FALSE(form->Commands().mnuUndo()->isEnabled());
}

TEST_F(PokerShuffleWindow, DropsThatNameNoOtherPlaceCountNothing) {
    Open();
    const auto dealt = Grid();
    // Each lambda runs after Lift(7) in the loop below. It captures the fixture by reference, so
    // it always acts on the current form.
    const std::vector<std::pair<const char*, std::function<void()>>> drops = {
        {"on its own place",
         [&] {
             // The release point differs from the press point, but it is still on place 7, so
             // there is nothing to swap.
             MoveTo(Place(7), {40, 50});
             ReleaseAt(Place(7), {40, 50});
         }},
        {"over another place, then the bare table",
         [&] {
             MoveTo(Place(8));
             QTest::mouseMove(Window(), Background());
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, Background());
         }},
        {"over another place, then out of the window",
         [&] {
             MoveTo(Place(8));
             QTest::mouseMove(Window(), QPoint(-40, 80));
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(-40, 80));
         }},
    };
    // Every drop must leave the dealt grid, no move count and Undo off.
    for (const auto& [name, drop] : drops) {
        SCOPED_TRACE(name);
        Lift(7);
        drop();
        EXPECT_EQ(Grid(), dealt);
        EXPECT_EQ(form->Game().MoveCount, 0);
        EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
        // The depth stays at 1 across all three drops, so none of them pushes an undo step.
        EXPECT_EQ(form->Game().UndoHistory().Depth(), 1);
    }
    // Over a place and then the score sheet: the card lands on that place.
    Lift(7);
    // Unlike the bare table, releasing over a score sheet label drops the card on the last place
    // it passed over, here place 9.
    MoveTo(Place(9));
    MoveTo(form->Panel4->lblHand[3], {10, 5});
    ReleaseAt(form->Panel4->lblHand[3], {10, 5});
    EXPECT_EQ(CardAt(9), dealt[7]);
    EXPECT_EQ(CardAt(7), dealt[9]);
    EXPECT_EQ(form->Game().MoveCount, 1);
}

TEST_F(PokerShuffleWindow, LeavingAfterASwapAsksAndRecordsTheHandAsGameOne) {
    Open();
    form->StartNewHand(NewRandomHand); // no swap: no question, nothing recorded
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(GamesRecorded(), 0);

    // A drag from place 0 to place 24 is one swap, and it makes the hand count as started.
    Drag(Place(0), {20, 20}, Place(24));
    // The host answers No to the next question, so the new hand is refused and the swap stays.
    host.answers = {false};
    Click(form->Commands().btnNewHand(), {12, 12});
    EXPECT_EQ(host.questions.last(),
              "Are you sure you want to abandon this hand and deal a new one?");
    EXPECT_EQ(form->Game().MoveCount, 1);
    EXPECT_EQ(GamesRecorded(), 0);

    // The total is read before the hand is abandoned, so the recorded score can be checked against
    // it.
    const int score = form->Game().TotalScore;
    // With no answer queued, the hand is abandoned, recorded as game one and replaced by a deal
    // with no moves.
    Click(form->Commands().btnNewHand(), {12, 12});
    EXPECT_EQ(GamesRecorded(), 1);
    EXPECT_EQ(ReadIniInteger("Poker Shuffle", "Score", -1), score);
    // The Poker Squares section stays at 0, because each game keeps its own record.
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Games", 0), 0);
    EXPECT_EQ(form->Game().MoveCount, 0);

    Drag(Place(3), {20, 20}, Place(4));
    host.answers = {false};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(host.questions.last(),
              "Are you sure you want to abandon this hand and exit this game?");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(GamesRecorded(), 2);
}

TEST_F(PokerShuffleWindow, AChangeOfScoringSystemRepricesEveryLine) {
    Open();
    // The lambda replaces the options dialog and only stores ScoreSystem 0.
    host.changeOptions = [] {
        WriteIniInteger("Options", "ScoreSystem", 0);
        return false;
    };
    form->btnOptionsClick();
    // ScoreSystem 0 shows as English Scoring.
    EXPECT_EQ(form->ScoreModeLabel()->text(), "English Scoring");
    int total = 0;
    for (int line = 0; line < LineCount; ++line) {
        const TLineScore& score = form->Shuffle().Lines.Lines[static_cast<std::size_t>(line)];
        // Each line's stored score must equal HandScore for its category and card total under
        // English scoring. The score labels start at index 1, hence line + 1.
        EXPECT_EQ(score.Score, HandScore(score.Category, score.CardTotal, EnglishScoring));
        EXPECT_EQ(form->Panel4->lblScore[static_cast<std::size_t>(line + 1)]->text(),
                  QString::number(score.Score));
        total += score.Score;
    }
    // The total label must be the sum of the ten repriced lines.
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(total));
}

TEST_F(PokerShuffleWindow, HelpOpensTopic180) {
    Open();
    // F1 on the form asks the host for topic 180, and only once.
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(host.helpTopics, std::vector<int>({180}));
}

} // namespace
