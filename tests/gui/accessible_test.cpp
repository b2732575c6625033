// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a game window, through Qt's accessibility
// interfaces: every place of the grid by its row, column and card, before
// and after a move, the deck, a cash-in label and a hold button; the score
// sheets as tables; a whole hand played through the readers' press alone,
// with what each step announces.
#include "games/framework/window/cashinform.h"
#include "ui/keycursor.h"
#include "games/framework/window/scoresheet.h"
#include "games/framework/window/cashinpanel.h"
#include "games/framework/window/spokennames.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "tests/gui/gamewindowtesting.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace {

class AccessibleTable : public TGameWindowTest<TGameForm> {
protected:
    // Every name in the window's accessible tree, by the widget it is of.
    std::map<QObject*, QString> Tree() const {
        std::map<QObject*, QString> names;
        std::vector<QAccessibleInterface*> next{QAccessible::queryAccessibleInterface(form.get())};
        while (!next.empty()) {
            QAccessibleInterface* at = next.back();
            next.pop_back();
            if (at == nullptr)
                continue;
            names[at->object()] = at->text(QAccessible::Name);
            for (int child = 0; child < at->childCount(); ++child)
                next.push_back(at->child(child));
        }
        return names;
    }
};

TEST_F(AccessibleTable, TheGridsPlacesAreReadByRowColumnAndCardBeforeAndAfterAMove) {
    OpenGame(0, 9);
    auto expectGrid = [&](int filled) {
        const std::map<QObject*, QString> tree = Tree();
        for (int place = 0; place < 25; ++place) {
            const auto found = tree.find(form->Tableau()[static_cast<std::size_t>(place)]);
            ASSERT_NE(found, tree.end()) << place;
            const QString card =
                place == filled
                    ? SpokenCard(*form->Tableau()[static_cast<std::size_t>(place)]->Pile.CardAt(
                          TCardPile::TopIndex))
                    : QStringLiteral("empty");
            EXPECT_EQ(found->second,
                      QStringLiteral("Row %1, column %2: %3")
                          .arg(place / 5 + 1)
                          .arg(place % 5 + 1)
                          .arg(card));
        }
        EXPECT_TRUE(tree.at(form->DeckPileView()).startsWith(QStringLiteral("Deck: ")));
    };
    expectGrid(-1);
    EXPECT_EQ(Tree().at(form->DeckPileView()),
              QStringLiteral("Deck: 25 cards, %1 showing")
                  .arg(SpokenCard(*form->DeckPileView()->Pile.CardAt(TCardPile::TopIndex))));
    const TCard* offered = form->DeckPileView()->Pile.CardAt(TCardPile::TopIndex);
    const QString offeredName = SpokenCard(*offered);
    ASSERT_TRUE(form->Game().MakeMove(TMove::PlaceCard(7)));
    expectGrid(7);
    EXPECT_TRUE(Tree().at(form->Tableau()[7]).endsWith(offeredName));
    EXPECT_TRUE(Tree().at(form->DeckPileView()).startsWith(QStringLiteral("Deck: 24 cards, ")));
}

TEST_F(AccessibleTable, CashInLabelsAndHoldButtonsSayWhatTheyDo) {
    OpenGame(2, 9); // Poker Elimination
    for (int place = 0; place < 5; ++place)
        ASSERT_TRUE(form->Game().MakeMove(TMove::PlaceCard(place)));
    auto& cashIn = static_cast<TCashInForm&>(*form);
    const QLabel* row1 = cashIn.CashIn->lblLines[0];
    EXPECT_EQ(Tree().at(const_cast<QLabel*>(row1)),
              QStringLiteral("Cash in %1: %2 points").arg(row1->text(), row1->toolTip()));
    EXPECT_EQ(Tree().at(cashIn.CashIn->lblLines[1]), cashIn.CashIn->lblLines[1]->text());

    OpenGame(5, 9); // Poker Holdem
    auto& holdem = static_cast<TPokerHoldemForm&>(*form);
    const QString card = SpokenCard(*holdem.CardPileView[1]->Pile.CardAt(TCardPile::TopIndex));
    const auto& game = static_cast<const TPokerHoldemGame&>(form->Game());
    const QString before = Tree().at(holdem.btnHold[1]);
    ASSERT_TRUE(form->Game().MakeMove(TMove::ToggleHold(1)));
    const QString after = Tree().at(holdem.btnHold[1]);
    EXPECT_TRUE(before.startsWith(QStringLiteral("Hold card 2: ") + card)) << before.toStdString();
    EXPECT_NE(before, after);
    EXPECT_EQ(after.endsWith(QStringLiteral(", held")), game.HoldMarks[1] == MarkHold);

    // A draw is announced by the cards it brought.
    ASSERT_TRUE(form->Game().MakeMove(TMove::Draw()));
    for (int position = 0; position < 5; ++position) {
        const auto p = static_cast<std::size_t>(position);
        if (game.HoldMarks[p] != MarkHold) {
            EXPECT_TRUE(form->LastAnnouncement().contains(
                SpokenHandPlace(position, holdem.CardPileView[p]->Pile)))
                << form->LastAnnouncement().toStdString();
        }
    }
}

// A table read through its accessible interface: every cell is its label's
// text, and each sheet's total row reads the total.
TEST_F(AccessibleTable, ScoreSheetsReadAsTablesOfTheirLabels) {
    for (int game : {0, 4}) { // Poker Squares, Poker Columns
        OpenGame(game, 9);
        for (int step = 0; step < 7; ++step) {
            const std::vector<TMove> moves = form->Game().LegalMoves();
            ASSERT_FALSE(moves.empty());
            ASSERT_TRUE(form->Game().MakeMove(moves.back()));
        }
        auto* sheet = form->findChild<TScoreSheetPanel*>();
        ASSERT_NE(sheet, nullptr);
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(sheet);
        ASSERT_EQ(reading->role(), QAccessible::Table);
        QAccessibleTableInterface* table = reading->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), ScoreSheetRows + 1);
        ASSERT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->columnDescription(1), QStringLiteral("Hand"));
        EXPECT_EQ(table->columnDescription(2), QStringLiteral("Score"));
        for (int row = 0; row < ScoreSheetRows; ++row) {
            const auto r = static_cast<std::size_t>(row + 1);
            const QLabel* labels[3] = {sheet->lblScorePosition[r], sheet->lblHand[r], sheet->lblScore[r]};
            for (int column = 0; column < 3; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->role(), QAccessible::Cell);
                EXPECT_EQ(cell->text(QAccessible::Name), labels[column]->text().trimmed());
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            }
        }
        EXPECT_EQ(table->cellAt(ScoreSheetRows, 2)->text(QAccessible::Name),
                  QString::number(form->Game().TotalScore));
        EXPECT_EQ(reading->childCount(), (ScoreSheetRows + 2) * 3);
    }
}

// The readers' press on a target: the first target that is enabled, as a
// reader's user would look for one.
QAccessibleInterface* FirstPressable(TGameForm& form) {
    for (QWidget* target : form.ActionTargets()) {
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(target);
        if (target->isVisible() && target->isEnabled() && reading->actionInterface() != nullptr &&
            reading->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
            return reading;
    }
    return nullptr;
}

// A whole hand played by a screen reader's press alone: every place is a
// button; each press is announced with what it changed and the total; the
// last one with the end of the hand, and the hand is recorded.
TEST_F(AccessibleTable, AWholeHandPlayedByTheReadersPressIsAnnouncedStepByStep) {
    OpenGame(0, 9);
    for (TCardPileView* place : form->Tableau())
        EXPECT_EQ(QAccessible::queryAccessibleInterface(place)->role(), QAccessible::Button);
    auto* announcer = form->findChild<QWidget*>(QStringLiteral("Announcer"));
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(form->LastAnnouncement(), QStringLiteral("Hand number 9"));
    for (int step = 0; step < 25; ++step) {
        QAccessibleInterface* target = FirstPressable(*form);
        ASSERT_NE(target, nullptr) << step;
        auto* view = static_cast<TCardPileView*>(target->object());
        const QString offered = SpokenCard(*form->DeckPileView()->Pile.CardAt(TCardPile::TopIndex));
        target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(target->text(QAccessible::Name).endsWith(offered)) << step;
        QString expected = QStringLiteral("%1. Total score %2")
                               .arg(target->text(QAccessible::Name))
                               .arg(form->Game().TotalScore);
        if (step == 24)
            expected += QStringLiteral(". Hand over, final score %1").arg(form->Game().TotalScore);
        EXPECT_EQ(form->LastAnnouncement(), expected);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                  expected);
        EXPECT_FALSE(view->isEnabled());
    }
    EXPECT_FALSE(form->Game().HandInProgress());
}

// A hand scored by keys is announced by what the target said it would
// score; the mark's target reads as focused.
TEST_F(AccessibleTable, ACashInByKeysIsAnnouncedByWhatItScored) {
    OpenGame(2, 9); // Poker Elimination
    for (int place = 0; place < 5; ++place)
        ASSERT_TRUE(form->Game().MakeMove(TMove::PlaceCard(place)));
    auto& cashIn = static_cast<TCashInForm&>(*form);
    QLabel* row1 = cashIn.CashIn->lblLines[0];
    const QString promise = row1->accessibleName();
    ASSERT_TRUE(promise.startsWith(QStringLiteral("Cash in Row 1: ")));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(row1);
    EXPECT_EQ(reading->role(), QAccessible::Button);
    reading->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->LastAnnouncement(),
              QStringLiteral("%1. Total score %2").arg(promise).arg(form->Game().TotalScore));
    EXPECT_GT(form->Game().TotalScore, 0);

    QTest::keyClick(form.get(), Qt::Key_Home);
    QWidget* marked = form->Keys().Current();
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(marked)->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(form->Tableau()[24])->state().focused);
}

} // namespace
