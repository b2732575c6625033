// SPDX-License-Identifier: GPL-3.0-or-later
// The moves the hold-hand games list are exactly the ones a player can make
// with the mouse (and Poker Holdem's keys): from a few positions, every click
// on a card, a hold button, Deal, the stock, Cash In or a category is tried
// through the window; the inputs that change the position are those whose
// move is listed, each leaves just what making its move leaves, and every
// listed move has such an input.  No drop of one view on another changes
// anything.
#include "cards/dealrandom.h"
#include "games/context.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "tests/gui/gamewindowtesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two positions count as the same only when every byte of the context matches, so any changed
// card, mark, score or hand number shows as a change.
bool Same(const TGameContext& a, const TGameContext& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The moves as sorted text, to compare as sets.
std::vector<std::string> Texts(const std::vector<TMove>& moves) {
    std::vector<std::string> texts;
    for (const TMove& move : moves)
        texts.push_back(MoveText(move));
    // Sorting and dropping repeats turns the lists into sets: the card, hold button and key for
    // one place all stand for the same ToggleHold move, and each is kept once.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

// One way a player can give input: a name for the trace, the action that performs it through the
// window, and the move the game should list for it.
struct TInput {
    std::string name;
    std::function<void()> act;
    TMove move; // the move the input stands for
};

template <typename TForm> class HoldHandMoves : public TGameWindowTest<TForm> {
protected:
    using Base = TGameWindowTest<TForm>;

    // Each input is tried from the same start position and the position is restored afterwards. An
    // input must change the position exactly when its move is listed, and making that move
    // directly must leave the same bytes. Then the moves the inputs made must equal the listed
    // moves as sets. Last, a drag between any two different views must change nothing.
    void CheckInputs(const char* position, TGame& game, const std::vector<TInput>& inputs,
                     const std::vector<QWidget*>& views) {
        SCOPED_TRACE(position);
        // This copy is what each trial is restored to, so inputs never see each other's effects.
        const TGameContext start = game.Position();
        // A Poker Yacht turn deals its next deck from the generator, by a
        // number other than the deck's last: neither is part of a position.
        const int number = game.Deck().HandNumber;
        // This runs before both the window input and the direct move. A Draw that deals from the
        // generator then gets the same cards both times, and the byte comparison after MakeMove
        // can succeed.
        auto sameChance = [&] {
            DealRandom::Seed(7);
            game.Deck().HandNumber = number;
        };
        const std::vector<TMove> listed = game.LegalMoves();
        std::vector<TMove> made;
        for (const TInput& input : inputs) {
            SCOPED_TRACE(input.name);
            sameChance();
            input.act();
            const TGameContext after = game.Position();
            const bool changed = !Same(after, start);
            // Restoring here, before the listed check, means the next input starts from the start
            // position even if an expectation below fails.
            game.SetPosition(start);
            const bool isListed =
                std::find(listed.begin(), listed.end(), input.move) != listed.end();
            // This fails both ways: an input that changes the position although its move is not
            // listed, and a listed move whose input does nothing.
            EXPECT_EQ(changed, isListed) << MoveText(input.move);
            if (changed) {
                made.push_back(input.move);
                sameChance();
                // The game must accept any move the window managed to make; otherwise the
                // comparison below has no meaning, so the test stops.
                ASSERT_TRUE(game.MakeMove(input.move));
                EXPECT_TRUE(Same(game.Position(), after));
                game.SetPosition(start);
            }
        }
        // Made can hold one move several times and listed can too, so both sides go through Texts.
        // A listed move that no input made shows up as a difference here.
        EXPECT_EQ(Texts(made), Texts(listed));
        // Nothing here can be carried anywhere: every drop is refused.
        for (QWidget* from : views)
            for (QWidget* to : views)
                if (from != to) {
                    // Each ordered pair of views is tried, grabbing and dropping at (20, 20). The
                    // position is not restored, because every drag is expected to leave it
                    // unchanged.
                    Base::Drag(from, {20, 20}, to, {20, 20});
                    EXPECT_TRUE(Same(game.Position(), start))
                        << from->objectName().toStdString() << " on "
                        << to->objectName().toStdString();
                }
    }
};

class PokerHoldemMoves : public HoldHandMoves<TPokerHoldemForm> {
protected:
    void SetUp() override {
        HoldHandMoves::SetUp();
        PlaceWindow("Poker Holdem", 0, 0, 720, 440);
        Open(3);
    }
    TPokerHoldemGame& Game() { return form->Holdem(); }
    // The key goes to the form itself, as a keypress in the window would.
    void Key(char key) { QTest::keyClick(form.get(), key); }

    void Check(const char* position) {
        std::vector<TInput> inputs;
        std::vector<QWidget*> views;
        // Each hand place gets three inputs that all make ToggleHold(p): a click on the card, a
        // click on its hold button, and the digit key. For example, p = 0 gives key '1'.
        for (int p = 0; p < HandPositions; ++p) {
            const auto i = static_cast<std::size_t>(p);
            const TMove toggle = TMove::ToggleHold(p);
            const std::string n = std::to_string(p + 1);
            inputs.push_back({"card " + n, [=, this] { Click(form->CardPileView[i]); }, toggle});
            inputs.push_back({"hold " + n,
                              [=, this] {
                                  Click(form->btnHold[i], {10, 10});
                              },
                              toggle});
            inputs.push_back({"key " + n, [=, this] { Key(static_cast<char>('1' + p)); }, toggle});
            views.push_back(form->CardPileView[i]);
        }
        // The stock joins the card views as a source and target of drags.
        views.push_back(form->DeckPileView);
        // Four inputs stand for Draw: the Deal button, a click on the stock, and d in either case.
        for (auto [name, act] :
             std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"Deal",
                  [this] {
                      Click(form->btnDeal, {40, 30});
                  }},
                 {"the stock",
                  [this] {
                      Click(form->DeckPileView, {30, 40});
                  }},
                 {"key d", [this] { Key('d'); }},
                 {"key D", [this] { Key('D'); }}})
            inputs.push_back({name, act, TMove::Draw()});
        // Three inputs stand for CashInHand: the button, and c in either case.
        for (auto [name, act] :
             std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"Cash In",
                  [this] {
                      Click(form->btnCashIn, {40, 30});
                  }},
                 {"key c", [this] { Key('c'); }},
                 {"key C", [this] { Key('C'); }}})
            inputs.push_back({name, act, TMove::CashInHand()});
        CheckInputs(position, Game(), inputs, views);
    }
};

TEST_F(PokerHoldemMoves, TheListedMovesAreTheInputsThatChangeThePosition) {
    Check("the deal");
    // Marks are toggled both before and after a draw and a cash-in, so this position's marks
    // differ from the ones the deal left.
    Game().MakeMove(TMove::ToggleHold(0));
    Game().MakeMove(TMove::Draw());
    Game().MakeMove(TMove::ToggleHold(3));
    Game().MakeMove(TMove::CashInHand());
    Game().MakeMove(TMove::ToggleHold(2));
    Check("marks changed after a draw and a cash-in");
    // With every mark set to discard, draws go on until Deal turns off. The assert makes sure the
    // next check really sees the drawing-over state.
    Game().HoldMarks.fill(MarkDiscard);
    while (Game().DealEnabled())
        Game().MakeMove(TMove::Draw());
    ASSERT_TRUE(Game().DrawingOver());
    Check("drawing over");
    // Cashing in until the hand ends gives a position where whatever is listed, possibly nothing,
    // is still compared with what the inputs do.
    while (Game().HandInProgress())
        Game().MakeMove(TMove::CashInHand());
    Check("finished");
}

class PokerYachtMoves : public HoldHandMoves<TPokerYachtForm> {
protected:
    void SetUp() override {
        HoldHandMoves::SetUp();
        PlaceWindow("Poker Yacht", 0, 0, 610, 480);
        Open(1);
    }
    TPokerYachtGame& Game() { return form->Yacht(); }

    void Check(const char* position) {
        std::vector<TInput> inputs;
        std::vector<QWidget*> views;
        // Here only the card and its hold button toggle a mark; no digit keys are tried, and the
        // stock is not added as a view.
        for (int p = 0; p < HandPositions; ++p) {
            const auto i = static_cast<std::size_t>(p);
            const TMove toggle = TMove::ToggleHold(p);
            const std::string n = std::to_string(p + 1);
            inputs.push_back({"card " + n, [=, this] { Click(form->CardPileView[i]); }, toggle});
            inputs.push_back({"hold " + n,
                              [=, this] {
                                  Click(form->btnHold[i], {10, 10});
                              },
                              toggle});
            views.push_back(form->CardPileView[i]);
        }
        inputs.push_back({"Deal", [this] { Click(form->btnDeal, {40, 30}); }, TMove::Draw()});
        // Each category gives two inputs with the same ScoreCategory move: a click on its hand
        // label and a click on its score label, both at (10, 5).
        for (int index = 0; index < CategoryCount; ++index) {
            const auto i = static_cast<std::size_t>(index);
            const TMove score = TMove::ScoreCategory(index);
            const std::string name = CategoryNames[i];
            inputs.push_back({name, [=, this] { Click(form->lblHand[i], {10, 5}); }, score});
            inputs.push_back({name + " score",
                              [=, this] {
                                  Click(form->lblScore[i], {10, 5});
                              },
                              score});
        }
        CheckInputs(position, Game(), inputs, views);
    }
};

TEST_F(PokerYachtMoves, TheListedMovesAreTheInputsThatChangeThePosition) {
    Check("the deal");
    Game().MakeMove(TMove::ToggleHold(1));
    Game().MakeMove(TMove::Draw());
    Game().MakeMove(TMove::Draw());
    Game().MakeMove(TMove::ToggleHold(4));
    Check("two draws made, marks changed since");
    for (int index = 0; index < 9; ++index)
        Game().MakeMove(TMove::ScoreCategory(2 * index % CategoryCount));
    Check("categories used here and there");
    while (Game().HandInProgress())
        Game().MakeMove(Game().LegalMoves().front()); // the first open category
    Check("finished");
}

} // namespace
