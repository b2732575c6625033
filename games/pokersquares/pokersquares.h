// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Squares: twenty-five cards of a numbered deal are offered one at a
// time and each goes into a free cell of the 5 x 5 grid, by a click or by a
// drag from the deck.  The five rows and five columns are scored as they fill.
#pragma once

#include "games/framework/linegame.h"

class TPokerSquaresGame : public TLineGame {
public:
    explicit TPokerSquaresGame(TGameOutside& outside);

    // A cell is free exactly while it is enabled.
    bool IsFree(int cell) const { return PlaceFlags(cell).Enabled; }

    // Cards remain in the deck.
    bool HandInProgress() const override;

    // While a card is on offer: PlaceCard(cell) for every free cell, in grid
    // order.  A click on the cell and a drop of the deck's card on it do the
    // same, so a drop makes that move too.  Empty once the grid is full: the
    // press on the empty deck that deals again is no move.
    std::vector<TMove> LegalMoves() const override;

protected:
    void DoMove(const TMove& move) override;
    void LayOutNewHand() override;
    bool RecordsHandWithoutMoves() const override { return true; }
    void EmptyPiles(bool animate) override;

private:
    // The card on offer goes to the cell: close the cell, count, score,
    // snapshot.
    void PlaceCard(int cell);
};
