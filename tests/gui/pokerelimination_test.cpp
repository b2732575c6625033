// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Elimination window, driven headless by simulated mouse input:
// placing by click and by drag, cash-ins by label and by menu, rearranging
// drags once the deck is empty, and the deck after an undo and a new deal.
#include "games/framework/window/cashinpanel.h"
#include "store/gamedata.h"
#include "shell/gamewindows.h"
#include "tests/gui/gamewindowtesting.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/framework/window/scoresheet.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

namespace {

// SetUp places the window at 700 by 560 before any test opens the form. The helpers then read the
// form's piles, labels and game so that what is drawn can be compared with the game state.
class PokerEliminationWindow : public TGameWindowTest<TPokerEliminationForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        PlaceWindow("Poker Elimination", 0, 0, 700, 560);
    }
    void Open() { TGameWindowTest::Open(11); }

    TPokerEliminationGame& Game() const { return form->Elimination(); }
    // The grid is five places wide, counted row by row (place = row * 5 + column): places 0 to 4
    // complete row 0 and label 0, while places 0, 5, 10, 15 and 20 complete column 1.
    TCardPileView* Place(int place) const {
        return form->CardPileView[static_cast<std::size_t>(place)];
    }
    TCardPileView* Deck() const { return form->DeckPileView(); }
    QLabel* Label(int line) const { return form->CashIn->lblLines[static_cast<std::size_t>(line)]; }
    // Reads the one card on a place through CardAt(0), so the place must hold a card; the tests
    // assert the count first where that is in doubt.
    std::string NameOn(int place) const { return Place(place)->Pile.CardAt(0)->Name; }
    std::string TopName() const { return Deck()->Pile.CardAt(TCardPile::TopIndex)->Name; }
    // Offsets 40 by 40 into the last card position, the top card, so a press lands on the card a
    // drag takes. With 52 cards it is card 51's corner plus (40, 40).
    QPoint DeckTop() const {
        return Deck()->CardPosition(Deck()->Pile.GetCardCount() - 1) + QPoint(40, 40);
    }
    // Fills the grid in place order and cashes in column 5 whenever it is
    // full, until the deck is empty (six hands cashed in).
    void PlayUntilTheDeckIsEmpty() {
        while (Game().Deck().GetCardCount() > 0) {
            int open = -1;
            // Scanning from the last place down to 0 leaves open at the lowest empty place, so the
            // grid fills in place order.
            for (int place = GridPlaces - 1; place >= 0; --place)
                if (Place(place)->Pile.GetCardCount() == 0)
                    open = place;
            if (open < 0) {
                ASSERT_TRUE(Game().MakeMove(TMove::CashIn(9)));
            } else {
                ASSERT_TRUE(Game().MakeMove(TMove::PlaceCard(open)));
            }
        }
    }
};

TEST_F(PokerEliminationWindow, OpensWithTheWholeDeckAndAnEmptyScoreSheet) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Poker Elimination [Hand Number 11]");
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 52);
    EXPECT_EQ(Deck()->toolTip(), "The deck contains 52 cards");
    // The deck view is 4 pixels per card plus one card's 72: 4 * 52 + 72 = 280.
    EXPECT_EQ(Deck()->width(), 4 * 52 + 72);
    // Row labels sit at y 8 and column labels at y 24, with the left edges of both stepping by 53.
    const int rowLefts[] = {12, 65, 118, 171, 224};
    const int columnLefts[] = {16, 69, 122, 175, 228};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Label(k)->pos(), QPoint(rowLefts[k], 8));
        EXPECT_EQ(Label(5 + k)->pos(), QPoint(columnLefts[k], 24));
    }
    // With the grid empty, no line can be cashed, so every label starts disabled.
    for (int line = 0; line < LineCount; ++line)
        EXPECT_FALSE(Label(line)->isEnabled());
    const int lefts[] = {8, 54, 99, 145, 190, 236};
    const QToolButton* buttons[] = {form->Commands().btnNewHand(), form->Commands().btnUndo(), form->Commands().btnStats(),
                                    form->Commands().btnOptions(), form->Commands().btnExit(), form->Commands().btnHelp()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(lefts[i], 4, 25, 25));
    QStringList captions;
    for (const QAction* action : form->Commands().PopupMenu1()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"Cash In", "&Undo", "&New Hand", "&Redeal Hand",
                                     "&Select Hand...", "&Hint", "E&xit"}));
    EXPECT_FALSE(form->CashIn->mnuCashInEntry->isVisible());
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), "Hand #1");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Hand #10");
    EXPECT_EQ(form->Panel4->lblHand[1]->text(), "-");
    EXPECT_EQ(form->Panel4->lblScore[10]->text(), "0");
    EXPECT_EQ(form->PanelScore()->size(), QSize(285, 313));
    QTest::keyClick(form.get(), Qt::Key_F1);
    // F1 goes to the host as help topic 170, recorded in host.helpTopics.
    EXPECT_EQ(host.helpTopics, std::vector<int>{170});
}

TEST_F(PokerEliminationWindow, ClicksFillARowWhichIsCashedInByItsLabelOrItsMenuEntry) {
    Open();
    for (int place = 0; place < 4; ++place)
        Click(Place(place));
    // A filled place is disabled, so the second click on place 0 is ignored, as the move count
    // staying at 4 shows.
    EXPECT_FALSE(Place(0)->isEnabled());
    EXPECT_FALSE(Label(0)->isEnabled());
    Click(Place(0)); // closed: nothing
    EXPECT_EQ(Game().MoveCount, 4);
    // The fifth card completes row 0. Column 1 has one card, so its menu line (mnuLines[5]) stays
    // hidden.
    Click(Place(4));
    ASSERT_TRUE(Label(0)->isEnabled());
    EXPECT_TRUE(form->CashIn->mnuCashInEntry->isVisible());
    EXPECT_TRUE(form->CashIn->mnuLines[0]->isVisible());
    EXPECT_FALSE(form->CashIn->mnuLines[5]->isVisible());
    // Choices()[0] is row 0's offer, and its label tooltip is the hand name, a comma and the
    // points.
    const TCashInChoice row = Game().Choices()[0];
    EXPECT_EQ(Label(0)->toolTip().toStdString(), HandNames[static_cast<std::size_t>(row.Category)] +
                                                     ", " + std::to_string(row.Points));

    // A label click cashes in row 0: the hand goes to sheet slot 1 and the total. The five places
    // are emptied, reopened and bordered.
    Click(Label(0), {5, 5});
    EXPECT_EQ(form->Panel4->lblHand[1]->text().toStdString(),
              HandNames[static_cast<std::size_t>(row.Category)]);
    EXPECT_EQ(form->Panel4->lblScore[1]->text(), QString::number(row.Points));
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(row.Points));
    EXPECT_FALSE(Label(0)->isEnabled());
    EXPECT_FALSE(form->CashIn->mnuCashInEntry->isVisible());
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(Place(place)->Pile.GetCardCount(), 0);
        EXPECT_TRUE(Place(place)->isEnabled());
        EXPECT_TRUE(Place(place)->IsBordered());
    }

    // place * 5 gives places 0, 5, 10, 15 and 20, column 1.
    for (int place = 0; place < 5; ++place)
        Click(Place(place * 5));
    form->CashIn->mnuLines[5]->trigger(); // column 1
    EXPECT_NE(form->Panel4->lblHand[2]->text(), "-");
    EXPECT_EQ(Place(0)->Pile.GetCardCount(), 0);
    // Ten moves are the ten placements, so neither cash-in adds to MoveCount.
    EXPECT_EQ(Game().MoveCount, 10);

    // Undo takes back the column 1 cash-in: slot 2 reads "-" again, place 0 has its card back and
    // label 5 is enabled.
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(form->Panel4->lblHand[2]->text(), "-");
    EXPECT_EQ(Place(0)->Pile.GetCardCount(), 1);
    EXPECT_TRUE(Label(5)->isEnabled());
}

TEST_F(PokerEliminationWindow, ADragFromTheDeckLandsOnAnOpenPlaceOnly) {
    Open();
    Click(Place(0));
    const std::string top = TopName();
    // Onto a closed place (the window refuses it), then onto the bare table.
    Drag(Deck(), DeckTop(), Place(0));
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 51);
    EXPECT_EQ(TopName(), top);
    EXPECT_EQ(Game().MoveCount, 1);
    // The point lies 3 pixels right of place 4 and 40 below the deck, on no pile.
    const QPoint table(Place(4)->geometry().right() + 3, Deck()->geometry().bottom() + 40);
    // The press picks up the top card and passes over open place 6, but the release on the bare
    // table places nothing.
    PressAt(Deck(), DeckTop());
    MoveTo(Place(6));
    QTest::mouseMove(Window(), table);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, table);
    EXPECT_EQ(Place(6)->Pile.GetCardCount(), 0);
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 51);

    Drag(Deck(), DeckTop(), Place(6));
    ASSERT_EQ(Place(6)->Pile.GetCardCount(), 1);
    EXPECT_EQ(NameOn(6), top);
    EXPECT_FALSE(Place(6)->isEnabled());
    // The next deck card is face up once the dragged card has gone.
    EXPECT_TRUE(Deck()->Pile.CardAt(TCardPile::TopIndex)->FaceUp);
    EXPECT_EQ(Game().MoveCount, 2);
}

TEST_F(PokerEliminationWindow, OnceTheDeckIsEmptyCardsAreSwappedAndMovedByDrag) {
    Open();
    PlayUntilTheDeckIsEmpty();
    // With the deck empty, every place is enabled, the filled ones too, so cards can be picked up
    // to rearrange.
    for (int place = 0; place < GridPlaces; ++place)
        ASSERT_TRUE(Place(place)->isEnabled());
    EXPECT_EQ(Deck()->toolTip(), "The deck contains 0 cards");
    const std::string first = NameOn(0), second = NameOn(1);
    const int moves = Game().MoveCount;
    host.sounds.clear();
    // A drop on a filled place swaps the two cards and plays CardUp then CardDown.
    Drag(Place(0), {30, 40}, Place(1), {30, 40});
    EXPECT_EQ(host.sounds, (std::vector<GameSound>{GameSound::CardUp, GameSound::CardDown}));
    EXPECT_EQ(NameOn(0), second);
    EXPECT_EQ(NameOn(1), first);
    ASSERT_EQ(Place(14)->Pile.GetCardCount(), 0);
    // A drop on an empty place moves the card and leaves its old place empty.
    Drag(Place(1), {30, 40}, Place(14), {30, 40});
    EXPECT_EQ(Place(1)->Pile.GetCardCount(), 0);
    EXPECT_EQ(NameOn(14), first);
    // A drop on its own place changes nothing, so only the swap and the move count (moves + 2).
    Drag(Place(14), {30, 40}, Place(14), {40, 50}); // back on its own place
    EXPECT_EQ(NameOn(14), first);
    EXPECT_EQ(Game().MoveCount, moves + 2);
}

// An undo into a position with an empty deck, then New Hand: the new deck's
// top card can be dragged.
TEST_F(PokerEliminationWindow, AfterAnUndoIntoAnEmptyDeckTheNextDealCanBeDragged) {
    Open();
    PlayUntilTheDeckIsEmpty();
    // One rearranging drag gives undo a step whose position still has an empty deck.
    Drag(Place(0), {30, 40}, Place(14), {30, 40});
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(Deck()->Pile.GetCardCount(), 0);
    // The deck view stays enabled while empty, so the next deal can be dragged from.
    EXPECT_TRUE(Deck()->isEnabled());
    Click(form->Commands().btnNewHand(), {12, 12});
    // One question is asked, and the new deal goes ahead, as the 52-card deck shows.
    EXPECT_EQ(host.questions.size(), 1);
    ASSERT_EQ(Deck()->Pile.GetCardCount(), 52);
    EXPECT_TRUE(Deck()->isEnabled());
    const std::string top = TopName();
    Drag(Deck(), DeckTop(), Place(12));
    ASSERT_EQ(Place(12)->Pile.GetCardCount(), 1);
    EXPECT_EQ(NameOn(12), top);
}

} // namespace
