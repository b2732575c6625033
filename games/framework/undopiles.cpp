// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/undopiles.h"

#include "cards/cardpile.h"

#include <stdexcept>

namespace {
// Builds a fresh heap card from a record, with any nonzero FaceUp byte meaning face up; the
// callers pass it straight to AddCard.
TCard* NewCard(const TSlotState& slot) {
    auto* card = new TCard(slot.CardNumber);
    card->FaceUp = slot.FaceUp != 0;
    return card;
}
} // namespace

// Only the top card is recorded. For an empty place just CardNumber is written, so its Enabled,
// Style and FaceUp bytes keep whatever was there before.
void SavePlace(TSlotState& slot, TCardPile& pile, const TPlaceFlags& flags) {
    const TCard* top = pile.CardAt(TCardPile::TopIndex);
    if (top == nullptr) {
        slot.CardNumber = -1;
        return;
    }
    slot.CardNumber = static_cast<std::int8_t>(top->Number);
    slot.Enabled = flags.Enabled ? 1 : 0;
    slot.Style = flags.IsBordered ? 1 : 0;
    slot.FaceUp = top->FaceUp ? 1 : 0;
}

void RestorePlace(const TSlotState& slot, TCardPile& pile, TPlaceFlags& flags) {
    // Flags are reset to enabled and framed before the slot is read, so a slot recorded as empty
    // always comes back enabled and framed, whatever flags it had when saved.
    pile.Empty(true);
    flags.IsBordered = true;
    flags.Enabled = true;
    if (slot.CardNumber == -1)
        return;
    pile.AddCard(NewCard(slot));
    if (slot.Enabled == 0)
        flags.Enabled = false;
    if (slot.Style == 0)
        flags.IsBordered = false;
}

// The size check runs before any write, so a stock too big leaves the record untouched. Example:
// capacity 3 with 2 cards gives stock[0] the bottom card, stock[1] the top card and stock[2] -1.
void SaveStock(TSlotState* stock, int capacity, TCardPile& pile, const TPlaceFlags& flags) {
    const int count = pile.GetCardCount();
    if (count > capacity)
        throw std::length_error("the stock holds more cards than its record");
    for (int j = 0; j < capacity; ++j) {
        if (j >= count) {
            stock[j].CardNumber = -1;
            continue;
        }
        const TCard* card = pile.CardAt(j);
        stock[j].CardNumber = static_cast<std::int8_t>(card->Number);
        stock[j].Enabled = flags.Enabled ? 1 : 0;
        stock[j].Style = flags.IsBordered ? 1 : 0;
        stock[j].FaceUp = card->FaceUp ? 1 : 0;
    }
}

void RestoreStock(const TSlotState* stock, int capacity, TCardPile& pile, TPlaceFlags& flags) {
    // The stock stays disabled unless at least one record holds a card. IsBordered is left as it
    // was, and the saved Enabled and Style bytes are not read back.
    pile.Empty(true);
    flags.Enabled = false;
    for (int j = 0; j < capacity; ++j) {
        // Any -1 entry is skipped, not only those above the top, so later entries are still
        // restored.
        if (stock[j].CardNumber == -1)
            continue;
        pile.AddCard(NewCard(stock[j]));
        flags.Enabled = true;
    }
}
