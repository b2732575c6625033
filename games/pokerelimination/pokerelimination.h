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
    // The deck's top card goes to an enabled, empty place.  Anything else
    // (a closed place, an empty deck) does nothing.
    void PlaceDeckCard(int place);

    // A press on a place.  While the deck holds cards a left press on an
    // open place puts the top card there; once it is empty a left press on
    // the place's card arms its drag (the return value).
    bool TableauMouseDown(int place, bool leftButton, const TCard* selected);
    // Whether a place takes a dragged card: exactly the enabled places.
    bool TableauAccepts(int place) const;
    // A drag from one place ended; target is the place the pile view put
    // the card on, or -1 when it went back.  A card that landed on another
    // sends that one back to the source: the two change places.
    void TableauEndDrag(int source, int target);

    // A press on the deck after the view's hit test; selected is the card hit
    // (null for none).  Returns whether the top card may be dragged; a press
    // that hits no card, or with another button, deals anew once the deck is
    // empty.
    bool DeckMouseDown(bool leftButton, const TCard* selected);
    // The drag from the deck ended; place is where the pile view put the
    // card, or -1 when it went back to the deck.
    void DeckEndDrag(int place);

    // 2 while the deck holds a card, 1 after.
    int CashInMultiplier(int line) const override;

protected:
    void LayOutNewHand() override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // The card is on the place now: close it, count, and snapshot.
    void CompletePlacement(int place);
};
