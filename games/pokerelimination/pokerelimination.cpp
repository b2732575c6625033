// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerelimination/pokerelimination.h"

TPokerEliminationGame::TPokerEliminationGame(TGameOutside& outside)
    : TCashInGame(GridPlaces, outside, true) {
    for (int place = 0; place < GridPlaces; ++place)
        MutablePlaceFlags(place) = {true, true, PileMark::Blank};
    MutableDeckFlags() = {true, false, PileMark::Empty};
}

void TPokerEliminationGame::LayOutNewHand() {
    // The whole numbered deal is the deck, its last card on top.
    TurnUpNextCard();
    // A deal always takes the mouse on the deck again, even after an undo
    // had restored a position with an empty deck.
    MutableDeckFlags().Enabled = true;
    NotePile(DeckPileNumber);
    OpenAllPlaces();
    ClearScoreSheet();
}

void TPokerEliminationGame::OpenAllPlaces() {
    for (int place = 0; place < GridPlaces; ++place) {
        MutablePlaceFlags(place).Enabled = true;
        MutablePlaceFlags(place).IsBordered = true;
        NotePile(place);
    }
}

void TPokerEliminationGame::AddCardMoves(std::vector<TMove>& moves) const {
    if (!Rearranging()) {
        for (int place = 0; place < GridPlaces; ++place)
            if (PlaceFlags(place).Enabled && Place(place).GetCardCount() == 0)
                moves.push_back(TMove::PlaceCard(place));
        return;
    }
    for (int from = 0; from < GridPlaces; ++from) {
        if (!PlaceFlags(from).Enabled || Place(from).GetCardCount() == 0)
            continue;
        for (int to = 0; to < GridPlaces; ++to)
            if (to != from && PlaceFlags(to).Enabled)
                moves.push_back(TMove::Drag(from, to));
    }
}

void TPokerEliminationGame::DoCardMove(const TMove& move) {
    if (move.Kind == TMoveKind::PlaceCard)
        PlaceDeckCard(move.To);
    else if (move.Kind == TMoveKind::Drag)
        MoveCard(move.From, move.To);
}

void TPokerEliminationGame::PlaceDeckCard(int place) {
    TCard* card = TakeDeckTop();
    TurnUpNextCard();
    Place(place).AddCard(card);
    CompletePlacement(place);
}

void TPokerEliminationGame::CompletePlacement(int place) {
    MutablePlaceFlags(place).Enabled = false;
    MutablePlaceFlags(place).IsBordered = false;
    NotePile(place);
    ++MoveCount;
    NoteSound(GameSound::CardDown);
    // The placement that empties the deck opens the whole grid for rearranging.
    if (Rearranging())
        OpenAllPlaces();
    UpdateCashInChoices();
    SaveUndoState();
}

void TPokerEliminationGame::MoveCard(int from, int to) {
    TCard* card = Place(from).CardAt(TCardPile::TopIndex);
    Place(from).RemoveCard(card);
    if (TCard* lying = Place(to).CardAt(TCardPile::TopIndex)) {
        // The card that lay there goes to the source: the two change places.
        Place(to).RemoveCard(lying);
        Place(from).AddCard(lying);
    }
    Place(to).AddCard(card);
    NotePile(from);
    NotePile(to);
    NoteSound(GameSound::CardDown);
    ++MoveCount;
    UpdateCashInChoices();
    SaveUndoState();
}

int TPokerEliminationGame::CashInMultiplier(int /*line*/) const {
    return Rearranging() ? 1 : 2;
}

void TPokerEliminationGame::RestoreOwnState(const TGameContext& context) {
    // An empty deck keeps taking the mouse, so that a press on it deals anew.
    MutableDeckFlags().Enabled = true;
    NotePile(DeckPileNumber);
    TCashInGame::RestoreOwnState(context);
}
