// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokershuffle/pokershuffle.h"

namespace {
bool IsPlace(int place) {
    return place >= 0 && place < GridPlaces;
}
} // namespace

TPokerShuffleGame::TPokerShuffleGame(TGameOutside& outside) : TLineGame(outside) {
    // A place whose card is lifted shows the ring until the card comes down.
    for (int place = 0; place < GridPlaces; ++place)
        MutablePlaceFlags(place) = {true, false, PileMark::Recycle};
    // The deck holds the cards only while they are dealt; it never takes part.
    MutableDeckFlags() = {false, false, PileMark::Empty};
}

void TPokerShuffleGame::LayOutNewHand() {
    MutableDeckFlags().Enabled = false;
    // Place i receives deal position 24 - i.
    for (int place = 0; place < GridPlaces; ++place) {
        MutablePlaceFlags(place).Enabled = true;
        TCard* card = TakeDeckTop();
        if (card == nullptr)
            break;
        card->FaceUp = true;
        Place(place).AddCard(card);
        Outside().PileChanged(place);
    }
    Outside().PileChanged(DeckPileNumber);
    ClearScoreSheet();
    EvaluateLines();
    RefreshScoreSheet();
}

bool TPokerShuffleGame::TableauMouseDown(int place, bool leftButton, const TCard* selected) {
    if (!leftButton || !IsPlace(place) || selected == nullptr ||
        selected != Place(place).CardAt(TCardPile::TopIndex))
        return false;
    Outside().PlaySound(GameSound::CardUp);
    return true;
}

void TPokerShuffleGame::TableauEndDrag(int source, int target) {
    if (!IsPlace(source) || !IsPlace(target) || source == target)
        return; // the card is back on its own place
    // The dragged card lies on top of the target's own card, which goes to
    // the place the dragged card came from.
    TCardPile& to = Place(target);
    if (to.GetCardCount() < 2)
        return;
    TCard* displaced = to.CardAt(0);
    to.RemoveCard(displaced);
    Outside().PileChanged(target);
    Place(source).AddCard(displaced);
    Outside().PileChanged(source);
    Outside().PlaySound(GameSound::CardDown);
    ++MoveCount;
    EvaluateLines();
    RefreshScoreSheet();
    SaveUndoState();
}

void TPokerShuffleGame::Swap(int from, int to) {
    if (!IsPlace(from) || !IsPlace(to) || from == to)
        return;
    TCard* lifted = Place(from).CardAt(TCardPile::TopIndex);
    if (lifted == nullptr || Place(to).GetCardCount() == 0)
        return;
    Place(from).RemoveCard(lifted);
    Place(to).AddCard(lifted);
    TableauEndDrag(from, to);
}
