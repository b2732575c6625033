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
    bool HandEndsByItself() const override { return false; }

    // Drag(from, to) for every place from (0 first) and every other place to
    // (0 first): both directions of each pair are listed, and a drop on the
    // own place is no move.  The hand never ends by itself (HandInProgress is
    // always true), so the list never empties while a hand is dealt; it is
    // empty only with no cards on the table (before the first deal, after
    // the window closed).
    std::vector<TMove> LegalMoves() const override;

protected:
    // The two cards change places, as the drop of one on the other does.
    void DoMove(const TMove& move) override;
    void LayOutNewHand() override;
};
