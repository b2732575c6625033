// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of the three cash-in games that their move tests start from, each
// reached by listed moves from a numbered deal, and a position as text.
#pragma once

#include "games/framework/cashingame.h"
#include "tests/logic/pilestext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TCashInPosition {
    const char* Name;
    // Plays the freshly dealt hand on to the position.
    std::function<void(TCashInGame&)> PlayTo;
    // How many cards the deck holds there.
    int DeckLeft;
    // Only a new hand is left.
    bool Over = false;
};

// The first (or last) listed move of a kind.
inline std::optional<TMove> FirstListed(const TCashInGame& game, TMoveKind kind,
                                        bool last = false) {
    std::optional<TMove> found;
    for (const TMove& move : game.LegalMoves())
        if (move.Kind == kind && (last || !found))
            found = move;
    return found;
}

// Places the deck's cards on the first open place, cashing in the last line
// the list offers whenever nothing can be placed, until the deck holds `left`.
inline void PlaceUntilDeckHolds(TCashInGame& game, int left) {
    while (game.Deck().GetCardCount() > left) {
        std::optional<TMove> move = FirstListed(game, TMoveKind::PlaceCard);
        if (!move)
            move = FirstListed(game, TMoveKind::CashIn, true);
        if (!move || !game.MakeMove(*move))
            return;
    }
}

// Once the deck is empty: cashes in the first complete line, or else drags a
// card from below the top row into the top row's first gap, to the end.
inline void FinishByRearranging(TCashInGame& game) {
    for (int step = 0; step < 500 && !game.LegalMoves().empty(); ++step) {
        std::optional<TMove> move = FirstListed(game, TMoveKind::CashIn);
        for (const TMove& each : game.LegalMoves())
            if (!move && each.Kind == TMoveKind::Drag && each.From >= GridSide &&
                each.To < GridSide && game.Place(each.To).GetCardCount() == 0)
                move = each;
        if (!move || !game.MakeMove(*move))
            return;
    }
}

// Poker Columns once the deck is empty: cashes in the first complete line,
// or else moves a card from the tallest column into an empty one, so that
// the bottom row fills up, to the end.
inline void FinishByFilling(TCashInGame& game) {
    const auto height = [&game](int column) {
        int cards = 0;
        for (int cell = column % GridSide; cell < GridPlaces; cell += GridSide)
            cards += game.Place(cell).GetCardCount();
        return cards;
    };
    for (int step = 0; step < 500 && !game.LegalMoves().empty(); ++step) {
        std::optional<TMove> move = FirstListed(game, TMoveKind::CashIn);
        for (const TMove& each : game.LegalMoves())
            if (!FirstListed(game, TMoveKind::CashIn) && each.Kind == TMoveKind::Drag &&
                height(each.To) == 0 && (!move || height(each.From) > height(move->From)))
                move = each;
        if (!move || !game.MakeMove(*move))
            return;
    }
}

inline void Make(TCashInGame& game, std::initializer_list<TMove> moves) {
    for (const TMove& move : moves)
        if (!game.MakeMove(move))
            return;
}

inline std::vector<TCashInPosition> EliminationPositions() {
    return {
        {"dealt", [](TCashInGame&) {}, 52},
        {"mid-hand", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 40); }, 40},
        {"full grid", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 27); }, 27},
        {"last card", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 1); }, 1},
        {"rearranging",
         [](TCashInGame& g) {
             PlaceUntilDeckHolds(g, 0);
             g.MakeMove(TMove::Drag(0, 14));
         },
         0},
        {"finished",
         [](TCashInGame& g) {
             PlaceUntilDeckHolds(g, 0);
             FinishByRearranging(g);
         },
         0, true},
    };
}

inline std::vector<TCashInPosition> ColumnsPositions() {
    return {
        {"dealt", [](TCashInGame&) {}, 52},
        {"mid-hand", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 40); }, 40},
        {"full grid", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 27); }, 27},
        {"last card", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 1); }, 1},
        {"rearranging", [](TCashInGame& g) { PlaceUntilDeckHolds(g, 0); }, 0},
        {"deck emptied by a drag",
         [](TCashInGame& g) {
             PlaceUntilDeckHolds(g, 1);
             if (const std::optional<TMove> drag = FirstListed(g, TMoveKind::Drag))
                 g.MakeMove(*drag);
         },
         0},
        {"finished",
         [](TCashInGame& g) {
             PlaceUntilDeckHolds(g, 0);
             FinishByFilling(g);
         },
         0, true},
    };
}

// Rows 1 and 5 cashed in by turns use the deck up (deal 5): the sixth refill
// leaves places 23 and 24 dead.  Then rows 1, 2 and 4 die one by one, and the
// hole is shut in row 3: no line can be completed again.
inline void CashInRowsByTurns(TCashInGame& game) {
    for (int i = 0; i < 6; ++i)
        game.MakeMove(TMove::CashIn(i % 2 == 0 ? 0 : 4));
}

inline std::vector<TCashInPosition> PuzzlePositions() {
    return {
        {"dealt", [](TCashInGame&) {}, 28},
        {"hole in a corner",
         [](TCashInGame& g) {
             Make(g, {TMove::Slide(7), TMove::Slide(2), TMove::Slide(1), TMove::Slide(0),
                      TMove::CashIn(4)});
         },
         23},
        {"dead places", [](TCashInGame& g) { CashInRowsByTurns(g); }, 0},
        {"one line left",
         [](TCashInGame& g) {
             CashInRowsByTurns(g);
             Make(g, {TMove::CashIn(0), TMove::CashIn(1)});
         },
         0},
        {"no line left",
         [](TCashInGame& g) {
             CashInRowsByTurns(g);
             Make(g, {TMove::CashIn(0), TMove::CashIn(1), TMove::CashIn(3)});
         },
         0, true},
    };
}

// Every pile with its cards and flags, the sheet, the counts and the undo.
inline std::string PositionText(const TCashInGame& game) {
    std::string text = PilesText(game);
    for (const THandSlot& slot : game.Sheet.Slots)
        text += std::to_string(slot.Category) + "/" + std::to_string(slot.CardTotal) + "x" +
                std::to_string(slot.Multiplier) + "=" + std::to_string(slot.Score) + " ";
    return text + std::to_string(game.MoveCount) + " " + std::to_string(game.TotalScore) +
           (game.UndoEnabled() ? " u" : " -");
}
