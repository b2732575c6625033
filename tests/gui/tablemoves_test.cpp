// SPDX-License-Identifier: GPL-3.0-or-later
// Every game's list of moves against its table, one table over the families.
// From positions along a hand, every click of the mouse on everything the
// window shows on its table (card views, buttons, labels; the commands
// aside), every drag of a card view's top card onto every place, and Enter
// on every target of the keyboard's mark are tried, each from the same
// position.  The inputs that change the position leave exactly what some
// listed move leaves, every listed move is made by some input, and an input
// that changes nothing leaves every view at rest.
#include "cards/dealrandom.h"
#include "games/framework/window/gamecommands.h"
#include "tests/gui/keyplay.h"
#include "tests/logic/cashinpositions.h"
#include "tests/logic/sameposition.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A position of a hand: played on from the deal by listed moves.
struct TPosition {
    std::string Name;
    std::function<void(TGame&)> PlayTo;
};

// Makes the listed move at `stride` through the list, `count` times.
TPosition Played(int count, std::size_t stride = 7) {
    return {std::to_string(count) + " moves", [count, stride](TGame& game) {
                for (int step = 0; step < count; ++step) {
                    const std::vector<TMove> moves = game.LegalMoves();
                    if (moves.empty())
                        return;
                    game.MakeMove(moves[(static_cast<std::size_t>(step) * stride + 3) %
                                        moves.size()]);
                }
            }};
}

std::vector<TPosition> CashIn(const std::vector<TCashInPosition>& positions) {
    std::vector<TPosition> each;
    for (const TCashInPosition& position : positions)
        each.push_back({position.Name, [play = position.PlayTo](TGame& game) {
                            play(static_cast<TCashInGame&>(game));
                        }});
    return each;
}

struct TTableCase {
    const char* Name;
    int Game; // catalogue index
    int Deal;
    std::function<std::vector<TPosition>()> Positions;
};

const TTableCase Cases[] = {
    {"PokerSquares", 0, 1, [] { return std::vector{Played(0), Played(12), Played(24), Played(25)}; }},
    {"PokerShuffle", 1, 1, [] { return std::vector{Played(0), Played(3)}; }},
    {"PokerElimination", 2, 11, [] { return CashIn(EliminationPositions()); }},
    {"PokerPuzzle", 3, 5, [] { return CashIn(PuzzlePositions()); }},
    {"PokerColumns", 4, 8, [] { return CashIn(ColumnsPositions()); }},
    {"PokerHoldem", 5, 3, [] { return std::vector{Played(0), Played(5, 3), Played(400, 1)}; }},
    {"PokerYacht", 6, 1, [] { return std::vector{Played(0), Played(4, 2), Played(400, 5)}; }},
};

// Named by its game in test listings.
void PrintTo(const TTableCase& c, std::ostream* out) {
    *out << c.Name;
}

class TableMoves : public KeyPlay, public ::testing::WithParamInterface<TTableCase> {
protected:
    TGame& Game() const { return form->Game(); }

    // Everything on the table a click may reach: the visible card views,
    // buttons and labels, but not the commands of the toolbar, nor an empty
    // deck (its press deals a new hand, which is no move).
    std::vector<QWidget*> Clickable() const {
        std::vector<QWidget*> widgets;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisible() || form->Commands().Toolbar()->isAncestorOf(widget))
                continue;
            auto* view = qobject_cast<TCardPileView*>(widget);
            if (view != nullptr ? !view->Pile.Cards.empty()
                                : qobject_cast<QAbstractButton*>(widget) != nullptr ||
                                      qobject_cast<QLabel*>(widget) != nullptr)
                widgets.push_back(widget);
        }
        return widgets;
    }
    // Where a press takes hold of a view's top card.
    static QPoint Grip(TCardPileView* view) {
        return view->CardPosition(view->Pile.GetCardCount() - 1) + QPoint(20, 30);
    }
    void ExpectViewsAtRest() const {
        for (TCardPileView* view : form->findChildren<TCardPileView*>()) {
            EXPECT_EQ(view->ShownCount(), view->Pile.GetCardCount()) << view->objectName().toStdString();
            EXPECT_EQ(view->ActiveDrag(), nullptr);
        }
        EXPECT_EQ(form->Keys().Lifted(), nullptr);
    }

    void CheckPosition(const TPosition& position) {
        SCOPED_TRACE(position.Name);
        const TGameContext start = Game().Position();
        // A turn of Poker Yacht deals its next deck from the generator, by a
        // number other than the deck's last: neither is part of a position.
        const int number = Game().Deck().HandNumber;
        auto sameChance = [&] {
            DealRandom::Seed(7);
            Game().Deck().HandNumber = number;
        };
        const std::vector<TMove> listed = Game().LegalMoves();
        std::vector<TGameContext> made;
        for (const TMove& move : listed) {
            sameChance();
            ASSERT_TRUE(Game().MakeMove(move)) << MoveText(move);
            made.push_back(Game().Position());
            Game().SetPosition(start);
        }
        std::vector<bool> reached(listed.size(), false);

        auto tryInput = [&](const std::string& input, const std::function<void()>& act) {
            SCOPED_TRACE(input);
            sameChance();
            act();
            const TGameContext after = Game().Position();
            if (SamePosition(after, start)) {
                ExpectViewsAtRest();
                return;
            }
            bool matched = false;
            for (std::size_t i = 0; i < made.size(); ++i)
                if (SamePosition(after, made[i]))
                    matched = reached[i] = true;
            EXPECT_TRUE(matched) << "the input did what no listed move does";
            Game().SetPosition(start);
        };

        const std::vector<QWidget*> clickable = Clickable();
        for (QWidget* widget : clickable)
            tryInput("click " + widget->objectName().toStdString(), [&] {
                Click(widget, widget->rect().center());
            });
        std::vector<TCardPileView*> places(form->Tableau().begin(), form->Tableau().end());
        std::vector<TCardPileView*> sources = places;
        if (form->DeckPileView() != nullptr && form->DeckPileView()->isVisible())
            sources.push_back(form->DeckPileView());
        for (TCardPileView* from : sources)
            for (TCardPileView* to : places)
                if (from->isVisible() && to->isVisible() && !from->Pile.Cards.empty())
                    tryInput("drag " + from->objectName().toStdString() + " to " +
                                 to->objectName().toStdString(),
                             [&] { Drag(from, Grip(from), to, {20, 30}); });
        const TCardPileView* deck = form->DeckPileView();
        for (QWidget* target : form->ActionTargets())
            if (target->isVisible() && !(target == deck && deck->Pile.Cards.empty()))
                tryInput("Enter on " + target->objectName().toStdString(), [&] {
                    Reach(target);
                    Press(Qt::Key_Return);
                });
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_TRUE(reached[i]) << "no input makes " << MoveText(listed[i]);
        EXPECT_TRUE(SamePosition(Game().Position(), start));
    }
};

TEST_P(TableMoves, AreTheInputsThatChangeThePosition) {
    const TTableCase& c = GetParam();
    for (const TPosition& position : c.Positions()) {
        OpenGame(c.Game, c.Deal);
        position.PlayTo(Game());
        CheckPosition(position);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TableMoves, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Where the family says so, a press on the empty deck deals the next hand,
// by the mouse and by Enter alike, and lifts nothing.
struct TEmptyDeckCase {
    const char* Name;
    int Game;
    std::function<void(TGame&)> EmptyTheDeck;
};

const TEmptyDeckCase EmptyDeckCases[] = {
    {"PokerSquares", 0, [](TGame& game) { Played(25).PlayTo(game); }},
    {"PokerElimination", 2,
     [](TGame& game) { PlaceUntilDeckHolds(static_cast<TCashInGame&>(game), 0); }},
};

void PrintTo(const TEmptyDeckCase& c, std::ostream* out) {
    *out << c.Name;
}

class EmptyDeck : public KeyPlay, public ::testing::WithParamInterface<TEmptyDeckCase> {};

TEST_P(EmptyDeck, DealsTheNextHandByMouseAndKeys) {
    const TEmptyDeckCase& c = GetParam();
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Enter" : "a click");
        OpenGame(c.Game, 21);
        c.EmptyTheDeck(form->Game());
        TCardPileView* deck = form->DeckPileView();
        ASSERT_TRUE(deck->Pile.Cards.empty());
        const std::size_t sounds = host.sounds.size();
        if (byKeys) {
            Reach(deck);
            Press(Qt::Key_Return);
        } else {
            Click(deck, {10, 10});
        }
        EXPECT_NE(form->Game().HandNumber(), 21);
        EXPECT_EQ(form->Game().MoveCount, 0);
        EXPECT_FALSE(deck->Pile.Cards.empty());
        EXPECT_EQ(std::count(host.sounds.begin() + static_cast<std::ptrdiff_t>(sounds),
                             host.sounds.end(), GameSound::CardUp),
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EmptyDeck, ::testing::ValuesIn(EmptyDeckCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
