// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Squares window, driven headless by simulated mouse input: clicks
// and drags place cards, the two questions, Select Hand, the options, sizes
// and layout, and the launcher hidden while the game runs.
#include "shell/catalogue.h"
#include "cards/views/cardimages.h"
#include "games/context.h"
#include "store/gamedata.h"
#include "games/framework/window/gamehost.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/framework/gridlayout.h"
#include "games/framework/window/gamehint.h"
#include "games/framework/window/hintmark.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/framework/window/scoresheet.h"
#include "games/framework/window/selecthand.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fixture for the Poker Squares window. It adds helpers for the 25 grid cells and the fanned deck
// on top of the base TGameWindowTest.
class PokerSquaresWindow : public TGameWindowTest<TPokerSquaresForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        // Every test starts with a 700 by 560 placement at the top left unless it sets another
        // before opening.
        PlaceWindow(0, 0, 700, 560);
    }
    // This is static so a test can store a different placement before Open, as the size tests do
    // for each card size.
    static void PlaceWindow(int left, int top, int width, int height) {
        TGameWindowTest::PlaceWindow("Poker Squares", left, top, width, height);
    }
    // Opens the window and deals hand 1 (the deal on opening is random).
    void Open() { TGameWindowTest::Open(1); }

    // Cells run from 0 to 24 row by row. The row is cell / 5 + 1 and the column is cell % 5 + 1,
    // as the hint tooltip below computes them.
    TCardPileView* Cell(int cell) const {
        return form->CardPileView[static_cast<std::size_t>(cell)];
    }
    TCardPileView* Deck() const { return form->DeckPileView(); }
    void PressDeckTop() {
        // With 25 cards the last index is 24. Its card position plus 30,40 falls inside the top
        // card of the fan rather than on a card beneath it, and At maps the point to window
        // coordinates.
        const QPoint top = Deck()->CardPosition(Deck()->Pile.GetCardCount() - 1) + QPoint(30, 40);
        QTest::mousePress(Window(), Qt::LeftButton, {}, At(Deck(), top));
    }
    // TopIndex reads the card on offer, the top of the deck.
    std::string TopName() const { return Deck()->Pile.CardAt(TCardPile::TopIndex)->Name; }
    int GamesRecorded() const { return ReadIniInteger("Poker Squares", "Games", 0); }
    // A point of the bare table: between the grid and the deck.
    QPoint Background() const {
        // Three pixels right of cell 4, the last cell of row 1, and 20 below the deck gives a
        // point on no view.
        return {Cell(4)->geometry().right() + 3, Deck()->geometry().bottom() + 20};
    }
};

TEST_F(PokerSquaresWindow, OpensWithAFreshRandomDealAndTheCommonControls) {
    // Built without Open, so the random deal from construction stands and the deck still holds all
    // 25 cards.
    form = std::make_unique<TPokerSquaresForm>(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const int hand = form->Game().HandNumber();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Poker Squares [Hand Number %1]").arg(hand));
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 25);
    EXPECT_EQ(Deck()->toolTip(), "The deck contains 25 cards");
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
    EXPECT_FALSE(form->Commands().mnuUndo()->isEnabled());
    const QToolButton* buttons[] = {form->Commands().btnNewHand(), form->Commands().btnUndo(), form->Commands().btnStats(),
                                    form->Commands().btnOptions(), form->Commands().btnExit(), form->Commands().btnHelp()};
    const char* hints[] = {"Deal a new hand",  "Undo",           "View statistics",
                           "Set game options", "Exit this game", "Help"};
    // The lefts start at 8 here, while the Poker Shuffle toolbar starts at 4.
    const int lefts[] = {8, 54, 99, 145, 190, 236};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(buttons[i]->toolTip(), hints[i]);
        EXPECT_EQ(buttons[i]->geometry(), QRect(lefts[i], 4, 25, 25));
    }
    QStringList captions;
    for (const QAction* action : form->Commands().PopupMenu1()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Undo", "&New Hand", "&Redeal Hand", "&Select Hand...",
                                     "&Hint", "E&xit"}));
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), "Row 1");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Column 5");
    // The label holds the default Wild Scoring text but is not shown.
    EXPECT_EQ(form->ScoreModeLabel()->text(), "Wild Scoring");
    EXPECT_FALSE(form->ScoreModeLabel()->isVisible());
    // With no card placed, all ten lines read None and 0.
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(form->Panel4->lblHand[static_cast<std::size_t>(row)]->text(), "None");
        EXPECT_EQ(form->Panel4->lblScore[static_cast<std::size_t>(row)]->text(), "0");
    }
    // Closing straight away asks nothing and records nothing.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(GamesRecorded(), 0);
}

TEST_F(PokerSquaresWindow, AClickPlacesTheOfferedCard) {
    Open();
    Click(Cell(7));
    ASSERT_EQ(Cell(7)->Pile.GetCardCount(), 1);
    // Hand 1 offers 8S first and JS next, so these names hold for any test that calls Open.
    EXPECT_EQ(Cell(7)->Pile.CardAt(0)->Name, "8S");
    // A filled cell is disabled and unframed. The undo below shows that a free cell is enabled and
    // framed.
    EXPECT_FALSE(Cell(7)->isEnabled());
    EXPECT_FALSE(Cell(7)->IsBordered());
    EXPECT_EQ(TopName(), "JS");
    EXPECT_EQ(Deck()->toolTip(), "The deck contains 24 cards");
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
    EXPECT_EQ(form->Panel4->lblScore[2]->text(), "8"); // row 2, a lone eight under Wild
    // Cell 7 is row 2, column 3, so the lone eight scores 8 in its row and 8 in its column: 16 in
    // all.
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), "16");
    // A second click on the filled cell reaches nothing.
    Click(Cell(7));
    EXPECT_EQ(Cell(7)->Pile.GetCardCount(), 1);
    EXPECT_EQ(form->Game().MoveCount, 1);
    // Undo brings it back: the cell free and framed, the card on the deck.
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(Cell(7)->Pile.GetCardCount(), 0);
    EXPECT_TRUE(Cell(7)->isEnabled());
    EXPECT_TRUE(Cell(7)->IsBordered());
    EXPECT_EQ(TopName(), "8S");
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), "0");
}

TEST_F(PokerSquaresWindow, ADragOverAFreeCellAndThenTheScorePanelLandsInThatCell) {
    Open();
    PressDeckTop();
    MoveTo(Cell(3));
    // A second move within cell 3 keeps it as the last free cell passed over before the pointer
    // reaches the score panel.
    MoveTo(Cell(3), {25, 30});
    MoveTo(form->Panel4->lblHand[4], {10, 5});
    ReleaseAt(form->Panel4->lblHand[4], {10, 5});
    ASSERT_EQ(Cell(3)->Pile.GetCardCount(), 1);
    EXPECT_EQ(Cell(3)->Pile.CardAt(0)->Name, "8S");
    EXPECT_FALSE(Cell(3)->isEnabled());
    EXPECT_EQ(TopName(), "JS");
    // Once 8S leaves, the next card, JS, is turned face up on top.
    EXPECT_TRUE(Deck()->Pile.CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_EQ(form->Game().MoveCount, 1);
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
}

TEST_F(PokerSquaresWindow, DropsNoFreeCellClaimedGoBackToTheDeck) {
    Open();
    Click(Cell(0)); // 8S placed; JS on offer
    // Each drop runs after PressDeckTop in the loop, with JS the card being dragged.
    const std::vector<std::pair<const char*, std::function<void()>>> drops = {
        {"over a free cell, then the bare table",
         [&] {
             MoveTo(Cell(6));
             QTest::mouseMove(Window(), Background());
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, Background());
         }},
        {"on a filled cell",
         [&] {
             // Cell 0 already holds 8S, so this drop names no free cell.
             MoveTo(Cell(0));
             ReleaseAt(Cell(0));
         }},
        {"over a free cell, then out of the window",
         [&] {
             MoveTo(Cell(6));
             QTest::mouseMove(Window(), QPoint(-40, 80));
             QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(-40, 80));
         }},
        {"back on the deck",
         [&] {
             // Releasing on the deck itself returns the card to where it came from.
             MoveTo(Deck(), {10, 10});
             ReleaseAt(Deck(), {10, 10});
         }},
    };
    for (const auto& [name, drop] : drops) {
        SCOPED_TRACE(name);
        PressDeckTop();
        drop();
        // 24 cards remain with JS face up on top at index 23, the card under it at index 22 still
        // face down, cell 6 empty and the one earlier move counted.
        EXPECT_EQ(Deck()->Pile.GetCardCount(), 24);
        EXPECT_EQ(TopName(), "JS");
        EXPECT_TRUE(Deck()->Pile.CardAt(TCardPile::TopIndex)->FaceUp);
        EXPECT_FALSE(Deck()->Pile.CardAt(22)->FaceUp);
        EXPECT_EQ(Cell(6)->Pile.GetCardCount(), 0);
        EXPECT_EQ(form->Game().MoveCount, 1);
    }
}

TEST_F(PokerSquaresWindow, ClosingInTheMiddleOfADragLosesNoCard) {
    Open();
    PressDeckTop();
    MoveTo(Cell(6));
    ASSERT_NE(Deck()->ActiveDrag(), nullptr);
    ASSERT_EQ(Deck()->ShownCount(), 24);        // the fan leaves the lifted card out
    ASSERT_EQ(Deck()->Pile.GetCardCount(), 25); // which stays in the deck
    EXPECT_TRUE(form->close()); // no move made: no question
    // Closing ends the drag, and nothing lands in the cell that was passed over.
    EXPECT_EQ(Deck()->ActiveDrag(), nullptr);
    EXPECT_EQ(Cell(6)->Pile.GetCardCount(), 0);
    // The lifted card never left the deck and was let go with the rest (the
    // leak check of the sanitizer build would see it otherwise).
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 0);
    EXPECT_EQ(GamesRecorded(), 1); // only the hand replaced by Open's deal
}

TEST_F(PokerSquaresWindow, LeavingAnUnfinishedHandAsksFirst) {
    Open();
    Click(Cell(0));
    // The baseline includes the hand replaced by Open's deal.
    const int before = GamesRecorded();

    host.answers = {false};
    Click(form->Commands().btnNewHand(), {12, 12});
    EXPECT_EQ(host.questions.last(),
              "Are you sure you want to abandon this hand and deal a new one?");
    // The No leaves hand 1, its one move and the record count as they were.
    EXPECT_EQ(form->Game().MoveCount, 1);
    EXPECT_EQ(form->Game().HandNumber(), 1);
    EXPECT_EQ(GamesRecorded(), before);

    host.answers = {false};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(host.questions.last(),
              "Are you sure you want to abandon this hand and exit this game?");
    // A refused close leaves the window shown with its card still placed.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Cell(0)->Pile.GetCardCount(), 1);

    // No answer is queued this time, so the hand is abandoned, recorded, and a different hand is
    // dealt with Undo off.
    Click(form->Commands().btnNewHand(), {12, 12});
    EXPECT_EQ(GamesRecorded(), before + 1);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Score", -1), 16); // 8S alone in row 1 and column 1
    EXPECT_NE(form->Game().HandNumber(), 1);
    EXPECT_EQ(form->Game().MoveCount, 0);
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());

    // One click makes the new hand a started one, so closing asks, gets the host's Yes and records
    // a second game.
    Click(Cell(12));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(GamesRecorded(), before + 2);
    // Closing also stores State as 0 and the window's 700 width.
    EXPECT_EQ(ReadIniInteger("Poker Squares", "State", -1), 0);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Width", -1), 700);
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 0); // the piles are emptied
}

// A store that refuses writes (read-only file, full disk, another copy of
// the program) never ends the program: the refusal is told once per command
// and play goes on.
TEST_F(PokerSquaresWindow, RefusedStoreWritesAreToldOnceAndPlayGoesOn) {
    Open();
    Click(Cell(0));
    // Makes the store refuse writes. The expected message is built from the store file's path
    // followed by the read-only reason.
    MakeStoreReadOnly();
    const QString unable =
        QStringLiteral("Unable to write to ") + QString::fromStdString(StoreFile().string()) +
        QStringLiteral("\nThe file is read-only.");

    Click(form->Commands().btnNewHand(), {12, 12});
    // The first refused write shows one error for this command.
    EXPECT_EQ(host.errors, QStringList{unable});
    EXPECT_EQ(form->Game().MoveCount, 0); // the new hand is dealt all the same
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 25);

    Click(Cell(3));
    // Closing both records the game and stores its placement. Both writes are refused, yet only
    // one more error is shown, one per command.
    EXPECT_TRUE(form->close()); // the record and the placement are both refused
    EXPECT_EQ(host.errors, (QStringList{unable, unable}));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(GamesRecorded(), 1); // only the hand replaced by Open's deal
}

TEST_F(PokerSquaresWindow, AFullGridIsRecordedWithoutAQuestionAndTheEmptyDeckDealsAgain) {
    Open();
    // 25 clicks in cell order each place the card on offer, which empties the deck.
    for (int cell = 0; cell < GridPlaces; ++cell)
        Click(Cell(cell));
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 0);
    EXPECT_EQ(Deck()->State(), FS_EMPTY);
    const int total = form->Game().TotalScore;
    const int before = GamesRecorded();
    Click(Deck(), {30, 40}); // no question: a dialog would block here
    EXPECT_EQ(GamesRecorded(), before + 1);
    // Best is stored as the final total of the full grid.
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Best", -1), total);
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 25);
    // The new deal frees every cell again, each one enabled and framed.
    for (int cell = 0; cell < GridPlaces; ++cell) {
        EXPECT_TRUE(Cell(cell)->isEnabled());
        EXPECT_TRUE(Cell(cell)->IsBordered());
    }
}

TEST_F(PokerSquaresWindow, SelectHandCancelCloseBoxNumberAndText) {
    Open();
    Click(Cell(0));
    struct Case {
        const char* name;
        std::function<void(TSelectHandForm&)> act;
        int hand;      // the deal afterwards
        int moveCount; // 1 when nothing was dealt
    };
    // The cases run in order on the same form. After a number deals 123, the text case deals 123
    // again with its count back to 0.
    const Case cases[] = {
        {"Cancel", [](TSelectHandForm& f) { QTest::mouseClick(f.CancelBtn, Qt::LeftButton); }, 1,
         1},
        {"close box", [](TSelectHandForm& f) { f.close(); }, 1, 1},
        {"a number",
         [](TSelectHandForm& f) {
             f.EditHandNumber->setText("123");
             QTest::mouseClick(f.OKBtn, Qt::LeftButton);
         },
         123, 0},
        {"text deals the current hand again",
         [](TSelectHandForm& f) {
             f.EditHandNumber->setText("abc");
             QTest::mouseClick(f.OKBtn, Qt::LeftButton);
         },
         123, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownNumber;
        // WhenModal runs the action once the dialog is modal. It first captures the number shown
        // selected in the edit box.
        WhenModal<TSelectHandForm>([&](TSelectHandForm* dialog) {
            shownNumber = dialog->EditHandNumber->selectedText();
            c.act(*dialog);
        });
        const int current = form->Game().HandNumber();
        form->Commands().mnuSelectHand()->trigger();
        // The dialog opens with the current hand number selected.
        EXPECT_EQ(shownNumber, QString::number(current));
        EXPECT_EQ(form->Game().HandNumber(), c.hand);
        EXPECT_EQ(form->Game().MoveCount, c.moveCount);
        // The title follows whichever hand is dealt.
        EXPECT_EQ(form->windowTitle(),
                  QStringLiteral("Poker Squares [Hand Number %1]").arg(c.hand));
    }
}

TEST_F(PokerSquaresWindow, RedealDealsTheSameCards) {
    Open();
    // A random hand is used so the redeal is checked away from hand 1.
    form->StartNewHand(NewRandomHand);
    std::vector<std::string> dealt;
    for (const TCard* card : Deck()->Pile.Cards)
        dealt.push_back(card->Name);
    const QString caption = form->windowTitle();
    Click(Cell(3));
    Click(Cell(4));
    // Redeal after two placements restores the deck to the same order under the same title.
    form->Commands().mnuRedealHand()->trigger();
    std::vector<std::string> again;
    for (const TCard* card : Deck()->Pile.Cards)
        again.push_back(card->Name);
    EXPECT_EQ(again, dealt);
    EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(PokerSquaresWindow, SizeLimitAndGridForBothCardSizesAt96Dpi) {
    struct Case {
        int cardSize;
        QSize base;
        QSize card;
        int g, v; // gaps at the base size
    };
    // Card size 0 is small, 45 by 63 in a 556 by 391 base; size 1 is large, 72 by 100 in a 692 by
    // 558 base. g and v are the horizontal and vertical gaps.
    const Case cases[] = {{0, {556, 391}, {45, 63}, 6, 12}, {1, {692, 558}, {72, 100}, 6, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardSize);
        WriteIniInteger("Options", "CardSize", c.cardSize);
        PlaceWindow(10, 10, c.base.width(), c.base.height());
        Open();
        const int frame =
            form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form.get());
        EXPECT_EQ(form->minimumSize(), QSize(c.base.width() + 2 * frame, c.base.height()));
        // A resize to the base size without the frame is held to the minimum, which is wider by
        // two frame widths.
        form->resize(c.base); // held to the limit
        EXPECT_EQ(form->width(), c.base.width() + 2 * frame);
        form->resize(c.base.width() + 2 * frame, c.base.height());
        // The 285 by 277 panel sits 8 pixels from the right and bottom. For large cards with frame
        // f, that puts it at left 399 + 2f and top 273.
        const int panelLeft = form->width() - 285 - 8;
        EXPECT_EQ(form->PanelScore()->geometry(),
                  QRect(panelLeft, c.base.height() - 277 - 8, 285, 277));
        EXPECT_EQ(Deck()->geometry(),
                  QRect(panelLeft, c.v, 8 * 24 + c.card.width(), c.card.height()));
        // What the player sees: every cell a card's size, the five columns
        // spread evenly left of the deck, the five rows evenly down the table.
        std::set<int> lefts, tops;
        for (int cell = 0; cell < GridPlaces; ++cell) {
            const QRect r = Cell(cell)->geometry();
            EXPECT_EQ(r.size(), c.card);
            lefts.insert(r.left());
            tops.insert(r.top());
        }
        ASSERT_EQ(lefts.size(), 5u);
        ASSERT_EQ(tops.size(), 5u);
        // For large cards the lefts are 6, 84, 162, 240 and 318, and the last right edge, 390,
        // stays left of the panel. For small cards they are 6, 57, 108, 159 and 210.
        EXPECT_EQ(*lefts.begin(), c.g);
        EXPECT_EQ(*tops.begin(), c.v);
        for (auto l = std::next(lefts.begin()); l != lefts.end(); ++l)
            EXPECT_EQ(*l - *std::prev(l), c.card.width() + c.g);
        for (auto t = std::next(tops.begin()); t != tops.end(); ++t)
            EXPECT_EQ(*t - *std::prev(t), c.card.height() + c.v);
        EXPECT_LT(*lefts.rbegin() + c.card.width(), panelLeft);
        form->close();
        // The form is closed and dropped so the next case builds a new one with the next card
        // size.
        form.reset();
    }
}

TEST_F(PokerSquaresWindow, FittedCardsFollowEveryResizeAtOnce) {
    // Card size 2 fits the cards to the window.
    WriteIniInteger("Options", "CardSize", 2);
    PlaceWindow(10, 10, 692, 558);
    Open();
    Click(Cell(0)); // a card in the grid, the deck fanned beside
    // The button and font as made are kept to check that they return once large cards are chosen
    // again.
    const QRect madeButton = form->Commands().btnHelp()->geometry();
    const QFont madeFont = form->Panel4->lblHand[1]->font();
    // The smallest window is that of small cards.
    const int frame = form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form.get());
    EXPECT_EQ(form->minimumSize(), QSize(556 + 2 * frame, 391));
    // The sizes run from large-card size up to 1920 by 1080, and down to 560 by 391, near the
    // minimum.
    for (const QSize client : {QSize(692, 558), QSize(1280, 1024), QSize(900, 700),
                               QSize(1920, 1080), QSize(560, 391)}) {
        SCOPED_TRACE(client.width());
        form->resize(client);
        TGridLayoutInput in;
        // The fit is computed from the form's actual size after the resize, with the unscaled 285
        // by 277 panel, the same inputs the window uses.
        in.ClientWidth = form->width();
        in.ClientHeight = form->height();
        in.Panel = {285, 277};
        const TSize card = FitGridCard(in);
        const QSize expected(card.Width, card.Height);
        EXPECT_EQ(TCardImages::CardPixelSize(), expected);
        // The score panel, its toolbar and its text grow with the card.
        const double scale = ControlScale(card);
        const TSize panel = ScaledControl(in.Panel, card);
        EXPECT_EQ(form->PanelScore()->size(), QSize(panel.Width, panel.Height));
        EXPECT_EQ(form->Commands().btnHelp()->width(), ScaledControlLength(madeButton.width(), card));
        EXPECT_EQ(form->Panel4->lblHand[1]->font().pixelSize(),
                  static_cast<int>(std::lround(madeFont.pixelSize() * scale)));
        for (int cell = 0; cell < GridPlaces; ++cell)
            EXPECT_EQ(Cell(cell)->size(), expected);
        EXPECT_EQ(Deck()->height(), card.Height);
        // The deck's fan step is the 8-pixel base step fitted to the card.
        in.DeckXOffset = 8.0f;
        EXPECT_FLOAT_EQ(Deck()->XOffset(), GridInputForCard(in, card).DeckXOffset);
        // Nothing clipped, nothing on top of another.
        std::vector<QRect> views{Deck()->geometry(), form->PanelScore()->geometry()};
        for (int cell = 0; cell < GridPlaces; ++cell)
            views.push_back(Cell(cell)->geometry());
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_TRUE(form->rect().contains(views[i])) << i;
            for (std::size_t j = i + 1; j < views.size(); ++j)
                EXPECT_FALSE(views[i].intersects(views[j])) << i << ", " << j;
        }
    }
    // Back to large cards: the built-in size and the fixed fan step.
    host.changeOptions = [] {
        WriteIniInteger("Options", "CardSize", 1);
        return true;
    };
    form->resize(900, 700);
    form->btnOptionsClick();
    EXPECT_EQ(Cell(3)->size(), QSize(72, 100));
    EXPECT_EQ(TCardImages::CurrentCardSize, FS_LARGE);
    EXPECT_FLOAT_EQ(Deck()->XOffset(), 8.0f);
    // Every control is back at the size it was made with.
    EXPECT_EQ(form->PanelScore()->size(), QSize(285, 277));
    EXPECT_EQ(form->Commands().btnHelp()->geometry(), madeButton);
    EXPECT_EQ(form->Panel4->lblHand[1]->font(), madeFont);
}

TEST_F(PokerSquaresWindow, StoredCardSizesBesideSmallAndFitToWindowAreLarge) {
    // A window larger than large cards need: only "Fit to Window" grows them.
    for (const auto& [stored, card] : {std::pair{0, QSize(45, 63)},
                                       {1, QSize(72, 100)},
                                       {3, QSize(72, 100)},
                                       {-1, QSize(72, 100)},
                                       {99, QSize(72, 100)}}) {
        SCOPED_TRACE(stored);
        WriteIniInteger("Options", "CardSize", stored);
        PlaceWindow(10, 10, 1000, 800);
        Open();
        EXPECT_EQ(Cell(0)->size(), card);
        EXPECT_EQ(TCardImages::CardPixelSize(), card);
        // The form is hidden and dropped so the next stored value opens a new form.
        form->hide();
        form.reset();
    }
    WriteIniInteger("Options", "CardSize", 2);
    // The 1000 by 800 placement from the loop is still stored, so fitted cards grow past the large
    // width.
    Open();
    EXPECT_GT(Cell(0)->width(), 72);
}

TEST_F(PokerSquaresWindow, FittedCardsAreDrawnForANewSizeOnceTheResizeSettles) {
    WriteIniInteger("Options", "CardSize", 2);
    PlaceWindow(10, 10, 692, 558);
    Open();
    // Opened, the window's cards are drawn for its size at once.
    EXPECT_FALSE(TCardImages::FittedSetPending());
    // This is the count of fitted card sets drawn before the resizes.
    const int drawn = TCardImages::FittedSetsDrawn;
    // A drag of the window's edge: resize after resize without a pause.
    for (const int width : {760, 840, 960, 1100})
        form->resize(width, width * 3 / 4);
    EXPECT_EQ(Cell(0)->size(), TCardImages::CardPixelSize()); // the layout follows at once
    // The redraw is deferred, so no new set has been drawn yet.
    EXPECT_TRUE(TCardImages::FittedSetPending());
    EXPECT_EQ(TCardImages::FittedSetsDrawn, drawn);
    // Waits up to 2000 milliseconds for the pending set to be drawn.
    ASSERT_TRUE(QTest::qWaitFor([] { return !TCardImages::FittedSetPending(); }, 2000));
    EXPECT_EQ(TCardImages::FittedSetsDrawn, drawn + 1); // once, for the last size
    // The drawn images are the size the cells now have.
    EXPECT_EQ(QSize(TCardImages::CardImages->Width(), TCardImages::CardImages->Height()),
              Cell(0)->size());
    // After three settle periods, no further set has been drawn.
    QTest::qWait(3 * TTableLayout::CardSettleMilliseconds);
    EXPECT_EQ(TCardImages::FittedSetsDrawn, drawn + 1);
}

TEST_F(PokerSquaresWindow, TheOptionsRepriceTheGridAndChangeItsLook) {
    Open();
    Click(Cell(0)); // 8S
    Click(Cell(1)); // JS
    Click(Cell(2)); // 8D: a pair in row 1
    // The row 1 check is made under the default Wild scoring before ScoreSystem 1 reprices the
    // same three cards.
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), QString::number(2 * 27));
    host.changeOptions = [] {
        WriteIniInteger("Options", "ScoreSystem", 1);
        return false;
    };
    form->btnOptionsClick();
    EXPECT_EQ(form->Panel4->lblHand[1]->text(), "One Pair");
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), "2");
    // Under American scoring the lone cards in the columns add nothing here, so the total is the
    // pair's 2.
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), "2");
    EXPECT_EQ(form->ScoreModeLabel()->text(), "American Scoring");

    host.changeOptions = [] {
        // The background and card size change together, and the lambda returns true.
        WriteIniInteger("Options", "BackgroundType", 1);
        WriteIniInteger("Options", "CardSize", 0);
        return true;
    };
    form->btnOptionsClick();
    // Cells and deck alike switch to bitmap backgrounds.
    EXPECT_EQ(Cell(5)->BackgroundMode(), FS_BITMAP);
    EXPECT_EQ(Deck()->BackgroundMode(), FS_BITMAP);
    EXPECT_NE(Cell(5)->BackgroundBitmap, nullptr);
    EXPECT_EQ(Cell(5)->size(), QSize(45, 63)); // the grid is laid out again at once
    // Small cards make the deck 192 + 45 = 237 wide.
    EXPECT_EQ(Deck()->width(), 8 * 24 + 45);
}

TEST_F(PokerSquaresWindow, HintMarksAFreeCellAndIsNoMove) {
    Open();
    Click(Cell(0)); // 8S
    Click(Cell(1)); // JS
    // The sounds are cleared so any sound the hint made would show.
    host.sounds.clear();
    const int games = GamesRecorded();
    const int depth = form->Game().UndoHistory().Depth();
    const QString total = form->Panel4->lblTotalScore->text();

    QTest::keyClick(form.get(), Qt::Key_H); // the key works without the menu
    // The hint search finishes asynchronously. The test waits up to 20 seconds for a cell to be
    // marked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->HintCell() >= 0; }, 20000));
    const int hinted = form->HintCell();
    EXPECT_TRUE(form->Squares().IsFree(hinted));
    const THintMark* mark = form->Hint().Marks().front();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->geometry(), Cell(hinted)->geometry());
    const int expected = form->Hint().Shown()->Value;
    EXPECT_GT(expected, 0);
    // The badge text carries the value of the shown hint.
    EXPECT_EQ(form->Hint().Badge().Label(), QStringLiteral("expected total %1").arg(expected));
    // The badge sits on the mark, or just under it where the card is too
    // narrow for it.
    const QRect badge = form->Hint().Badge().geometry();
    EXPECT_TRUE(form->Hint().Badge().isVisible());
    EXPECT_TRUE(badge.left() <= mark->geometry().center().x() &&
                mark->geometry().center().x() <= badge.right());
    EXPECT_TRUE(badge.top() >= mark->geometry().top() &&
                badge.top() <= mark->geometry().bottom() + 4);
    // The tooltip adds the hinted row and column. For example, cell 7 reads row 2, column 3. 23
    // cards remain after two placements.
    EXPECT_EQ(Deck()->toolTip(), QStringLiteral("The deck contains 23 cards\nHint: row %1, "
                                                "column %2, expected final score %3")
                                     .arg(hinted / 5 + 1)
                                     .arg(hinted % 5 + 1)
                                     .arg(expected));
    // Not a move: no count, no undo step, no sound, nothing recorded.
    EXPECT_EQ(form->Game().MoveCount, 2);
    EXPECT_EQ(form->Game().UndoHistory().Depth(), depth);
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 23);
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), total);
    EXPECT_EQ(GamesRecorded(), games);
    EXPECT_TRUE(host.sounds.empty());

    // The next move ends it.
    Click(Cell(hinted));
    EXPECT_EQ(form->HintCell(), -1);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(Deck()->toolTip(), "The deck contains 22 cards");

    // From the popup menu; a move made while it is still searching drops it.
    form->Commands().mnuHint()->trigger();
    EXPECT_TRUE(form->Hint().Busy());
    // Cells 0, 1 and the hinted cell are filled, and the hinted cell is at least 2. So cell 2 is
    // free unless it was the hinted one, in which case cell 3 is used.
    Click(hinted == 2 ? Cell(3) : Cell(2));
    EXPECT_FALSE(form->Hint().Busy());
    // The 400-millisecond wait confirms that the dropped search shows no late hint.
    QTest::qWait(400);
    EXPECT_EQ(form->HintCell(), -1);

    // Closing while it searches cancels it.
    form->Commands().mnuHint()->trigger();
    EXPECT_TRUE(form->close()); // the test host answers Yes
    EXPECT_FALSE(form->Hint().Busy());
}

TEST_F(PokerSquaresWindow, HintIsOffOnceTheGridIsFull) {
    Open();
    EXPECT_TRUE(form->Commands().mnuHint()->isEnabled());
    // Filling all 25 cells disables Hint, and dealing hand 2 enables it again.
    for (int cell = 0; cell < 25; ++cell)
        Click(Cell(cell));
    EXPECT_FALSE(form->Commands().mnuHint()->isEnabled());
    form->StartNewHand(2);
    EXPECT_TRUE(form->Commands().mnuHint()->isEnabled());
}

TEST_F(PokerSquaresWindow, HelpButtonAndF1OpenTheGamesTopic) {
    Open();
    QTest::mouseClick(form->Commands().btnHelp(), Qt::LeftButton);
    QTest::keyClick(form.get(), Qt::Key_F1);
    // The button and F1 each ask for topic 185, once each.
    EXPECT_EQ(host.helpTopics, std::vector<int>({185, 185}));
}

TEST_F(PokerSquaresWindow, F1InTheSelectHandDialogAsksTheHostForItsTopic) {
    Open();
    WhenModal<TSelectHandForm>([](TSelectHandForm* dialog) {
        // F1 inside the dialog asks the host for the dialog's own topic. reject then closes the
        // dialog.
        QTest::keyClick(dialog, Qt::Key_F1);
        dialog->reject();
    });
    form->mnuSelectHandClick();
    EXPECT_EQ(host.helpTopics, std::vector<int>({TSelectHandForm::HelpContext}));
}

} // namespace
