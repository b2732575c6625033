// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a game window, through Qt's accessibility
// interfaces: every place of the grid by its row, column and card, before
// and after a move, the deck, a cash-in label and a hold button.
#include "games/framework/window/cashinform.h"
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
            const auto found = tree.find(form->Tableau[static_cast<std::size_t>(place)]);
            ASSERT_NE(found, tree.end()) << place;
            const QString card =
                place == filled
                    ? SpokenCard(*form->Tableau[static_cast<std::size_t>(place)]->Pile.CardAt(
                          TCardPile::TopIndex))
                    : QStringLiteral("empty");
            EXPECT_EQ(found->second,
                      QStringLiteral("Row %1, column %2: %3")
                          .arg(place / 5 + 1)
                          .arg(place % 5 + 1)
                          .arg(card));
        }
        EXPECT_TRUE(tree.at(form->DeckPileView).startsWith(QStringLiteral("Deck: ")));
    };
    expectGrid(-1);
    EXPECT_EQ(Tree().at(form->DeckPileView),
              QStringLiteral("Deck: 25 cards, %1 showing")
                  .arg(SpokenCard(*form->DeckPileView->Pile.CardAt(TCardPile::TopIndex))));
    const TCard* offered = form->DeckPileView->Pile.CardAt(TCardPile::TopIndex);
    const QString offeredName = SpokenCard(*offered);
    ASSERT_TRUE(form->Game().MakeMove(TMove::PlaceCard(7)));
    expectGrid(7);
    EXPECT_TRUE(Tree().at(form->Tableau[7]).endsWith(offeredName));
    EXPECT_TRUE(Tree().at(form->DeckPileView).startsWith(QStringLiteral("Deck: 24 cards, ")));
}

TEST_F(AccessibleTable, CashInLabelsAndHoldButtonsSayWhatTheyDo) {
    OpenGame(2, 9); // Poker Elimination
    for (int place = 0; place < 5; ++place)
        ASSERT_TRUE(form->Game().MakeMove(TMove::PlaceCard(place)));
    auto& cashIn = static_cast<TCashInForm&>(*form);
    const QLabel* row1 = cashIn.CashIn->lblLines[0];
    EXPECT_EQ(Tree().at(const_cast<QLabel*>(row1)),
              QStringLiteral("Cash in %1: %2").arg(row1->text(), row1->toolTip()));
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
}

} // namespace
