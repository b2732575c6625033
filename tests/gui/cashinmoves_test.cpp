// SPDX-License-Identifier: GPL-3.0-or-later
// The cash-in windows against their games' move lists.  From fixed positions
// every click on a place, every drop of a view's card on a place and every
// click on a line's label is tried with the mouse: the ones that change the
// position are exactly the listed moves (a drop of the deck's card on a place
// counts as the placing there), each is undone, and a refused drop leaves
// every pile and every view as it was.
#include "games/framework/window/cashinpanel.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "tests/gui/gamewindowtesting.h"
#include "tests/logic/cashinpositions.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

template <typename TForm> struct TWindowOf;

template <> struct TWindowOf<TPokerEliminationForm> {
    static constexpr const char* Section = "Poker Elimination";
    static constexpr int Deal = 11;
    static TCashInGame& Game(TPokerEliminationForm& form) { return form.Elimination(); }
    static std::vector<TCashInPosition> Positions() { return EliminationPositions(); }
};

template <> struct TWindowOf<TPokerColumnsForm> {
    static constexpr const char* Section = "Poker Columns";
    static constexpr int Deal = 8;
    static TCashInGame& Game(TPokerColumnsForm& form) { return form.Columns(); }
    static std::vector<TCashInPosition> Positions() { return ColumnsPositions(); }
};

template <> struct TWindowOf<TPokerPuzzleForm> {
    static constexpr const char* Section = "Poker Puzzle";
    static constexpr int Deal = 5;
    static TCashInGame& Game(TPokerPuzzleForm& form) { return form.Puzzle(); }
    static std::vector<TCashInPosition> Positions() { return PuzzlePositions(); }
};

// What changed the position: clicked places, drops (from, to), cashed lines.
struct TInputs {
    std::set<int> Clicks;
    std::set<std::pair<int, int>> Drops;
    std::set<int> CashIns;
};

template <typename TForm> class CashInWindowMoves : public TGameWindowTest<TForm> {
protected:
    using TWindow = TWindowOf<TForm>;

    void SetUp() override {
        TGameWindowTest<TForm>::SetUp();
        this->PlaceWindow(TWindow::Section, 0, 0, 700, 560);
    }
    TCashInGame& Game() const { return TWindow::Game(*this->form); }
    TCardPileView* View(int place) const {
        return this->form->CardPileView[static_cast<std::size_t>(place)];
    }

    // The inputs the list of moves stands for.
    TInputs Listed() const {
        TInputs inputs;
        const bool deckDrags = this->form->DeckPileView->AllowDrag();
        for (const TMove& move : Game().LegalMoves()) {
            switch (move.Kind) {
            case TMoveKind::PlaceCard:
                inputs.Clicks.insert(move.To);
                if (deckDrags)
                    inputs.Drops.insert({DeckPileNumber, move.To});
                break;
            case TMoveKind::Slide: inputs.Clicks.insert(move.From); break;
            case TMoveKind::Drag: inputs.Drops.insert({move.From, move.To}); break;
            case TMoveKind::CashIn: inputs.CashIns.insert(move.From); break;
            default: ADD_FAILURE() << MoveText(move);
            }
        }
        return inputs;
    }

    // Tries every input; each one that changed the position is undone.
    TInputs Tried() {
        TInputs inputs;
        TCashInGame& game = Game();
        const std::string before = PositionText(game);
        const auto changed = [&]() {
            if (PositionText(game) == before)
                return false;
            game.Undo();
            EXPECT_EQ(PositionText(game), before) << "the undo";
            return true;
        };
        for (int place = 0; place < GridPlaces; ++place) {
            this->Click(View(place), {30, 40});
            if (changed())
                inputs.Clicks.insert(place);
        }
        std::vector<std::pair<int, TCardPileView*>> sources;
        for (int place = 0; place < GridPlaces; ++place)
            sources.emplace_back(place, View(place));
        sources.emplace_back(DeckPileNumber, this->form->DeckPileView);
        for (const auto& [from, view] : sources) {
            const int cards = view->Pile.GetCardCount();
            if (cards == 0)
                continue; // nothing to lift (and the empty deck deals)
            const QPoint grab = from == DeckPileNumber
                                    ? view->CardPosition(cards - 1) + QPoint(30, 40)
                                    : QPoint(30, 40);
            view->DragReady = false;
            this->PressAt(view, grab);
            const bool lifted = view->DragReady;
            this->ReleaseAt(view, grab);
            changed(); // a press or click that was a placement or a slide
            if (!lifted)
                continue;
            for (int to = 0; to < GridPlaces; ++to) {
                this->Drag(view, grab, View(to), {30, 40});
                if (changed()) {
                    inputs.Drops.insert({from, to});
                    continue;
                }
                for (int place = 0; place < GridPlaces; ++place)
                    EXPECT_EQ(View(place)->ShownCount(), View(place)->Pile.GetCardCount());
                EXPECT_EQ(view->ShownCount(), cards);
            }
        }
        for (int line = 0; line < LineCount; ++line) {
            this->Click(this->form->CashIn->lblLines[static_cast<std::size_t>(line)], {5, 5});
            if (changed())
                inputs.CashIns.insert(line);
        }
        return inputs;
    }

    void CheckEveryPosition() {
        for (const TCashInPosition& position : TWindow::Positions()) {
            SCOPED_TRACE(position.Name);
            this->Open(TWindow::Deal);
            position.PlayTo(Game());
            ASSERT_EQ(Game().Deck().GetCardCount(), position.DeckLeft);
            const TInputs listed = Listed();
            const TInputs tried = Tried();
            EXPECT_EQ(tried.Clicks, listed.Clicks);
            EXPECT_EQ(tried.Drops, listed.Drops);
            EXPECT_EQ(tried.CashIns, listed.CashIns);
        }
    }
};

using CashInForms = ::testing::Types<TPokerEliminationForm, TPokerColumnsForm, TPokerPuzzleForm>;
TYPED_TEST_SUITE(CashInWindowMoves, CashInForms);

TYPED_TEST(CashInWindowMoves, TheMouseMakesExactlyTheListedMoves) {
    this->CheckEveryPosition();
}

} // namespace
