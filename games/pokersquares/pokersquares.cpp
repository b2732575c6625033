// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokersquares/pokersquares.h"

TPokerSquaresGame::TPokerSquaresGame(TGameOutside& outside) : TLineGame(outside) {
    // Every cell starts enabled, bordered and blank, ready to take a card.
    for (int cell = 0; cell < GridPlaces; ++cell)
        MutablePlaceFlags(cell) = {true, true, PileMark::Blank};
    MutableDeckFlags() = {true, false, PileMark::Empty};
}

bool TPokerSquaresGame::HandInProgress() const {
    // A hand is in progress only while the deck still has a card.
    return Deck().GetCardCount() > 0;
}

void TPokerSquaresGame::LayOutNewHand() {
    // The first card offered is deal position 24.
    for (int cell = 0; cell < GridPlaces; ++cell) {
        // Cells filled in the last hand were disabled and lost their border; the new hand gives
        // both back.
        MutablePlaceFlags(cell).Enabled = true;
        MutablePlaceFlags(cell).IsBordered = true;
        NotePile(cell);
    }
    MutableDeckFlags().Enabled = true;
    // The first card is turned up before any move, so the player sees what they will place.
    TurnUpNextCard();
    ClearScoreSheet();
}

std::vector<TMove> TPokerSquaresGame::LegalMoves() const {
    std::vector<TMove> moves;
    if (!HandInProgress())
        return moves;
    for (int cell = 0; cell < GridPlaces; ++cell)
        if (IsFree(cell))
            moves.push_back(TMove::PlaceCard(cell));
    return moves;
}

void TPokerSquaresGame::DoMove(const TMove& move) {
    if (move.Kind == TMoveKind::PlaceCard)
        PlaceCard(move.To);
}

void TPokerSquaresGame::PlaceCard(int cell) {
    TCard* card = TakeDeckTop();
    // The next card is turned up as soon as the top one is taken, before the taken card lands.
    TurnUpNextCard();
    Place(cell).AddCard(card);
    // A filled cell is disabled and loses its border.
    MutablePlaceFlags(cell).Enabled = false;
    MutablePlaceFlags(cell).IsBordered = false;
    NotePile(cell);
    ++MoveCount;
    NoteSound(GameSound::CardDown);
    EvaluateLines();
    // Lines are rescored after every placement, and the undo snapshot is taken last so it holds
    // the whole move.
    RefreshScoreSheet();
    SaveUndoState();
}

void TPokerSquaresGame::EmptyPiles(bool animate) {
    for (int cell = 0; cell < GridPlaces; ++cell) {
        Place(cell).Empty(true);
        // Cells get their border back so the empty grid shows where cards can go.
        MutablePlaceFlags(cell).IsBordered = true;
        NotePile(cell);
    }
    // Card by card, so the stack visibly shrinks before the new deal.
    while (TCard* card = TakeDeckTop()) {
        delete card;
        if (animate) {
            NotePile(DeckPileNumber);
            TellChanges();
        }
    }
    // The deck is noted again after the loop, which covers the case where animate is false and
    // nothing was noted inside it.
    NotePile(DeckPileNumber);
}
