// SPDX-License-Identifier: GPL-3.0-or-later
// The hand of five positions with hold marks that Poker Holdem and Poker
// Yacht play: each position holds at most one card, face up, and a mark says
// whether the next draw keeps it (Hold), replaces it (Discard), or whether
// drawing is over for it (off).  The game adds its deck, its draws and its
// scoring on top.
#pragma once

#include "games/framework/gamebase.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int HandPositions = 5;

enum HoldMark : int { MarkOff = -1, MarkDiscard = 0, MarkHold = 1 };

class THoldHandGame : public TGame {
public:
    THoldHandGame(int stockRecord, TGameOutside& outside);

    // One mark per position (0 to 4).
    std::array<int, HandPositions> HoldMarks{};

    // The five positions as hand text: each card's Name, "--" for none.
    std::string HandText() const;
    bool PositionEmpty(int position) const { return Place(position).GetCardCount() == 0; }
    bool AnyPositionEmpty() const;

protected:
    // ToggleHold(position) for each position whose mark is not off, in
    // position order: the hold buttons (and cards) a player can click now.
    void ListHoldMoves(std::vector<TMove>& moves) const;
    // Discard becomes Hold and Hold Discard: what a click on a position's
    // card or button does while its mark is not off.  No undo step.
    void ToggleHold(int position);

    // Each empty position, in order, takes the deck's top card face up, or
    // stays empty (showing the empty mark) once the deck has run out; either
    // way it loses its border.  Then HandFilled.
    void FillHand();
    // Every position marked Discard gives its card up and gets its border back.
    void DiscardMarked();
    // Every position gives its card up, enabled and framed.
    void ClearHand();
    void SetAllMarks(int mark);
    // Card views and buttons follow the marks: enabled unless off.
    void ShowHoldMarks();
    // After FillHand: the game shows what the hand is worth.
    virtual void HandFilled() {}

    // Marks go with the snapshot.  On the way back from an undo a position
    // now on Hold stays on Hold and the others take the recorded mark; a
    // position put back whole (SetPosition) takes every recorded mark.
    void SaveHoldMarks(TGameContext& context) const;
    void RestoreHoldMarks(const TGameContext& context);
    // At rest an empty position is never framed, after an undo too.
    void RestorePlaceState(int place, const TSlotState& slot) override;
};
