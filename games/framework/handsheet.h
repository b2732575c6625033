// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet of the games that score ten hands one after another (the
// cash-in games, Poker Holdem): ten hand slots filled in order, each priced
// with its multiplier under the scoring system in force.
#pragma once

#include "hands/pokercalc.h"

#include <array>

struct TGameContext;

inline constexpr int HandSlotCount = 10;

struct THandSlot {
    int Category = EmptyHandSlot;
    int CardTotal = 0;
    int Multiplier = 1;
    int Score = 0;
    bool IsEmpty() const { return Category == EmptyHandSlot; }
};

class THandSheet {
public:
    std::array<THandSlot, HandSlotCount> Slots;

    // All ten slots empty (category 11, card total 0, multiplier 1, score 0).
    void Clear();
    // The first empty slot receives the hand; false when all ten are filled.
    bool RecordHand(int category, int cardTotal, int multiplier);
    // Re-prices every filled slot from its category, card total and multiplier
    // (so a change of system re-prices hands already cashed in); returns the total.
    int Refresh(int scoreSystem);
    // The hand is over once the tenth slot is filled.
    bool IsFull() const { return !Slots[HandSlotCount - 1].IsEmpty(); }

    // Scores, categories, card totals and (when the game keeps them) multipliers.
    void SaveTo(TGameContext& context, bool withMultipliers) const;
    void RestoreFrom(const TGameContext& context, bool withMultipliers);
};

// Points of one hand under a system; multipliers pay only under Wild.
int SlotPoints(int category, int cardTotal, int multiplier, int scoreSystem);
