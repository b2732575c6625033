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

protected:
    // While the deck holds cards: PlaceCard(cell) for every open empty cell,
    // in cell order (a drop of the deck's card there does the same), and
    // with its last card also Drag(deck, cell) for those cells: that drop,
    // unlike the click, leaves the cells closed.  Once the deck is empty:
    // Drag(from, to) from every open cell's card to every open empty cell,
    // by from, then by to, but not a column's top card into its own column
    // (it would fall back where it was).
    void AddCardMoves(std::vector<TMove>& moves) const override;
    void DoCardMove(const TMove& move) override;
    // Once the deck is empty a line can still be completed while one is
    // complete, or the open cards can still fill a column or put a card in
    // every column (the bottom row).  Otherwise only a new hand is left.
    bool LinesLeftToCash() const override;
    void LayOutNewHand() override;
    // The cards above the cashed-in line fall down.
    void LineCashedIn(int line) override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // Open and framed, or closed without a frame.
    void OpenCell(int cell);
    void CloseCell(int cell);
    // The deck's top card goes into the cell and falls; by a click the last
    // card opens the grid for rearranging, by a drag it does not.
    void PlaceDeckCard(int cell, bool byClick);
    // A card from the deck lies in the cell now: close it, count, let it fall.
    void CompletePlacement(int cell);
    // A rearranging drag: the card goes into the empty cell and falls.
    void MoveCard(int from, int to);
};
