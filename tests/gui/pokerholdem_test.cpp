// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Holdem window, driven headless by simulated mouse and keys: the
// hold buttons, Deal, the stock, Cash In, the keys in either case and only
// while their button is enabled, undo putting back the state it restores,
// the layout with both card sizes, and the launcher opening it.
#include "games/context.h"
#include "games/framework/holdhandlayout.h"
#include "games/framework/window/scoresheet.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "hands/scoring.h"
#include "shell/catalogue.h"
#include "shell/gamewindows.h"
#include "store/gamedata.h"
#include "tests/gui/gamewindowtesting.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// SetUp places the window at 720 by 440, and Open shows hand 1. The helpers reach each position's
// card view and hold button, send keys to the form and read the game's hand text.
class PokerHoldemWindow : public TGameWindowTest<TPokerHoldemForm> {
protected:
    void SetUp() override {
        TGameWindowTest::SetUp();
        PlaceWindow("Poker Holdem", 0, 0, 720, 440);
    }
    void Open() { TGameWindowTest::Open(1); }

    TPokerHoldemGame& Game() { return form->Holdem(); }
    TCardPileView* Card(int position) const {
        return form->CardPileView[static_cast<std::size_t>(position)];
    }
    QPushButton* Hold(int position) const {
        return form->btnHold[static_cast<std::size_t>(position)];
    }
    // The char overload sends letters and digits; the Qt::Key overload sends keys such as F1.
    void Key(char key) { QTest::keyClick(form.get(), key); }
    void Key(Qt::Key key) { QTest::keyClick(form.get(), key); }
    // The hand text uses two characters per card: the slices at 0 and 4 are positions 0 and 2.
    QString HandText() { return QString::fromStdString(Game().HandText()); }
    // Draws everything away until the stock is out and drawing is over.
    void DrawUntilOver() {
        // Deal becomes disabled once the stock is out or drawing is over, which is what ends the
        // loop.
        while (form->btnDeal->isEnabled())
            Click(form->btnDeal, {40, 30});
    }
};

TEST_F(PokerHoldemWindow, OpensWithTheHandTheStockAndAnEmptySheet) {
    Open();
    EXPECT_EQ(form->windowTitle(), "Poker Holdem [Hand Number 1]");
    // The stock starts with 99 cards, and its tooltip shows the count.
    EXPECT_EQ(form->DeckPileView()->Pile.GetCardCount(), 99);
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 99");
    for (int position = 0; position < HandPositions; ++position) {
        // Each position starts as Discard, enabled, with one face-up card.
        EXPECT_EQ(Hold(position)->text(), "Discard");
        EXPECT_TRUE(Hold(position)->isEnabled());
        ASSERT_EQ(Card(position)->Pile.GetCardCount(), 1);
        EXPECT_TRUE(Card(position)->Pile.CardAt(0)->FaceUp);
    }
    EXPECT_EQ(form->btnDeal->text(), "Deal");
    EXPECT_EQ(form->btnCashIn->text(), "Cash In");
    EXPECT_TRUE(form->btnDeal->isEnabled());
    EXPECT_TRUE(form->btnCashIn->isEnabled());
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled());
    // The hand labels show the category name, card total and hand score of CurrentHand.
    const TCurrentHand& hand = Game().CurrentHand;
    EXPECT_EQ(form->lblHand->text().toStdString(),
              HandNames[static_cast<std::size_t>(hand.Category)]);
    EXPECT_EQ(form->lblCardTotal->text(), QString::number(hand.CardTotal));
    EXPECT_EQ(form->lblHandScore->text(), QString::number(hand.HandScore));
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), "Hand #1");
    EXPECT_EQ(form->Panel4->lblScorePosition[10]->text(), "Hand #10");
    // Each of the HandSlotCount sheet rows starts as "-" with score 0.
    for (int row = 1; row <= HandSlotCount; ++row) {
        EXPECT_EQ(form->Panel4->lblHand[static_cast<std::size_t>(row)]->text(), "-");
        EXPECT_EQ(form->Panel4->lblScore[static_cast<std::size_t>(row)]->text(), "0");
    }
    QStringList captions;
    for (const QAction* action : form->Commands().PopupMenu1()->actions())
        captions << action->text();
    // Unlike the cash-in panel games, the menu has no Cash In entry; the Cash In button does that
    // job.
    EXPECT_EQ(captions,
              QStringList({"&Undo", "&New Hand", "&Redeal Hand", "&Select Hand...", "&Hint",
                           "E&xit"}));
    Key(Qt::Key_F1);
    // F1 asks for help topic 172.
    EXPECT_EQ(host.helpTopics, std::vector<int>{172});
}

TEST_F(PokerHoldemWindow, ButtonsCardsAndTheStockPlayTheGame) {
    Open();
    const QString dealt = HandText();
    // Clicking a hold button and clicking a card both set a position to Hold.
    Click(Hold(0), {10, 10});
    Click(Card(2), {20, 20});
    EXPECT_EQ(Hold(0)->text(), "Hold");
    EXPECT_EQ(Hold(2)->text(), "Hold");
    EXPECT_FALSE(form->Commands().btnUndo()->isEnabled()); // marks are no undo step
    Click(form->btnDeal, {40, 30});
    // Positions 0 and 2 were held, so their two-character slices are unchanged after the draw.
    EXPECT_EQ(HandText().mid(0, 2), dealt.mid(0, 2));
    EXPECT_EQ(HandText().mid(4, 2), dealt.mid(4, 2));
    // Three discarded positions are redrawn: 99 - 3 = 96. The stock click draws three more,
    // leaving 93.
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 96");
    EXPECT_EQ(Hold(0)->text(), "Hold"); // a draw keeps the marks
    EXPECT_TRUE(form->Commands().btnUndo()->isEnabled());
    Click(form->DeckPileView(), {30, 40}); // the stock draws too
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 93");
    EXPECT_EQ(Game().MoveCount, 2);
    const std::string hand = form->lblHand->text().toStdString();
    Click(form->btnCashIn, {40, 30});
    EXPECT_EQ(form->Panel4->lblHand[1]->text().toStdString(), hand);
    EXPECT_EQ(form->Panel4->lblTotalScore->text(), QString::number(Game().TotalScore));
    // Cash In records the hand and deals five new cards, 93 - 5 = 88, with every mark back to
    // Discard.
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 88");
    EXPECT_EQ(Hold(0)->text(), "Discard");
    EXPECT_EQ(Game().MoveCount, 3);
}

TEST_F(PokerHoldemWindow, KeysInEitherCase) {
    Open();
    // Digits 1 to 5 toggle their position: 1 is held and 0 is discard in HoldMarks. A second '5'
    // turns position 5 back to MarkDiscard.
    Key('1');
    Key('5');
    EXPECT_EQ(Game().HoldMarks, (std::array<int, 5>{1, 0, 0, 0, 1}));
    Key('5');
    EXPECT_EQ(Game().HoldMarks[4], MarkDiscard);
    // d deals, u undoes and c cashes in, in either case, each counting as shown by MoveCount.
    Key('d');
    EXPECT_EQ(Game().MoveCount, 1);
    Key('D');
    EXPECT_EQ(Game().MoveCount, 2);
    Key('u');
    EXPECT_EQ(Game().MoveCount, 1);
    Key('U');
    EXPECT_EQ(Game().MoveCount, 0);
    Key('c');
    EXPECT_EQ(Game().MoveCount, 1);
    EXPECT_FALSE(Game().Sheet.Slots[0].IsEmpty());
    Key('C');
    EXPECT_FALSE(Game().Sheet.Slots[1].IsEmpty());
    // The answer list holds one refusal, so 'N' asks once and nothing changes. The following 'n'
    // starts a new hand, and the ini game count then reads 1.
    host.answers = {false};
    Key('N');
    EXPECT_EQ(host.questions.size(), 1);
    EXPECT_EQ(Game().MoveCount, 2);
    Key('n');
    EXPECT_EQ(Game().MoveCount, 0);
    EXPECT_EQ(ReadIniInteger("Poker Holdem", "Games", 0), 1);
    // 'q' is ignored; 'X' closes the window.
    Key('q'); // not a key of the game
    Key('X');
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PokerHoldemWindow, KeysActOnlyWhileTheirButtonIsEnabled) {
    Open();
    int beeps = 0;
    // The hook counts undo beeps. Undo with only the starting position in the history (depth 1)
    // neither beeps nor changes the hand.
    SetUndoBeepHook([&beeps] { ++beeps; });
    const QString dealt = HandText();
    Key('u'); // nothing to undo
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(HandText(), dealt);
    EXPECT_EQ(Game().UndoHistory().Depth(), 1);

    DrawUntilOver();
    ASSERT_FALSE(form->btnDeal->isEnabled());
    EXPECT_FALSE(form->DeckPileView()->isEnabled());
    const int moves = Game().MoveCount;
    // With Deal and the stock disabled, 'd' makes no move. '3' leaves the position at MarkOff with
    // its button showing "-".
    Key('d');
    Key('3');
    EXPECT_EQ(Game().MoveCount, moves);
    EXPECT_EQ(Game().HoldMarks[2], MarkOff);
    EXPECT_EQ(Hold(2)->text(), "-");
    // Cashing in every slot ends the game, which disables Cash In. The extra 'c' and 'd' then do
    // nothing: moves + 10 counts only the ten cash-ins, and the total is unchanged.
    for (int hand = 0; hand < HandSlotCount; ++hand)
        Key('c');
    ASSERT_FALSE(Game().HandInProgress());
    ASSERT_FALSE(form->btnCashIn->isEnabled());
    const int total = Game().TotalScore;
    Key('c');
    Key('d');
    EXPECT_EQ(Game().MoveCount, moves + 10);
    EXPECT_EQ(Game().TotalScore, total);
    // The hook captures the local beeps by reference, so it is cleared before the test returns.
    SetUndoBeepHook({});
}

TEST_F(PokerHoldemWindow, UndoPutsBackTheDrawingOverStateAndTheDeckHint) {
    Open();
    Click(Hold(0), {10, 10});
    Click(form->btnDeal, {40, 30});
    // Only position 0 is held, so four cards are drawn: 99 - 4 = 95. Undo puts the stock back to
    // 99.
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 95");
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_EQ(form->DeckPileView()->toolTip(), "Cards In Deck: 99");
    EXPECT_EQ(Hold(0)->text(), "Hold"); // on Hold now, so it stays

    DrawUntilOver();
    Click(form->btnCashIn, {40, 30});
    // Undoing the cash-in restores the drawing-over state. Deal, the stock, the cards and the
    // holds stay disabled, and only Cash In is live.
    Click(form->Commands().btnUndo(), {12, 12});
    EXPECT_FALSE(form->btnDeal->isEnabled());
    EXPECT_FALSE(form->DeckPileView()->isEnabled());
    EXPECT_TRUE(form->btnCashIn->isEnabled());
    for (int position = 0; position < HandPositions; ++position) {
        EXPECT_EQ(Hold(position)->text(), "-");
        EXPECT_FALSE(Hold(position)->isEnabled());
        EXPECT_FALSE(Card(position)->isEnabled());
    }
    EXPECT_EQ(form->DeckPileView()->toolTip(),
              QStringLiteral("Cards In Deck: %1").arg(form->DeckPileView()->Pile.GetCardCount()));
}

TEST_F(PokerHoldemWindow, EnglishSlotPointsAgainstTheWildHandScore) {
    Open();
    // The options hook stores ScoreSystem 0 and returns false, and the form then shows English
    // scoring.
    host.changeOptions = [] {
        WriteIniInteger("Options", "ScoreSystem", 0);
        return false;
    };
    form->btnOptionsClick();
    EXPECT_EQ(form->ScoreModeLabel()->text(), "English Scoring");
    const TCurrentHand hand = Game().CurrentHand;
    // The table score stays at the wild value, but the sheet slot records the English points for
    // the same hand.
    EXPECT_EQ(form->lblHandScore->text(),
              QString::number(HandScore(hand.Category, hand.CardTotal, WildScoring)));
    Click(form->btnCashIn, {40, 30});
    EXPECT_EQ(form->Panel4->lblScore[1]->text(),
              QString::number(HandScore(hand.Category, hand.CardTotal, EnglishScoring)));
}

TEST_F(PokerHoldemWindow, LayoutForBothCardSizes) {
    struct Case {
        int cardSize;
        QSize base;
        QSize card;
    };
    // Card size 0 is 45 by 63 in a 576 by 392 base; size 1 is 72 by 100 in 699 by 427.
    const Case cases[] = {{0, {576, 392}, {45, 63}}, {1, {699, 427}, {72, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardSize);
        WriteIniInteger("Options", "CardSize", c.cardSize);
        PlaceWindow("Poker Holdem", 10, 10, c.base.width(), c.base.height());
        Open();
        // The form is shrunk to its minimum so the layout is checked at the smallest size.
        form->resize(form->minimumSize());
        EXPECT_EQ(form->minimumHeight(), c.base.height());
        const QRect panel = form->PanelScore()->geometry();
        // The score panel is 285 by 277, with 8 pixels of margin to the right and bottom edges
        // (293 = 285 + 8).
        EXPECT_EQ(panel, QRect(form->width() - 293, form->height() - 285, 285, 277));
        const QRect deck = form->DeckPileView()->geometry();
        // The stock is centred in the height above the panel and fans 2 pixels per card: 99 * 2 +
        // card width.
        const int top = (panel.top() - c.card.height()) / 2;
        EXPECT_EQ(deck, QRect(panel.left(), top, 99 * 2 + c.card.width(), c.card.height()));
        for (int position = 0; position < HandPositions; ++position)
            EXPECT_EQ(Card(position)->geometry().size(), c.card);
        // Each hold button sits under its own card, left to right.
        for (int position = 0; position < HandPositions; ++position) {
            const QRect card = Card(position)->geometry();
            const QRect hold = Hold(position)->geometry();
            EXPECT_GT(hold.top(), card.bottom());
            EXPECT_LT(hold.left(), card.right());
            EXPECT_GT(hold.right(), card.left());
            if (position > 0) {
                EXPECT_GT(card.left(), Card(position - 1)->geometry().right());
                EXPECT_GT(hold.left(), Hold(position - 1)->geometry().left());
            }
        }
        // Nothing on the table overlaps, and it all fits in the window.
        std::vector<QWidget*> table = {form->btnDeal, form->btnCashIn, form->PanelHand,
                                       form->DeckPileView(), form->PanelScore()};
        for (int position = 0; position < HandPositions; ++position) {
            table.push_back(Card(position));
            table.push_back(Hold(position));
        }
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Every widget lies inside the form and no two intersect; failures print the indices.
            EXPECT_TRUE(form->rect().contains(table[i]->geometry())) << i;
            for (std::size_t j = i + 1; j < table.size(); ++j)
                EXPECT_FALSE(table[i]->geometry().intersects(table[j]->geometry()))
                    << i << " " << j;
        }
        // Deal lines up with the first hold's left edge, and Cash In with the last hold's right
        // edge.
        EXPECT_EQ(form->btnDeal->x(), Hold(0)->x());
        EXPECT_EQ(form->btnCashIn->geometry().right(), Hold(4)->geometry().right());
        form->close();
        // The form is dropped so the next case opens a new one with its own CardSize.
        form.reset();
    }
}

TEST_F(PokerHoldemWindow, FittedCardsTakeTheRoomOfEveryWindowSize) {
    WriteIniInteger("Options", "CardSize", 2);
    Open();
    // The smallest window is that of small cards.
    EXPECT_EQ(form->minimumHeight(), 392);
    int previous = 0;
    // The first two sizes are the base sizes of small and large cards.
    for (const QSize client : {QSize(576, 392), QSize(699, 427), QSize(1000, 700), QSize(1280, 994),
                               QSize(1920, 1050)}) {
        SCOPED_TRACE(client.width());
        form->resize(client);
        const QSize card = Card(0)->size();
        ExpectFittedCard(card);
        EXPECT_GE(card.width(), previous); // a larger window, cards no smaller
        previous = card.width();
        if (client.width() >= 699) {
            EXPECT_GE(card.width(), 72); // where large cards fit, at least those
        }
        std::vector<QWidget*> table = {form->btnDeal, form->btnCashIn, form->PanelHand,
                                       form->DeckPileView(), form->PanelScore()};
        for (int position = 0; position < HandPositions; ++position) {
            EXPECT_EQ(Card(position)->size(), card);
            table.push_back(Card(position));
            table.push_back(Hold(position));
        }
        ExpectWholeAndApart(form.get(), table);
        // The panel and the buttons grow with the cards.
        const TSize fitted{card.width(), card.height()};
        // The panel's design size of 285 by 277 and Deal's 86 by 61 are scaled to the fitted card
        // by ScaledControl.
        const TSize panel = ScaledControl({285, 277}, fitted);
        EXPECT_EQ(form->PanelScore()->size(), QSize(panel.Width, panel.Height));
        const TSize deal = ScaledControl({86, 61}, fitted);
        EXPECT_EQ(form->btnDeal->size(), QSize(deal.Width, deal.Height));
        // The stock's fan grows with the cards as far as the panel is wide,
        // and closes up beyond: it starts at the panel's left edge whatever
        // the card, so it never takes room from the hand.
        const float closed = static_cast<float>(panel.Width - card.width()) / 99;
        EXPECT_FLOAT_EQ(form->DeckPileView()->XOffset(),
                        std::min(2.0f * static_cast<float>(card.width()) / 72, closed));
        EXPECT_EQ(form->DeckPileView()->x(), form->PanelScore()->x());
        EXPECT_LE(form->DeckPileView()->geometry().right(), form->PanelScore()->geometry().right());
        // The table stands in the middle from top to bottom (where only that
        // leaves the panel too little margin, the cards go halfway between
        // the top and the panel: within a gap of the middle).
        const int above = form->DeckPileView()->y();
        // geometry().bottom() is the last pixel row, hence the -1 to get the space under the
        // panel.
        const int below = form->height() - form->PanelScore()->geometry().bottom() - 1;
        EXPECT_LE(std::abs(above - below), ScaledControlLength(8, fitted))
            << above << " above, " << below << " below";
        EXPECT_GE(below, 8);
    }
    // The largest window fits cards more than 144 pixels wide, twice the large card's 72.
    EXPECT_GT(previous, 2 * 72);
}

TEST_F(PokerHoldemWindow, TheLauncherOpensItAndAFinishedGameIsRecordedAsGameFive) {
    QWidget launcher;
    bool played = false;
    // The callback runs while the form is open from the launcher. Cashing in every slot finishes
    // the game, so closing asks nothing.
    WhenModal<TPokerHoldemForm>([&](TPokerHoldemForm* game) {
        for (int hand = 0; hand < HandSlotCount; ++hand)
            game->btnCashIn->click();
        played = !game->Holdem().HandInProgress();
        game->close(); // finished: no question
    });
    // The catalogue row gives the launcher index. The finished game raises the ini game count to
    // 1.
    EXPECT_TRUE(OpenGameWindow(CatalogueRowOf<TPokerHoldemForm>().Traits.Index, &launcher));
    EXPECT_TRUE(played);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ReadIniInteger("Poker Holdem", "Games", 0), 1);
}

} // namespace
