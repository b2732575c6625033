// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Puzzle window, driven headless by simulated mouse input: clicks
// slide only the cards next to the hole, nothing can be dragged, cash-ins by
// label and by menu, and the launcher opens it as game 3.
#include "games/framework/window/cashinpanel.h"
#include "store/gamedata.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "games/framework/window/scoresheet.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

namespace {

// SetUp places the window at 700 by 560, and Open shows hand 1. Places are read row by row on the
// five-wide grid.
class PokerPuzzleWindow : public TGameWindowTest<TPokerPuzzleForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        PlaceWindow("Poker Puzzle", 0, 0, 700, 560);
    }
    void Open() { TGameWindowTest::Open(1); }

    TPokerPuzzleGame& Game() const { return form->Puzzle(); }
    TCardPileView* Place(int place) const {
        return form->CardPileView[static_cast<std::size_t>(place)];
    }
    QLabel* Label(int line) const { return form->CashIn->lblLines[static_cast<std::size_t>(line)]; }
    std::string NameOn(int place) const { return Place(place)->Pile.CardAt(0)->Name; }
};

TEST_F(PokerPuzzleWindow, OpensAroundTheHoleWithOnlyItsNeighboursClickable) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Poker Puzzle [Hand Number 1]");
    for (int place = 0; place < GridPlaces; ++place) {
        EXPECT_EQ(Place(place)->objectName(), QStringLiteral("CardPileView%1").arg(place + 1));
        // The hole starts at place 12, so its neighbours are 12 ± 5 and 12 ± 1: places 7, 17, 11
        // and 13.
        const bool neighbour = place == 7 || place == 11 || place == 13 || place == 17;
        EXPECT_EQ(Place(place)->isEnabled(), neighbour) << place;
        EXPECT_FALSE(Place(place)->IsBordered());
    }
    EXPECT_EQ(Place(12)->State(), FS_LATTICE);
    // After the grid is dealt, 28 cards stay in the deck.
    EXPECT_EQ(form->DeckPileView()->Pile.GetCardCount(), 28);
    EXPECT_EQ(form->DeckPileView()->width(), 4 * 52 + 72);
    for (int line = 0; line < LineCount; ++line)
        EXPECT_EQ(Label(line)->isEnabled(), line != 2 && line != 7) << line;
    EXPECT_TRUE(form->CashIn->mnuCashInEntry->isVisible());
    EXPECT_EQ(form->Commands().PopupMenu1()->actions().first()->text(), "Cash In");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Hand #10");
    const int lefts[] = {8, 54, 99, 145, 190, 236};
    const QToolButton* buttons[] = {form->Commands().btnNewHand(), form->Commands().btnUndo(), form->Commands().btnStats(),
                                    form->Commands().btnOptions(), form->Commands().btnExit(), form->Commands().btnHelp()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(lefts[i], 4, 25, 25));
    QTest::keyClick(form.get(), Qt::Key_F1);
    // F1 asks for help topic 175.
    EXPECT_EQ(host.helpTopics, std::vector<int>{175});
}

TEST_F(PokerPuzzleWindow, AClickSlidesANeighbourAndNothingElseMoves) {
    Open();
    const std::string card = NameOn(7);
    // Place 0 is not next to the hole, and the drag onto the hole is ignored, so no move is made.
    Click(Place(0));                                // not next to the hole
    Drag(Place(11), {30, 40}, Place(12), {30, 40}); // cards are not dragged
    EXPECT_EQ(Place(11)->Pile.GetCardCount(), 1);
    EXPECT_EQ(Place(12)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, 0);
    Click(Place(7));
    // The card slides into place 12, and place 7 becomes the hole. The new neighbours are 2, 6, 8
    // and 12, and place 11 is no longer one.
    EXPECT_EQ(NameOn(12), card);
    EXPECT_EQ(Place(7)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Place(7)->State(), FS_LATTICE);
    EXPECT_EQ(Place(12)->State(), FS_BLANK);
    for (int place : {2, 6, 8, 12})
        EXPECT_TRUE(Place(place)->isEnabled()) << place;
    EXPECT_FALSE(Place(11)->isEnabled());
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
    // Undo slides the card back, and with no steps left undo is disabled.
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(NameOn(7), card);
    EXPECT_EQ(Place(12)->State(), FS_LATTICE);
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
}

TEST_F(PokerPuzzleWindow, CashInsByLabelAndMenuRefillFromTheDeck) {
    Open();
    const TCashInChoice row = Game().Choices()[0];
    const std::string deckTop =
        form->DeckPileView()->Pile.CardAt(TCardPile::TopIndex)->Name; // position 27
    // Row 0 is refilled from the deck top, face up, using five cards: 28 - 5 = 23.
    Click(Label(0), {5, 5});
    EXPECT_EQ(NameOn(0), deckTop);
    EXPECT_TRUE(Place(0)->Pile.CardAt(0)->FaceUp);
    EXPECT_EQ(form->DeckPileView()->Pile.GetCardCount(), 23);
    EXPECT_EQ(form->Panel4->lblHand[1]->text().toStdString(),
              HandNames[static_cast<std::size_t>(row.Category)]);
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(row.Points));
    // Column 5 uses five more cards (18 left), and cash-ins leave MoveCount at 0.
    form->CashIn->mnuLines[9]->trigger(); // column 5
    EXPECT_NE(form->Panel4->lblHand[2]->text(), "-");
    EXPECT_EQ(form->DeckPileView()->Pile.GetCardCount(), 18);
    EXPECT_EQ(Game().MoveCount, 0);
}

// Lines cashed in without a slide are play: closing asks first, and the hand
// is recorded with its points.
TEST_F(PokerPuzzleWindow, ClosingAfterOnlyACashInAsksAndRecordsTheHand) {
    Open();
    Click(Label(0), {5, 5});
    ASSERT_EQ(Game().MoveCount, 0);
    const int score = Game().TotalScore;
    // The one refusal keeps the first close open and records nothing. The second close goes ahead
    // and records one game with the score.
    host.answers = {false};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Games", 0), 0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(host.questions,
              QStringList(2, "Are you sure you want to abandon this hand and exit this game?"));
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Games", 0), 1);
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Score", -1), score);
}

} // namespace
