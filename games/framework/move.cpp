// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/move.h"

namespace {

// The deck is written as "deck" and every other pile number as plain digits, including -1.
std::string PileText(int pile) {
    return pile == DeckPileNumber ? std::string("deck") : std::to_string(pile);
}

} // namespace

// Only the kinds that involve piles go through PileText, so CashIn, ToggleHold and ScoreCategory
// print From as a bare number. PressDeck prints no number at all. "?" is reached only for a value
// outside the listed kinds.
std::string MoveText(const TMove& move) {
    switch (move.Kind) {
    case TMoveKind::PlaceCard: return "place " + PileText(move.To);
    case TMoveKind::Drag: return "drag " + PileText(move.From) + " -> " + PileText(move.To);
    case TMoveKind::Slide: return "slide " + PileText(move.From);
    case TMoveKind::CashIn: return "cash in " + std::to_string(move.From);
    case TMoveKind::PressDeck: return "press deck";
    case TMoveKind::ToggleHold: return "toggle hold " + std::to_string(move.From);
    case TMoveKind::Draw: return "draw";
    case TMoveKind::CashInHand: return "cash in hand";
    case TMoveKind::ScoreCategory: return "score " + std::to_string(move.From);
    }
    return "?";
}
