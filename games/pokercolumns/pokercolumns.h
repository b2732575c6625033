// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Columns: the cards of a whole deck are dropped one at a time into a
// 5 x 5 grid, where each falls to the lowest empty cell of its column.  A row
// or column holding five cards may be cashed in as a poker hand: it goes on a
// sheet of ten hands and the cards above it fall down.  The hand is over when
// the tenth hand is cashed in.
#pragma once

#include "games/framework/cashingame.h"

class TPokerColumnsGame : public TCashInGame {
public:
    explicit TPokerColumnsGame(TGameOutside& outside);

    // An open cell takes placements and drops; in the rearranging phase its
    // card may be dragged.
    bool IsOpen(int cell) const { return PlaceFlags(cell).Enabled; }
    bool IsEmpty(int cell) const { return Place(cell).CardAt(TCardPile::TopIndex) == nullptr; }
    bool DeckHoldsCards() const { return Deck().GetCardCount() > 0; }

    // The bonus a line cashed in now would get (paid only under Wild): a row
    // 4 while the deck holds cards, else 2; a column 2, else 1.
    int CashInMultiplier(int line) const override;

    // Every column's cards fall to its bottom, in their order, without gaps.
    void ApplyGravity();

    // A press on a cell after the view's hit test; selected is the card hit
    // (null for none).  A left press on an open cell while the deck holds
    // cards places the deck's top card there; with the deck empty it arms
    // the drag of the cell's card (the return value).
    bool TableauMouseDown(int cell, bool leftButton, const TCard* selected);
    // The deck's top card goes into an open, empty cell and falls.
    void PlaceDeckCard(int cell);

    // A press on the deck after the view's hit test.  Returns whether the top
    // card may be dragged; any press on the empty deck deals a new hand.
    bool DeckMouseDown(bool leftButton, const TCard* selected);
    // Whether a cell takes a dragged card: open and empty.
    bool TableauAccepts(int cell) const;
    // A drag from the deck ended; cell is where the pile view put the card,
    // or -1 when it went back to the deck.
    void DeckEndDrag(int cell);
    // A drag from a cell ended (the rearranging phase): the card is in cell,
    // or back where it came from when cell is -1.
    void TableauEndDrag(int cell);

protected:
    void LayOutNewHand() override;
    // The cards above the cashed-in line fall down.
    void LineCashedIn(int line) override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // Open and framed, or closed without a frame.
    void OpenCell(int cell);
    void CloseCell(int cell);
    // A card from the deck lies in the cell now: close it, count, let it fall.
    void CompletePlacement(int cell);
};
