// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Elimination: the whole deck is placed card by card into the empty
// places of a 5 x 5 grid; a full row or column may be cashed in at any time,
// scoring its hand and freeing its places.  Ten hands make the game.  Once
// the deck is empty, the cards left on the grid may be moved and swapped
// freely to complete the last lines.
#pragma once

#include "games/framework/cashingame.h"

class TPokerEliminationGame : public TCashInGame {
public:
    explicit TPokerEliminationGame(TGameOutside& outside);

    // The rearranging phase: the deck is empty.
    bool Rearranging() const { return Deck().GetCardCount() == 0; }

    // Every place enabled and framed, whether it holds a card or not.
    void OpenAllPlaces();

    // 2 while the deck holds a card, 1 after.
    int CashInMultiplier(int line) const override;

protected:
    // While the deck holds cards: PlaceCard(place) for every open empty
    // place, in place order (a drop of the deck's card there does the same).
    // Once it is empty: Drag(from, to) for every place's card and every
    // other open place, by from, then by to; onto a card it is a swap.
    void AddCardMoves(std::vector<TMove>& moves) const override;
    void DoCardMove(const TMove& move) override;
    void LayOutNewHand() override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // The deck's top card goes to the place.
    void PlaceDeckCard(int place);
    // The card is on the place now: close it, count, and snapshot.
    void CompletePlacement(int place);
    // A rearranging drag: the card moves, or changes places with the one
    // lying on the target.
    void MoveCard(int from, int to);
};
