// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/holdhand.h"

#include "games/framework/undopiles.h"

// The base game is built with one place per hand position. Positions and the deck get their
// starting flags here, before any deal.
THoldHandGame::THoldHandGame(int stockRecord, TGameOutside& outside)
    : TGame(HandPositions, stockRecord, outside) {
    for (int position = 0; position < HandPositions; ++position)
        MutablePlaceFlags(position) = {true, true, PileMark::Empty};
    MutableDeckFlags() = {true, false, PileMark::Empty};
}

void THoldHandGame::ListHoldMoves(std::vector<TMove>& moves) const {
    for (int position = 0; position < HandPositions; ++position)
        if (HoldMarks[static_cast<std::size_t>(position)] != MarkOff)
            moves.push_back(TMove::ToggleHold(position));
}

// Any mark other than Discard, Off included, becomes Discard, so callers check for Off first, as
// ListHoldMoves does. ShowHoldMarks then refreshes every position and the scores.
void THoldHandGame::ToggleHold(int position) {
    int& mark = HoldMarks[static_cast<std::size_t>(position)];
    mark = mark == MarkDiscard ? MarkHold : MarkDiscard;
    ShowHoldMarks();
}

std::string THoldHandGame::HandText() const {
    std::string text;
    for (int position = 0; position < HandPositions; ++position) {
        const TCard* card = Place(position).CardAt(TCardPile::TopIndex);
        text += card != nullptr ? card->Name : "--";
    }
    return text;
}

bool THoldHandGame::AnyPositionEmpty() const {
    for (int position = 0; position < HandPositions; ++position)
        if (PositionEmpty(position))
            return true;
    return false;
}

// NotePile is called for each empty position, whether it was refilled or left empty, and once for
// the deck. This reports every change of the step to the outside. HandFilled runs last, once the
// hand is as full as the deck allows.
void THoldHandGame::FillHand() {
    for (int position = 0; position < HandPositions; ++position) {
        if (!PositionEmpty(position))
            continue;
        if (TCard* card = TakeDeckTop()) {
            card->FaceUp = true;
            Place(position).AddCard(card);
        }
        MutablePlaceFlags(position).IsBordered = false;
        NotePile(position);
    }
    NotePile(DeckPileNumber);
    HandFilled();
}

// Cards are only taken away here. Refilling waits for FillHand, which also removes the border
// again.
void THoldHandGame::DiscardMarked() {
    for (int position = 0; position < HandPositions; ++position) {
        if (HoldMarks[static_cast<std::size_t>(position)] != MarkDiscard)
            continue;
        Place(position).Empty(true);
        MutablePlaceFlags(position).IsBordered = true;
        NotePile(position);
    }
}

void THoldHandGame::ClearHand() {
    for (int position = 0; position < HandPositions; ++position) {
        Place(position).Empty(true);
        MutablePlaceFlags(position).Enabled = true;
        MutablePlaceFlags(position).IsBordered = true;
        NotePile(position);
    }
}

// Only the array changes. ShowHoldMarks must follow for the views and buttons to match.
void THoldHandGame::SetAllMarks(int mark) {
    HoldMarks.fill(mark);
}

// A position whose mark is Off is disabled. NoteScores follows, so the score panel is refreshed
// together with the cards.
void THoldHandGame::ShowHoldMarks() {
    for (int position = 0; position < HandPositions; ++position) {
        MutablePlaceFlags(position).Enabled =
            HoldMarks[static_cast<std::size_t>(position)] != MarkOff;
        NotePile(position);
    }
    NoteScores();
}

// The marks, -1 to 1, are narrowed to int8 for the context.
void THoldHandGame::SaveHoldMarks(TGameContext& context) const {
    for (int position = 0; position < HandPositions; ++position)
        context.HoldMarks[position] =
            static_cast<std::int8_t>(HoldMarks[static_cast<std::size_t>(position)]);
}

void THoldHandGame::RestoreHoldMarks(const TGameContext& context) {
    // An undo keeps the marks the player has set since; any other record is
    // a snapshot a player took and wants back exactly as it was.
    const bool undo = RestoringForUndo();
    for (int position = 0; position < HandPositions; ++position) {
        int& mark = HoldMarks[static_cast<std::size_t>(position)];
        // For example, a position on Hold stays on Hold after an undo even when the record says
        // Discard. A Discard or Off position takes the recorded mark.
        if (!undo || mark != MarkHold)
            mark = context.HoldMarks[position];
    }
}

// The base restore runs first. Then an empty position loses its border, whatever the record held.
void THoldHandGame::RestorePlaceState(int place, const TSlotState& slot) {
    TGame::RestorePlaceState(place, slot);
    if (PositionEmpty(place))
        MutablePlaceFlags(place).IsBordered = false;
}
