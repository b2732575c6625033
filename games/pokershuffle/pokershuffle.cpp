// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokershuffle/pokershuffle.h"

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
        NotePile(place);
    }
    NotePile(DeckPileNumber);
    ClearScoreSheet();
    EvaluateLines();
    RefreshScoreSheet();
}

std::vector<TMove> TPokerShuffleGame::LegalMoves() const {
    std::vector<TMove> moves;
    if (Place(0).GetCardCount() == 0)
        return moves; // no hand dealt
    moves.reserve(GridPlaces * (GridPlaces - 1));
    for (int from = 0; from < GridPlaces; ++from)
        for (int to = 0; to < GridPlaces; ++to)
            if (to != from)
                moves.push_back(TMove::Drag(from, to));
    return moves;
}

void TPokerShuffleGame::DoMove(const TMove& move) {
    if (move.Kind != TMoveKind::Drag)
        return;
    TCardPile& from = Place(move.From);
    TCardPile& to = Place(move.To);
    TCard* lifted = from.CardAt(TCardPile::TopIndex);
    TCard* displaced = to.CardAt(TCardPile::TopIndex);
    from.RemoveCard(lifted);
    to.RemoveCard(displaced);
    to.AddCard(lifted);
    NotePile(move.To);
    from.AddCard(displaced);
    NotePile(move.From);
    NoteSound(GameSound::CardDown);
    ++MoveCount;
    EvaluateLines();
    RefreshScoreSheet();
    SaveUndoState();
}
