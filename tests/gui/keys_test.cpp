// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keys: a whole hand of every game played with the keys alone ends
// recorded with its score, and a table of what each key does in each family
// of games.
#include "games/advice/greedymove.h"
#include "games/advice/scratchgame.h"
#include "games/framework/cashingame.h"
#include "games/framework/window/cashinform.h"
#include "games/framework/window/cashinpanel.h"
#include "ui/focusmark.h"
#include "ui/keycursor.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokeryacht/pokeryacht.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "tests/gui/keyplay.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <deque>
#include <functional>
#include <map>

namespace {

class KeyPlayToTheEnd : public KeyPlay {
protected:
    // The greedy player's move now, worked out on a copy of the game.
    std::optional<TMove> NextMove() {
        const TGameTraits& traits = GameInfo(form->GameIndex()).Traits;
        TScratchGame scratch(traits.MakeRules, RequestFor(form->Game()));
        return GreedyMove(scratch.Game(), scratch.Game().LegalMoves());
    }
    // The move made by keys: Enter where it is made, or Space on the card,
    // the arrows, Space on the place it goes to.
    void MakeByKeys(const TMove& move) {
        Reach(form->TargetsOf(move).front());
        if (move.Kind != TMoveKind::Drag) {
            Press(Qt::Key_Return);
            return;
        }
        Press(Qt::Key_Space);
        ASSERT_EQ(form->Keys().Lifted(), form->TargetsOf(move).front());
        Reach(form->Tableau().at(static_cast<std::size_t>(move.To)));
        Press(Qt::Key_Space);
    }
};

class WholeHandByKeys : public KeyPlayToTheEnd, public ::testing::WithParamInterface<int> {};

TEST_P(WholeHandByKeys, EndsRecordedWithItsScore) {
    OpenGame(GetParam(), 60 + GetParam());
    TGame& game = form->Game();
    const std::string section = GameInfo(GetParam()).Name();
    const int recorded = ReadIniInteger(section, "Games", 0);
    for (int step = 0; step < 400; ++step) {
        if (game.LegalMoves().empty())
            break;
        const std::optional<TMove> move = NextMove();
        if (!move)
            break; // nothing but rearranging left: the player leaves
        const int moves = game.MoveCount;
        const int total = game.TotalScore;
        MakeByKeys(*move);
        if (HasFatalFailure())
            return;
        // Something happened: a move counted, a score, or a changed table.
        EXPECT_TRUE(game.MoveCount != moves || game.TotalScore != total ||
                    game.UndoEnabled())
            << MoveText(*move);
    }
    const int total = game.TotalScore;
    EXPECT_GT(total, 0);
    // Ctrl+Q leaves (the test host answers Yes to any question).
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ReadIniInteger(section, "Games", 0), recorded + 1);
    EXPECT_GE(ReadIniInteger(section, "Best", 0), total);
    if (recorded == 0) {
        EXPECT_EQ(ReadIniInteger(section, "Best", 0), total);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WholeHandByKeys, ::testing::Range(0, GameCount()),
                         [](const auto& row) {
                             std::string name = GameInfo(row.param).Name();
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// What the keys do in each family, from a fresh deal.
struct KeyCase {
    const char* name;
    int game;
    std::function<void(KeyPlay&, TGameForm&)> play;
};

class KeysAct : public KeyPlay, public ::testing::WithParamInterface<KeyCase> {
public:
    using KeyPlay::host;
    using KeyPlay::Press;
    using KeyPlay::Reach;
};

const KeyCase KeyCases[] = {
    {"LineEnterPlacesAndSpaceCarriesTheDeckCard", 0,
     [](KeyPlay& keys, TGameForm& form) {
         auto& test = static_cast<KeysAct&>(keys);
         test.Press(Qt::Key_Right); // the first key shows the mark at the top left
         EXPECT_TRUE(form.Keys().Shown());
         EXPECT_EQ(form.Keys().Current(), form.Tableau()[0]);
         test.Press(Qt::Key_Return);
         EXPECT_EQ(form.Tableau()[0]->Pile.GetCardCount(), 1);
         test.Reach(form.DeckPileView());
         test.Press(Qt::Key_Space);
         EXPECT_EQ(form.Keys().Lifted(), form.DeckPileView());
         // The lift is heard, as a press of the mouse lifting it is.
         ASSERT_FALSE(test.host.sounds.empty());
         EXPECT_EQ(test.host.sounds.back(), GameSound::CardUp);
         test.Press(Qt::Key_Escape); // put back
         EXPECT_EQ(form.Keys().Lifted(), nullptr);
         EXPECT_EQ(form.Game().MoveCount, 1);
         test.Press(Qt::Key_Space);
         test.Reach(form.Tableau()[0]); // taken: the drop is refused
         test.Press(Qt::Key_Space);
         EXPECT_EQ(form.Game().MoveCount, 1);
         test.Reach(form.DeckPileView());
         test.Press(Qt::Key_Space);
         test.Reach(form.Tableau()[6]);
         test.Press(Qt::Key_Return);
         EXPECT_EQ(form.Tableau()[6]->Pile.GetCardCount(), 1);
         EXPECT_EQ(form.Game().MoveCount, 2);
     }},
    {"LineSpaceSwapsTwoCards", 1,
     [](KeyPlay& keys, TGameForm& form) {
         auto& test = static_cast<KeysAct&>(keys);
         const TCard* first = form.Tableau()[0]->Pile.CardAt(TCardPile::TopIndex);
         const TCard* second = form.Tableau()[1]->Pile.CardAt(TCardPile::TopIndex);
         test.Reach(form.Tableau()[0]);
         test.Press(Qt::Key_Space);
         test.Press(Qt::Key_Right);
         EXPECT_TRUE(form.Keys().Mark().isVisible());
         test.Press(Qt::Key_Space);
         EXPECT_EQ(form.Tableau()[0]->Pile.CardAt(TCardPile::TopIndex), second);
         EXPECT_EQ(form.Tableau()[1]->Pile.CardAt(TCardPile::TopIndex), first);
         // Onto its own place: no move.
         test.Press(Qt::Key_Space);
         test.Press(Qt::Key_Return);
         EXPECT_EQ(form.Game().MoveCount, 1);
     }},
    {"CashInEnterOnALineCashesItIn", 2,
     [](KeyPlay& keys, TGameForm& form) {
         auto& test = static_cast<KeysAct&>(keys);
         for (int place = 0; place < 5; ++place) {
             test.Reach(form.Tableau()[static_cast<std::size_t>(place)]);
             test.Press(Qt::Key_Return);
         }
         auto& cashIn = static_cast<TCashInForm&>(form);
         test.Reach(cashIn.CashIn->lblLines[0]);
         test.Press(Qt::Key_Return);
         EXPECT_FALSE(static_cast<TCashInGame&>(form.Game()).Sheet.Slots[0].IsEmpty());
     }},
    {"DrawHoldsDealsAndCashesIn", 5,
     [](KeyPlay& keys, TGameForm& form) {
         auto& test = static_cast<KeysAct&>(keys);
         auto& holdem = static_cast<TPokerHoldemForm&>(form);
         auto& game = static_cast<TPokerHoldemGame&>(form.Game());
         const int mark = game.HoldMarks[1];
         test.Reach(holdem.btnHold[1]);
         test.Press(Qt::Key_Space);
         EXPECT_NE(game.HoldMarks[1], mark);
         test.Reach(holdem.btnDeal);
         test.Press(Qt::Key_Return);
         EXPECT_EQ(game.MoveCount, 1);
         test.Reach(holdem.btnCashIn);
         test.Press(Qt::Key_Return);
         EXPECT_FALSE(game.Sheet.Slots[0].IsEmpty());
     }},
    {"DrawEnterOnACategoryScoresIt", 6,
     [](KeyPlay& keys, TGameForm& form) {
         auto& test = static_cast<KeysAct&>(keys);
         auto& yacht = static_cast<TPokerYachtForm&>(form);
         test.Reach(yacht.lblHand[8]);
         test.Press(Qt::Key_Return);
         EXPECT_TRUE(static_cast<TPokerYachtGame&>(form.Game()).Categories[8].Used);
     }},
};

TEST_P(KeysAct, AsTheMouseDoes) {
    OpenGame(GetParam().game, 7);
    GetParam().play(*this, *form);
    // A click anywhere hides the mark.
    ASSERT_TRUE(form->Keys().Shown());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(2, form->height() - 2));
    EXPECT_FALSE(form->Keys().Shown());
    // And stays hidden through the next change of the game until a key.
    form->StartNewHand(8);
    EXPECT_FALSE(form->Keys().Shown());
    Press(Qt::Key_Left);
    EXPECT_TRUE(form->Keys().Shown());
}

INSTANTIATE_TEST_SUITE_P(Families, KeysAct, ::testing::ValuesIn(KeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
