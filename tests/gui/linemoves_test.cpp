// SPDX-License-Identifier: GPL-3.0-or-later
// The line games' move lists against the mouse.  From a few fixed positions
// every click on a place and every drag from a place (and from the deck while
// it holds cards) onto every place is tried through the window; the inputs
// that change the position must make exactly the listed moves, each leaving
// the position that move makes, and every input the rules refuse leaves every
// pile as it was.
#include "games/pokershuffle/window/pokershuffleform.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "tests/gui/gamewindowtesting.h"
#include "tests/logic/sameposition.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

template <typename TForm> class LineMovesWindow : public TGameWindowTest<TForm> {
protected:
    void SetUp() override {
        TGameWindowTest<TForm>::SetUp();
        TGameWindowTest<TForm>::PlaceWindow(CatalogueRowOf<TForm>().Name(), 0, 0, 700, 560);
    }

    TGame& Game() const { return this->form->Game(); }
    TCardPileView* View(int pile) const {
        return pile == DeckPileNumber ? this->form->DeckPileView
                                      : this->form->CardPileView[static_cast<std::size_t>(pile)];
    }
    // Where a press takes hold of a pile's top card.
    QPoint Grip(int pile) const {
        if (pile != DeckPileNumber)
            return {20, 20};
        TCardPileView* deck = View(DeckPileNumber);
        return deck->CardPosition(deck->Pile.GetCardCount() - 1) + QPoint(30, 40);
    }

    // Every view shows its whole pile and no drag is left going.
    void ExpectViewsAtRest() const {
        for (int pile = DeckPileNumber; pile < GridPlaces; ++pile) {
            TCardPileView* view = View(pile);
            EXPECT_EQ(view->ShownCount(), view->Pile.GetCardCount()) << pile;
            EXPECT_EQ(view->ActiveDrag(), nullptr) << pile;
        }
    }

    // Tries every click and drop on the position in play, and checks them
    // against the listed moves.  The position is set back after each input.
    void CheckInputsAgainstTheList(const std::string& name) {
        SCOPED_TRACE(name);
        const TGameContext start = Game().Position();
        const std::vector<TMove> listed = Game().LegalMoves();
        // The position each listed move makes.
        std::vector<TGameContext> made;
        for (const TMove& move : listed) {
            EXPECT_TRUE(Game().MakeMove(move)) << MoveText(move);
            made.push_back(Game().Position());
            Game().SetPosition(start);
        }
        std::vector<bool> reached(listed.size(), false);

        // names: the moves the input stands for; changed inputs must make one
        // of them that is listed, unchanged ones none that is.
        auto tryInput = [&](const std::string& input, const std::vector<TMove>& names,
                            const std::function<void()>& act) {
            SCOPED_TRACE(input);
            act();
            const TGameContext after = Game().Position();
            ExpectViewsAtRest();
            const bool changed = !SamePosition(after, start);
            bool matched = false;
            for (const TMove& move : names) {
                const auto it = std::find(listed.begin(), listed.end(), move);
                if (it == listed.end())
                    continue;
                const auto index = static_cast<std::size_t>(it - listed.begin());
                EXPECT_TRUE(changed) << "listed but no effect: " << MoveText(move);
                if (changed && SamePosition(after, made[index])) {
                    matched = true;
                    reached[index] = true;
                }
            }
            EXPECT_EQ(matched, changed) << "the input did something no listed move does";
            if (changed)
                Game().SetPosition(start);
        };

        for (int place = 0; place < GridPlaces; ++place)
            tryInput("click " + std::to_string(place), {TMove::PlaceCard(place)},
                     [&] { this->Click(View(place)); });
        // The press on the empty deck deals a new hand, which is no move.
        const bool deckOffers =
            View(DeckPileNumber)->isVisible() && View(DeckPileNumber)->Pile.GetCardCount() > 0;
        for (int from = deckOffers ? DeckPileNumber : 0; from < GridPlaces; ++from)
            for (int to = 0; to < GridPlaces; ++to) {
                std::vector<TMove> names{TMove::Drag(from, to)};
                if (from == DeckPileNumber)
                    names.push_back(TMove::PlaceCard(to)); // carried to the place
                if (from == to)
                    names.push_back(TMove::PlaceCard(to)); // pressed and let go: a click
                tryInput(MoveText(TMove::Drag(from, to)), names,
                         [&] { this->Drag(View(from), Grip(from), View(to)); });
            }
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_TRUE(reached[i]) << "no input makes " << MoveText(listed[i]);
        EXPECT_TRUE(SamePosition(Game().Position(), start));
    }
};

using PokerSquaresMoves = LineMovesWindow<TPokerSquaresForm>;
using PokerShuffleMoves = LineMovesWindow<TPokerShuffleForm>;

TEST_F(PokerSquaresMoves, TheListIsWhatTheMouseCanDoFromTheDealToTheFullGrid) {
    this->Open(1);
    struct Case {
        const char* name;
        int placed; // cards placed before, each on the last free cell listed
    };
    for (const Case& c : {Case{"the deal", 0}, Case{"mid-hand", 12}, Case{"the last card", 24},
                          Case{"the full grid", 25}}) {
        while (Game().MoveCount < c.placed)
            ASSERT_TRUE(Game().MakeMove(Game().LegalMoves().back()));
        CheckInputsAgainstTheList(c.name);
    }
    EXPECT_TRUE(Game().LegalMoves().empty());
}

TEST_F(PokerShuffleMoves, TheListIsWhatTheMouseCanDoOnTheDealAndAfterSwaps) {
    this->Open(1);
    CheckInputsAgainstTheList("the deal");
    for (const TMove& move : {TMove::Drag(0, 24), TMove::Drag(7, 8), TMove::Drag(12, 2)})
        ASSERT_TRUE(Game().MakeMove(move));
    CheckInputsAgainstTheList("after three swaps");
    EXPECT_EQ(Game().LegalMoves().size(), 600u);
}

} // namespace
