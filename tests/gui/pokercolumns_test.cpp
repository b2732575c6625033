// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Columns window, driven headless by simulated mouse input: presses
// and drags that place cards which fall, the cash-in labels and submenu,
// rearranging drags, the empty deck, the end of a hand, layout and options.
#include "games/framework/window/cashinpanel.h"
#include "store/gamedata.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "games/framework/window/scoresheet.h"
#include "hands/scoring.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PokerColumnsWindow : public TGameWindowTest<TPokerColumnsForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        PlaceWindow("Poker Columns", 0, 0, 700, 560);
    }
    void Open() { TGameWindowTest::Open(1); }

    // Cells are numbered row by row from the top, cell = 5 * row + column, as the geometry check
    // in the size test bears out; so cell 2 is the top of the third column and cell 22 its bottom.
    TCardPileView* Cell(int cell) const {
        return form->CardPileView[static_cast<std::size_t>(cell)];
    }
    TCardPileView* Deck() const { return form->DeckPileView(); }
    TPokerColumnsGame& Game() const { return form->Columns(); }
    QLabel* LineLabel(int line) const {
        return form->CashIn->lblLines[static_cast<std::size_t>(line)];
    }
    // A point 30 by 40 pixels inside the top card of the deck; the deck is drawn as a spread whose
    // width grows with the card count, so the top card's own position is needed rather than the
    // widget's corner.
    QPoint DeckTop() const {
        return Deck()->CardPosition(Deck()->Pile.GetCardCount() - 1) + QPoint(30, 40);
    }
    // Dereferences the top card without a check, so it may only be called while the deck still
    // holds cards.
    std::string TopName() const { return Deck()->Pile.CardAt(TCardPile::TopIndex)->Name; }
    // Gives "--" for an empty cell, so tests can compare names without first checking the count.
    std::string CellCard(int cell) const {
        const TCard* card = Cell(cell)->Pile.CardAt(TCardPile::TopIndex);
        return card ? card->Name : "--";
    }
    // The darkest pixel of a widget as drawn, 0 black to 255 white.
    static int DarkestGrey(QWidget* widget) {
        // grab() renders the widget as it is drawn now, so the result follows its enabled state
        // and style; qGray reduces each pixel to one luminance value.
        const QImage image = widget->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    }
    // Reads the stored game count, taking 0 when nothing has been written, so a window closed
    // without play can be told apart from one that recorded a game.
    int GamesRecorded() const { return ReadIniInteger("Poker Columns", "Games", 0); }
    // Presses on the top row fill the grid from the bottom up.
    void FillGrid() {
        // i % GridSide cycles through the top-row cells, so each pass gives every column one more
        // card, each falling onto the card below it.
        for (int i = 0; i < GridPlaces; ++i)
            PressAt(Cell(i % GridSide));
    }
    // Plays through the game until the deck is empty, the last card by a
    // click: the bottom row is cashed in whenever the grid is full.
    void EmptyTheDeck() {
        // Drives the game model directly rather than the widgets, so no drag or sound is involved
        // and each step must succeed or the test stops.
        while (Game().DeckHoldsCards()) {
            int cell = 0;
            // Looks for the first column whose top cell is open and empty; a full top row means
            // the grid is full.
            while (cell < GridSide && !(Game().IsOpen(cell) && Game().IsEmpty(cell)))
                ++cell;
            if (cell == GridSide) {
                // Choice 4 is the line labelled "Row 5", the bottom row; cashing it lets the cards
                // above fall and frees the top row again.
                ASSERT_TRUE(Game().MakeMove(TMove::CashIn(4)));
            } else {
                ASSERT_TRUE(Game().MakeMove(TMove::PlaceCard(cell)));
            }
        }
    }
};

TEST_F(PokerColumnsWindow, OpensWithTheWholeDeckTheCashInPanelAndTheHandSheet) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Poker Columns [Hand Number 1]");
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 52);
    EXPECT_TRUE(Deck()->isEnabled());
    EXPECT_TRUE(Deck()->toolTip().isEmpty()); // no count of the cards left
    EXPECT_EQ(form->PanelScore()->size(), QSize(285, 313));
    EXPECT_EQ(form->Panel3->geometry(), QRect(8, 48, 269, 257));
    EXPECT_EQ(form->Panel4->geometry(), QRect(8, 44, 253, 205));
    // Row labels sit on the first line at y 8 and column labels below at y 24, both stepping 52
    // pixels, the columns offset three pixels further right.
    const int rowLefts[] = {14, 66, 118, 170, 222};
    const int columnLefts[] = {17, 69, 121, 173, 225};
    for (int k = 0; k < GridSide; ++k) {
        EXPECT_EQ(LineLabel(k)->text(), QStringLiteral("Row %1").arg(k + 1));
        EXPECT_EQ(LineLabel(k)->pos(), QPoint(rowLefts[k], 8));
        EXPECT_EQ(LineLabel(k + 5)->text(), QStringLiteral("Col %1").arg(k + 1));
        EXPECT_EQ(LineLabel(k + 5)->pos(), QPoint(columnLefts[k], 24));
    }
    // No line is complete on an empty grid, so every line label starts disabled.
    for (int line = 0; line < LineCount; ++line)
        EXPECT_FALSE(LineLabel(line)->isEnabled());
    QStringList captions;
    for (const QAction* action : form->Commands().PopupMenu1()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"Cash In", "&Undo", "&New Hand", "&Redeal Hand",
                                     "&Select Hand...", "&Hint", "E&xit"}));
    // The cash-in entry stays hidden until some line can be cashed in.
    EXPECT_FALSE(form->CashIn->mnuCashInEntry->isVisible());
    EXPECT_FALSE(form->Commands().mnuUndo()->isEnabled());
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), "Hand #1");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Hand #10");
    EXPECT_EQ(form->Panel4->lblHand[10]->text(), "-");
    EXPECT_EQ(form->Panel4->lblScore[10]->text(), "0");
    EXPECT_EQ(form->ScoreModeLabel()->text(), "Wild Scoring");
    EXPECT_FALSE(form->ScoreModeLabel()->isVisible());
    // Both the help button and F1 must reach the same help topic, 165, once each.
    QTest::mouseClick(form->Commands().btnHelp(), Qt::LeftButton);
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(host.helpTopics, std::vector<int>({165, 165}));
    // Closing before any card is placed records no game.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(GamesRecorded(), 0);
}

TEST_F(PokerColumnsWindow, PressesAndDragsIntoUpperCellsFallToTheBottom) {
    Open();
    const std::string first = TopName();
    // A press and release on an upper cell places the deck's top card, which falls to the lowest
    // empty cell of that column: cell 2 gives cell 22.
    PressAt(Cell(2));
    ReleaseAt(Cell(2));
    EXPECT_EQ(CellCard(22), first);
    EXPECT_EQ(Cell(2)->Pile.GetCardCount(), 0);
    // The top cell stays enabled and bordered as the drop target for its column, while the filled
    // cell 22 is closed.
    EXPECT_TRUE(Cell(2)->isEnabled());
    EXPECT_TRUE(Cell(2)->IsBordered());
    EXPECT_FALSE(Cell(22)->isEnabled());
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());

    const std::string second = TopName();
    // Dropped on cell 7, the second row of the third column, the card falls only to cell 17, since
    // cell 22 is already taken.
    Drag(Deck(), DeckTop(), Cell(7), {30, 40});
    EXPECT_EQ(CellCard(17), second);
    EXPECT_EQ(Cell(7)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, 2);
    EXPECT_TRUE(Deck()->Pile.CardAt(TCardPile::TopIndex)->FaceUp);

    // Released on a filled cell the card goes back to the deck.
    const std::string third = TopName();
    // The drop on the filled cell 22 is refused: the deck keeps its 50 cards and no move is
    // counted.
    Drag(Deck(), DeckTop(), Cell(22), {30, 40});
    EXPECT_EQ(TopName(), third);
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 50);
    EXPECT_EQ(Game().MoveCount, 2);

    // Two undos take back both placements, returning the first card to the deck top and disabling
    // undo again.
    form->Commands().mnuUndo()->trigger();
    form->Commands().mnuUndo()->trigger();
    EXPECT_EQ(TopName(), first);
    EXPECT_EQ(Cell(22)->Pile.GetCardCount(), 0);
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
}

TEST_F(PokerColumnsWindow, CompleteLinesAreCashedInFromTheirLabelOrTheSubmenu) {
    Open();
    FillGrid();
    EXPECT_TRUE(form->CashIn->mnuCashInEntry->isVisible());
    for (int line = 0; line < LineCount; ++line) {
        EXPECT_TRUE(LineLabel(line)->isEnabled());
        EXPECT_TRUE(form->CashIn->mnuLines[static_cast<std::size_t>(line)]->isVisible());
    }
    // Choice 4 is row 5; its hint and score are taken before the click changes the grid.
    const TCashInChoice row5 = Game().Choices()[4];
    EXPECT_EQ(LineLabel(4)->toolTip(), QString::fromStdString(row5.Hint));
    // Cell 15 is the first column of row 4; once row 5 is cashed its card should drop into cell
    // 20.
    const std::string aboveRow5 = CellCard(15);

    // A click on the row 5 label cashes that row in, and its hand goes into the first slot of the
    // sheet.
    Click(LineLabel(4), {5, 5});
    EXPECT_EQ(form->Panel4->lblHand[1]->text(),
              QString::fromStdString(HandNames[static_cast<std::size_t>(row5.Category)]));
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), QString::number(row5.Points));
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(row5.Points));
    EXPECT_EQ(CellCard(20), aboveRow5);
    // After row 5 is cashed each column holds four cards, so every top cell is empty, open and
    // bordered.
    for (int cell = 0; cell < GridSide; ++cell)
        EXPECT_TRUE(Cell(cell)->isEnabled() && Cell(cell)->IsBordered());
    // Row 1 is empty now; row 5 is full again with the cards that fell.
    EXPECT_FALSE(LineLabel(0)->isEnabled());
    EXPECT_FALSE(form->CashIn->mnuLines[0]->isVisible());
    EXPECT_TRUE(LineLabel(0)->toolTip().isEmpty());
    EXPECT_TRUE(LineLabel(4)->isEnabled());
    EXPECT_EQ(LineLabel(4)->toolTip(), QString::fromStdString(Game().Choices()[4].Hint));
    // The label of a line that can be cashed in is drawn darker than the others.
    EXPECT_LT(DarkestGrey(LineLabel(4)) + 30, DarkestGrey(LineLabel(0)));

    // Column 1 has four cards now: no entry.  Column 2 the same.
    EXPECT_FALSE(form->CashIn->mnuLines[5]->isVisible());
    // Undo takes back the cash-in: the sheet shows "-" and 0 again, and the full grid makes the
    // column 1 entry visible once more.
    form->Commands().mnuUndo()->trigger();
    EXPECT_EQ(form->Panel4->lblHand[1]->text(), "-");
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), "0");
    EXPECT_TRUE(form->CashIn->mnuLines[5]->isVisible());
    const TCashInChoice column1 = Game().Choices()[5];
    form->CashIn->mnuLines[5]->trigger();
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), QString::number(column1.Points));
    // Cashing column 1 empties every cell of the first column: GridSide * r runs 0, 5, 10, 15, 20.
    for (int r = 0; r < GridSide; ++r)
        EXPECT_EQ(Cell(GridSide * r)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, 25);
}

TEST_F(PokerColumnsWindow, ARearrangingDragFallsIntoTheOtherColumnWithoutAMove) {
    Open();
    // With the deck empty the grid is open for rearranging; the assertions check that the source
    // cell is enabled and the target cell is empty.
    EmptyTheDeck();
    ASSERT_TRUE(Cell(0)->isEnabled());
    ASSERT_EQ(Cell(2)->Pile.GetCardCount(), 0);
    const std::string moved = CellCard(0);
    const int moves = Game().MoveCount;
    host.sounds.clear();
    // A drag between cells rearranges without a move: only the lift sound plays and the move count
    // is unchanged.
    Drag(Cell(0), {30, 40}, Cell(2), {30, 40});
    EXPECT_EQ(host.sounds, std::vector<GameSound>{GameSound::CardUp}); // lifted, no sound down
    EXPECT_EQ(CellCard(2), moved);
    EXPECT_EQ(Cell(0)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, moves);
    // Released on the table, a card goes back to its cell.
    const QPoint table(Cell(4)->geometry().right() + 3, Deck()->geometry().bottom() + 20);
    // The card is carried over other cells before the release on the table, so passing over a
    // target must not place it.
    PressAt(Cell(1), {30, 40});
    MoveTo(Cell(1), {40, 50});
    MoveTo(Cell(3), {30, 40});
    QTest::mouseMove(Window(), table);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, table);
    EXPECT_NE(CellCard(1), "--");
    EXPECT_EQ(Cell(3)->Pile.GetCardCount(), 0);
    // Undo still puts the dragged card back in cell 0, although the rearranging drag counted no
    // move.
    form->Commands().mnuUndo()->trigger();
    EXPECT_EQ(CellCard(0), moved);
}

// The deck's last card: clicked into a cell it opens the grid for
// rearranging, dropped there it leaves the cells closed.
TEST_F(PokerColumnsWindow, TheLastCardOpensTheGridByAClickButNotByADrop) {
    Open();
    // The same play as EmptyTheDeck, stopped with one card left so the last placement can be made
    // through the window.
    while (Game().Deck().GetCardCount() > 1) {
        int cell = 0;
        while (cell < GridSide && !(Game().IsOpen(cell) && Game().IsEmpty(cell)))
            ++cell;
        if (cell == GridSide) {
            ASSERT_TRUE(Game().MakeMove(TMove::CashIn(4)));
        } else {
            ASSERT_TRUE(Game().MakeMove(TMove::PlaceCard(cell)));
        }
    }
    int cell = 0;
    while (!(Game().IsOpen(cell) && Game().IsEmpty(cell)))
        ++cell;
    const int moves = Game().MoveCount;
    // A click places the last card, counts one move and opens every cell for rearranging.
    PressAt(Cell(cell), {30, 40});
    ReleaseAt(Cell(cell), {30, 40});
    ASSERT_EQ(Deck()->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, moves + 1);
    for (int each = 0; each < GridPlaces; ++each)
        EXPECT_TRUE(Cell(each)->isEnabled()) << each;

    // After undo the same last card is placed again by a drag; the move count is the same, but
    // only the empty cells open.
    form->Commands().mnuUndo()->trigger();
    Drag(Deck(), DeckTop(), Cell(cell), {30, 40});
    ASSERT_EQ(Deck()->Pile.GetCardCount(), 0);
    EXPECT_EQ(Game().MoveCount, moves + 1);
    // Every card on the grid stays closed, every empty cell open.
    int closed = 0;
    for (int each = 0; each < GridPlaces; ++each) {
        EXPECT_EQ(Cell(each)->isEnabled(), Cell(each)->Pile.GetCardCount() == 0) << each;
        closed += Cell(each)->isEnabled() ? 0 : 1;
    }
    EXPECT_GT(closed, 0);
}

// Mended: after an undo brought back an empty deck a new deal enables the
// deck again, so its top card can be dragged.
TEST_F(PokerColumnsWindow, TheEmptyDeckDealsAfterAskingAndANewDealCanBeDraggedFrom) {
    Open();
    EmptyTheDeck();
    // Cashing row 5 and undoing it restores the grid with the deck still empty, which is the state
    // that must allow a new deal.
    ASSERT_TRUE(Game().MakeMove(TMove::CashIn(4)));
    form->Commands().mnuUndo()->trigger(); // the deck comes back empty
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 0);
    EXPECT_EQ(Deck()->State(), FS_EMPTY);
    // The first click on the empty deck asks; the queued refusal keeps hand 1.
    host.answers = {false};
    Click(Deck(), {30, 40});
    EXPECT_EQ(host.questions.last(),
              "Are you sure you want to abandon this hand and deal a new one?");
    EXPECT_EQ(Game().HandNumber(), 1);
    const int score = Game().TotalScore;
    // The second click deals a new hand: the abandoned game is recorded with its score, and the
    // new full deck is enabled so its top card can be dragged.
    Click(Deck(), {30, 40});
    EXPECT_EQ(GamesRecorded(), 1);
    EXPECT_EQ(ReadIniInteger("Poker Columns", "Score", -1), score);
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 52);
    EXPECT_TRUE(Deck()->isEnabled());
    const std::string top = TopName();
    Drag(Deck(), DeckTop(), Cell(0), {30, 40});
    EXPECT_EQ(CellCard(20), top);
}

TEST_F(PokerColumnsWindow, AfterTheTenthHandLeavingAsksNothingAndRecords) {
    Open();
    EmptyTheDeck();
    // Each click cashes row 5; the cards above fall into it, so the loop repeats until the game
    // reports no hand in progress.
    while (Game().HandInProgress())
        Click(LineLabel(4), {5, 5});
    EXPECT_EQ(form->Panel4->lblHand[10]->text().isEmpty(), false);
    EXPECT_NE(form->Panel4->lblHand[10]->text(), "-");
    const int total = Game().TotalScore;
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(total));
    // Closing after the tenth hand asks no question and records the game, its total becoming the
    // best score.
    const qsizetype asked = host.questions.size();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(host.questions.size(), asked);
    EXPECT_EQ(GamesRecorded(), 1);
    EXPECT_EQ(ReadIniInteger("Poker Columns", "Best", -1), total);
}

TEST_F(PokerColumnsWindow, TheOptionsRepriceTheSheetAndTheHints) {
    Open();
    FillGrid();
    Click(LineLabel(4), {5, 5});
    // Slot 0 of the sheet is shown in label row 1, since the labels count hands from 1.
    const THandSlot slot = Game().Sheet.Slots[0];
    EXPECT_EQ(slot.Multiplier, 4);
    // The options hook writes the scoring choice as 0 and returns false; the form must still read
    // the new choice and reprice.
    host.changeOptions = [] {
        WriteIniInteger("Options", "ScoreSystem", 0);
        return false;
    };
    form->btnOptionsClick();
    EXPECT_EQ(form->ScoreModeLabel()->text(), "English Scoring");
    // ScoreTable holds three values for each hand category; the English value is expected at the
    // first of the three.
    const QString english =
        QString::number(ScoreTable[3 * static_cast<std::size_t>(slot.Category)]);
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), english);
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), english);
    const TCashInChoice row4 = Game().Choices()[4];
    ASSERT_TRUE(row4.Complete);
    // A complete line's hint is the hand name, a comma and its points under the current scoring.
    EXPECT_EQ(LineLabel(4)->toolTip(),
              QString::fromStdString(HandNames[static_cast<std::size_t>(row4.Category)]) + ", " +
                  QString::number(ScoreTable[3 * static_cast<std::size_t>(row4.Category)]));
}

TEST_F(PokerColumnsWindow, SizeLimitGridAndDeckForBothCardSizesAt96Dpi) {
    struct Case {
        int cardSize;
        QSize base;
        QSize card;
    };
    // Each case gives the base client size and card size for one card-size option.
    const Case cases[] = {{0, {556, 434}, {45, 63}}, {1, {692, 558}, {72, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardSize);
        WriteIniInteger("Options", "CardSize", c.cardSize);
        // The style's frame width is added on both sides, so the expected minimum width depends on
        // the running style.
        const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        PlaceWindow("Poker Columns", 10, 10, c.base.width() + 2 * frame, c.base.height());
        Open();
        EXPECT_EQ(form->minimumSize(), QSize(c.base.width() + 2 * frame, c.base.height()));
        // The score panel keeps an 8 pixel margin from the right and bottom edges.
        const int panelLeft = form->width() - 285 - 8;
        EXPECT_EQ(form->PanelScore()->geometry(),
                  QRect(panelLeft, form->height() - 313 - 8, 285, 313));
        // Five cards and six equal gaps share the width left of the panel; v does the same for
        // height: 434 high with 63-pixel cards gives (434 - 315) / 6 = 19.
        const int g = (panelLeft - 5 * c.card.width()) / 6;
        const int v = (form->height() - 5 * c.card.height()) / 6;
        // The deck lies at the panel's left edge and is four pixels wide for each of 52 cards plus
        // one card width.
        EXPECT_EQ(Deck()->geometry(),
                  QRect(panelLeft, v, 4 * 52 + c.card.width(), c.card.height()));
        for (int cell = 0; cell < GridPlaces; ++cell) {
            const int r = cell / 5, k = cell % 5;
            EXPECT_EQ(Cell(cell)->geometry(),
                      QRect(g + k * (c.card.width() + g), v + r * (c.card.height() + v),
                            c.card.width(), c.card.height()));
        }
        // Nothing of the grid runs under the score panel or the deck.
        EXPECT_LT(Cell(4)->geometry().right(), panelLeft);
        // Closing and resetting the form lets the next case open a new window with its own card
        // size.
        form->close();
        form.reset();
    }
}

// Away from 96 pixels per inch a low window with small cards keeps the deck
// at the top edge; otherwise it lines up with the first row.
TEST_F(PokerColumnsWindow, TheDecksTopRuleAtAnotherDensity) {
    // Sets a density of 120 pixels per inch for this test, so the layout takes its non-96 branch.
    TTableLayout::SetDensityForTesting(120);
    struct Case {
        int cardSize;
        int height;
        bool atEight;
    };
    const Case cases[] = {{0, 503, true}, {0, 540, false}, {1, 558, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        WriteIniInteger("Options", "CardSize", c.cardSize);
        PlaceWindow("Poker Columns", 10, 10, 780, c.height);
        Open();
        // The minimum height depends only on the card size, 503 for small cards and 558 for large.
        ASSERT_EQ(form->minimumHeight(), c.cardSize == 0 ? 503 : 558);
        // Only the lowest small-card window puts the deck at y 8; the other cases align it with
        // the first row.
        EXPECT_EQ(Deck()->y(), c.atEight ? 8 : Cell(0)->y());
        form->close();
        form.reset();
    }
}

TEST_F(PokerColumnsWindow, TheLauncherOpensItAsGameFour) {
    QWidget launcher;
    launcher.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
    QString caption;
    // Runs once the form is shown modally: it takes the caption and closes the form, so
    // OpenGameWindow can return.
    WhenModal<TPokerColumnsForm>([&](TPokerColumnsForm* game) {
        caption = game->windowTitle();
        game->close();
    });
    // Game index 4 must open this form and leave the launcher visible afterwards.
    EXPECT_TRUE(OpenGameWindow(4, &launcher));
    EXPECT_TRUE(caption.startsWith("Poker Columns [Hand Number "));
    EXPECT_TRUE(launcher.isVisible());
}

} // namespace
