// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Puzzle: a sliding puzzle of cards.  24 cards lie face up around the
// empty centre of a 5 x 5 grid, the other 28 wait face down in the deck.  A
// card next to the hole slides into it.  A full row or column may be cashed
// in: its hand is scored and the deck refills its places in line order; once
// the deck is empty, places left without a card are dead for the rest of the
// hand.  Ten hands at most make the game.
#pragma once

#include "games/framework/cashingame.h"

class TPokerPuzzleGame : public TCashInGame {
public:
    explicit TPokerPuzzleGame(TGameOutside& outside);

    // The empty place cards slide into; 12 (the centre) at the deal.
    int Hole = 12;

    // Exactly the neighbours of the hole that hold a card are enabled.
    void EnableNeighbours();

    // A place emptied by a cash-in that the deck could not refill.
    bool IsDead(int place) const { return PlaceFlags(place).State == PileMark::Empty; }

protected:
    // Slide(place) for every enabled place (a card next to the hole), in
    // place order, except that while no line is complete the slide that
    // starts the hole's shortest way out of a line comes first: always
    // taking the first move completes a line.
    void AddCardMoves(std::vector<TMove>& moves) const override;
    void DoCardMove(const TMove& move) override;
    // A line can still be cashed in while one has no dead place and either
    // lies away from the hole or the hole can leave it (slides carry the hole
    // anywhere among the places that are not dead).  Otherwise the hand is
    // stuck and only a new hand is left.
    bool LinesLeftToCash() const override;
    void LayOutNewHand() override;
    // A cashed-in place is only enabled: the refill decides the rest.
    void PlaceCashedIn(int place) override;
    // The deck refills the line's places in line order; the places it
    // cannot refill are dead.  Then the hole's neighbours are enabled.
    void LineCashedIn(int line) override;
    // The place's State goes into the snapshot (for empty places too).
    void SavePlaceState(int place, TSlotState& slot) const override;
    void RestorePlaceState(int place, const TSlotState& slot) override;
    void SaveOwnState(TGameContext& context) const override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // The card on the place slides into the hole, which moves there.
    void SlideCard(int place);
    // The first slide of the shortest way (by place order among equals) that
    // takes the hole out of a line with no dead place, which completes that
    // line; Hole when it is out of one already, -1 when it cannot get out.
    int WayOut() const;
};
