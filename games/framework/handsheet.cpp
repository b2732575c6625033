// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/handsheet.h"

#include "games/context.h"
#include "hands/scoring.h"

#include <cstdint>

void THandSheet::Clear() {
    Slots.fill(THandSlot{});
}

// Slots fill strictly in order, so the sheet keeps the hands in the order they came. When all
// slots are full, the sheet is left unchanged.
bool THandSheet::RecordHand(int category, int cardTotal, int multiplier) {
    for (THandSlot& slot : Slots)
        if (slot.IsEmpty()) {
            slot.Category = category;
            slot.CardTotal = cardTotal;
            slot.Multiplier = multiplier;
            return true;
        }
    return false;
}

// Every system other than English and American scoring multiplies. For example, 20 points with a
// multiplier of 3 pay 60 there, but 20 under English scoring.
int SlotPoints(int category, int cardTotal, int multiplier, int scoreSystem) {
    const int points = HandScore(category, cardTotal, scoreSystem);
    const bool wild = scoreSystem != EnglishScoring && scoreSystem != AmericanScoring;
    return wild ? points * multiplier : points;
}

// Empty slots are set back to zero, so a stale score never adds to the total.
int THandSheet::Refresh(int scoreSystem) {
    int total = 0;
    for (THandSlot& slot : Slots) {
        if (slot.IsEmpty()) {
            slot.Score = 0;
            continue;
        }
        slot.Score = SlotPoints(slot.Category, slot.CardTotal, slot.Multiplier, scoreSystem);
        total += slot.Score;
    }
    return total;
}

// Categories and multipliers are narrowed to int8 in the context. Without multipliers, the
// context's multiplier array is left as it was.
void THandSheet::SaveTo(TGameContext& context, bool withMultipliers) const {
    for (int i = 0; i < HandSlotCount; ++i) {
        context.Scores[i] = Slots[i].Score;
        context.Categories[i] = static_cast<std::int8_t>(Slots[i].Category);
        context.CardTotals[i] = Slots[i].CardTotal;
        if (withMultipliers)
            context.Multipliers[i] = static_cast<std::int8_t>(Slots[i].Multiplier);
    }
}

// Scores come back as stored and are not re-priced here. Without multipliers, every slot restores
// at 1, so SlotPoints pays plain points.
void THandSheet::RestoreFrom(const TGameContext& context, bool withMultipliers) {
    for (int i = 0; i < HandSlotCount; ++i) {
        Slots[i].Score = context.Scores[i];
        Slots[i].Category = context.Categories[i];
        Slots[i].CardTotal = context.CardTotals[i];
        Slots[i].Multiplier = withMultipliers ? context.Multipliers[i] : 1;
    }
}
