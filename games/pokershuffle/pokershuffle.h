// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Shuffle: twenty-five cards of a numbered deal lie face up in the 5 x 5
// grid, and the player improves the five rows and five columns by swapping
// cards, a card dragged onto another place changing places with the card
// lying there.  Every line is scored all the time; the hand has no end of its
// own and counts when it is left.
#pragma once

#include "games/framework/linegame.h"

class TPokerShuffleGame : public TLineGame {
public:
    explicit TPokerShuffleGame(TGameOutside& outside);

    // There is no finished state: leaving after a swap always asks.
    bool HandInProgress() const override { return true; }

    // A press on a place after the view's hit test; selected is the card hit
    // (null for none).  Returns whether the card may be dragged: a left press
    // on the place's own card, with the card-up sound.
    bool TableauMouseDown(int place, bool leftButton, const TCard* selected);
    // Every place takes the dragged card, its own place included.
    bool TableauAccepts(int place) const { return place >= 0 && place < GridPlaces; }
    // The drag from source ended.  target is the place the pile view put the
    // card on (on top of the card lying there), or -1 when the card went back
    // to its own place: then nothing happens and no move is counted.
    void TableauEndDrag(int source, int target);

    // The whole swap in one step, as a drag from one place to the other does
    // it.  A swap of a place with itself, or with no place, does nothing.
    void Swap(int from, int to);

protected:
    void LayOutNewHand() override;
};
