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
    Outside().PileChanged(DeckPileNumber);
    OpenAllPlaces();
    ClearScoreSheet();
}

void TPokerEliminationGame::OpenAllPlaces() {
    for (int place = 0; place < GridPlaces; ++place) {
        MutablePlaceFlags(place).Enabled = true;
        MutablePlaceFlags(place).IsBordered = true;
        Outside().PileChanged(place);
    }
}

void TPokerEliminationGame::PlaceDeckCard(int place) {
    if (place < 0 || place >= GridPlaces || !PlaceFlags(place).Enabled || Rearranging() ||
        Place(place).GetCardCount() != 0)
        return;
    TCard* card = TakeDeckTop();
    TurnUpNextCard();
    Place(place).AddCard(card);
    CompletePlacement(place);
}

void TPokerEliminationGame::CompletePlacement(int place) {
    MutablePlaceFlags(place).Enabled = false;
    MutablePlaceFlags(place).IsBordered = false;
    Outside().PileChanged(place);
    ++MoveCount;
    Outside().PlaySound(GameSound::CardDown);
    // The placement that empties the deck opens the whole grid for rearranging.
    if (Rearranging())
        OpenAllPlaces();
    UpdateCashInChoices();
    SaveUndoState();
}

bool TPokerEliminationGame::TableauMouseDown(int place, bool leftButton, const TCard* selected) {
    if (place < 0 || place >= GridPlaces)
        return false;
    if (!Rearranging()) {
        if (leftButton)
            PlaceDeckCard(place);
        return false;
    }
    if (!leftButton || selected == nullptr || selected != Place(place).CardAt(TCardPile::TopIndex))
        return false;
    Outside().PlaySound(GameSound::CardUp);
    return true;
}

bool TPokerEliminationGame::TableauAccepts(int place) const {
    return place >= 0 && place < GridPlaces && PlaceFlags(place).Enabled;
}

void TPokerEliminationGame::TableauEndDrag(int source, int target) {
    if (source < 0 || source >= GridPlaces || target < 0 || target >= GridPlaces ||
        source == target)
        return; // the card went back where it came from
    TCardPile& to = Place(target);
    if (to.GetCardCount() > 1) {
        // The card that lay there goes to the source: the two changed places.
        TCard* bottom = to.CardAt(0);
        to.RemoveCard(bottom);
        Place(source).AddCard(bottom);
    }
    Outside().PileChanged(source);
    Outside().PileChanged(target);
    Outside().PlaySound(GameSound::CardDown);
    ++MoveCount;
    UpdateCashInChoices();
    SaveUndoState();
}

bool TPokerEliminationGame::DeckMouseDown(bool leftButton, const TCard* selected) {
    if (leftButton && selected != nullptr) {
        if (selected != Deck().CardAt(TCardPile::TopIndex))
            return false;
        Outside().PlaySound(GameSound::CardUp);
        return true;
    }
    if (Rearranging())
        StartNewHand(NewRandomHand);
    return false;
}

void TPokerEliminationGame::DeckEndDrag(int place) {
    if (place < 0 || place >= GridPlaces || Place(place).GetCardCount() != 1)
        return; // the card went back to the deck
    TurnUpNextCard();
    CompletePlacement(place);
}

int TPokerEliminationGame::CashInMultiplier(int /*line*/) const {
    return Rearranging() ? 1 : 2;
}

void TPokerEliminationGame::RestoreOwnState(const TGameContext& context) {
    // An empty deck keeps taking the mouse, so that a press on it deals anew.
    MutableDeckFlags().Enabled = true;
    Outside().PileChanged(DeckPileNumber);
    TCashInGame::RestoreOwnState(context);
}
