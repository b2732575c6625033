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

inline constexpr int HandPositions = 5;

enum HoldMark : int { MarkOff = -1, MarkDiscard = 0, MarkHold = 1 };

class THoldHandGame : public TGame {
public:
    THoldHandGame(int stockRecord, TGameOutside& outside);

    // One mark per position (0 to 4).
    std::array<int, HandPositions> HoldMarks{};

    // Discard becomes Hold and anything else Discard.  A position whose mark
    // is off (its button disabled) does not change.
    void ToggleHold(int position);
    // The five positions as hand text: each card's Name, "--" for none.
    std::string HandText() const;
    bool PositionEmpty(int position) const { return Place(position).GetCardCount() == 0; }
    bool AnyPositionEmpty() const;

protected:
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

    // Marks go with the snapshot.  On the way back a position now on Hold
    // stays on Hold; the others take the recorded mark.
    void SaveHoldMarks(TGameContext& context) const;
    void RestoreHoldMarks(const TGameContext& context);
    // At rest an empty position is never framed, after an undo too.
    void RestorePlaceState(int place, const TSlotState& slot) override;
};
