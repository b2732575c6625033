// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the hold-hand games from positions across a game (the deal,
// marks changed since the last draw, drawing over, the last hand or
// category, a finished game): what each lists, that every listed move is
// made, that undo after a move with an undo step gives the position back,
// and that a snapshot put back after any move is the position exactly.
#include "games/context.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokeryacht/pokeryacht.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

bool Same(const TGameContext& a, const TGameContext& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The position without its hold marks.
TGameContext Unmarked(TGameContext position) {
    std::memset(position.HoldMarks, 0, sizeof position.HoldMarks);
    return position;
}

std::string Texts(const std::vector<TMove>& moves) {
    std::string text;
    for (const TMove& move : moves)
        text += MoveText(move) + "; ";
    return text;
}

std::vector<TMove> Toggles(std::initializer_list<int> positions) {
    std::vector<TMove> moves;
    for (int position : positions)
        moves.push_back(TMove::ToggleHold(position));
    return moves;
}

std::vector<TMove> operator+(std::vector<TMove> a, const std::vector<TMove>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <typename TGameType> struct TCase {
    const char* name;
    std::function<void(TGameType&)> reach; // from the deal to the position
    std::vector<TMove> listed;
};

// Every listed move from the position, each on a game brought there afresh.
template <typename TGameType> void CheckEveryListedMove(const TCase<TGameType>& c, int hand) {
    SCOPED_TRACE(c.name);
    auto reach = [&](RecordingOutside& outside) {
        auto game = std::make_unique<TGameType>(outside);
        if constexpr (std::is_same_v<TGameType, TPokerYachtGame>)
            game->Clock = [] { return 1000u; };
        game->DealHand(hand);
        c.reach(*game);
        return game;
    };
    RecordingOutside first;
    const auto shown = reach(first);
    const std::vector<TMove> moves = shown->LegalMoves();
    EXPECT_EQ(Texts(moves), Texts(c.listed));
    for (const TMove& move : moves) {
        SCOPED_TRACE(MoveText(move));
        RecordingOutside outside;
        const auto game = reach(outside);
        const TGameContext before = game->Position();
        // The marks the last undo step recorded: an undo keeps a mark on
        // Hold and gives the others theirs.
        const bool marksAsRecorded =
            std::memcmp(before.HoldMarks, game->UndoHistory().GameContext.HoldMarks,
                        sizeof before.HoldMarks) == 0;
        const int depth = game->UndoHistory().Depth();
        ASSERT_TRUE(game->MakeMove(move));
        if (move.Kind == TMoveKind::ToggleHold) {
            EXPECT_EQ(game->UndoHistory().Depth(), depth); // no undo step
        } else {
            ASSERT_EQ(game->UndoHistory().Depth(), depth + 1);
            game->Undo();
            EXPECT_TRUE(Same(Unmarked(game->Position()), Unmarked(before)));
            if (marksAsRecorded) {
                EXPECT_TRUE(Same(game->Position(), before));
            }
            EXPECT_EQ(Texts(game->LegalMoves()), Texts(moves));
            ASSERT_TRUE(game->MakeMove(move));
        }
        // A player who tries the move takes it back whole, marks and all.
        game->SetPosition(before);
        EXPECT_TRUE(Same(game->Position(), before));
        EXPECT_EQ(Texts(game->LegalMoves()), Texts(moves));
    }
}

const std::vector<TMove> AllToggles = Toggles({0, 1, 2, 3, 4});

void DrawUntilOver(TPokerHoldemGame& game) {
    game.HoldMarks.fill(MarkDiscard);
    while (game.DealEnabled())
        game.MakeMove(TMove::Draw());
}

TEST(HoldHandMoves, PokerHoldemListsTheMarksDrawAndCashIn) {
    using Case = TCase<TPokerHoldemGame>;
    const Case cases[] = {
        {"the deal", [](TPokerHoldemGame&) {},
         AllToggles + std::vector{TMove::Draw(), TMove::CashInHand()}},
        {"marks changed since the last draw and cash-in",
         [](TPokerHoldemGame& game) {
             game.MakeMove(TMove::ToggleHold(0));
             game.MakeMove(TMove::ToggleHold(2));
             game.MakeMove(TMove::Draw());
             game.MakeMove(TMove::ToggleHold(2));
             game.MakeMove(TMove::ToggleHold(4));
         },
         AllToggles + std::vector{TMove::Draw(), TMove::CashInHand()}},
        {"drawing over: only Cash In", DrawUntilOver, {TMove::CashInHand()}},
        {"the tenth hand",
         [](TPokerHoldemGame& game) {
             for (int hand = 1; hand < HandSlotCount; ++hand)
                 game.MakeMove(TMove::CashInHand());
             game.MakeMove(TMove::ToggleHold(1));
         },
         AllToggles + std::vector{TMove::Draw(), TMove::CashInHand()}},
        {"finished: nothing",
         [](TPokerHoldemGame& game) {
             for (int hand = 0; hand < HandSlotCount; ++hand)
                 game.MakeMove(TMove::CashInHand());
         },
         {}},
    };
    for (const Case& c : cases)
        CheckEveryListedMove(c, 3);
}

std::vector<TMove> Categories(int from) {
    std::vector<TMove> moves;
    for (int index = from; index < CategoryCount; ++index)
        moves.push_back(TMove::ScoreCategory(index));
    return moves;
}

void ScoreFirst(TPokerYachtGame& game, int count) {
    for (int index = 0; index < count; ++index)
        game.MakeMove(TMove::ScoreCategory(index));
}

TEST(HoldHandMoves, PokerYachtListsTheMarksTwoDrawsAndTheOpenCategories) {
    using Case = TCase<TPokerYachtGame>;
    const Case cases[] = {
        {"the deal", [](TPokerYachtGame&) {},
         AllToggles + std::vector{TMove::Draw()} + Categories(0)},
        {"two draws made, marks changed since",
         [](TPokerYachtGame& game) {
             game.MakeMove(TMove::ToggleHold(1));
             game.MakeMove(TMove::Draw());
             game.MakeMove(TMove::Draw());
             game.MakeMove(TMove::ToggleHold(3));
         },
         AllToggles + Categories(0)},
        {"seven categories used",
         [](TPokerYachtGame& game) {
             ScoreFirst(game, 7);
             game.MakeMove(TMove::Draw());
         },
         AllToggles + std::vector{TMove::Draw()} + Categories(7)},
        {"the last category", [](TPokerYachtGame& game) { ScoreFirst(game, 17); },
         AllToggles + std::vector{TMove::Draw()} + Categories(17)},
        {"finished: nothing", [](TPokerYachtGame& game) { ScoreFirst(game, 18); }, {}},
    };
    // The deal seeds from the fixed clock: each game brought there afresh
    // draws the same turn decks.
    for (const Case& c : cases)
        CheckEveryListedMove(c, 5);
}

} // namespace
