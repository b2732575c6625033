// SPDX-License-Identifier: GPL-3.0-or-later
// A player's move as a value.  Every game lists the moves a player can make
// now and makes the one it is given; a click, a drop, a key or an advisor all
// end up as one of these.
#pragma once

#include "games/framework/gameoutside.h"

#include <cstdint>
#include <string>

enum class TMoveKind : std::uint8_t {
    PlaceCard,     // a click on place To puts the card on offer there
    Drag,          // the card on From (DeckPileNumber: the deck's top) dropped on To
    Slide,         // the card on place From slides into the hole
    CashIn,        // line From (rows 0-4, columns 5-9) is cashed in
    PressDeck,     // a click on the deck
    ToggleHold,    // hand position From changes between Hold and Discard
    Draw,          // the Deal button: the discarded cards are replaced
    CashInHand,    // the Cash In button: the hand goes to the score sheet
    ScoreCategory, // category From takes the hand
};

struct TMove {
    TMoveKind Kind = TMoveKind::PlaceCard;
    int From = -1;
    int To = -1;

    friend bool operator==(const TMove&, const TMove&) = default;

    static TMove PlaceCard(int place) { return {TMoveKind::PlaceCard, -1, place}; }
    static TMove Drag(int from, int to) { return {TMoveKind::Drag, from, to}; }
    static TMove Slide(int place) { return {TMoveKind::Slide, place, -1}; }
    static TMove CashIn(int line) { return {TMoveKind::CashIn, line, -1}; }
    static TMove PressDeck() { return {TMoveKind::PressDeck, DeckPileNumber, -1}; }
    static TMove ToggleHold(int position) { return {TMoveKind::ToggleHold, position, -1}; }
    static TMove Draw() { return {TMoveKind::Draw, -1, -1}; }
    static TMove CashInHand() { return {TMoveKind::CashInHand, -1, -1}; }
    static TMove ScoreCategory(int category) { return {TMoveKind::ScoreCategory, category, -1}; }
};

// Whether the move puts a hand on the score sheet (a cash-in, a category
// taken); every other move only prepares one.
inline bool ScoresHand(const TMove& move) {
    return move.Kind == TMoveKind::CashIn || move.Kind == TMoveKind::CashInHand ||
           move.Kind == TMoveKind::ScoreCategory;
}

// "drag 3 -> 7", "place 12", "cash in 4"...: for messages and the bench.
std::string MoveText(const TMove& move);
