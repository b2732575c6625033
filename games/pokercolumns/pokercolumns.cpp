// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokercolumns/pokercolumns.h"

namespace {
bool IsCell(int cell) {
    return cell >= 0 && cell < GridPlaces;
}
} // namespace

TPokerColumnsGame::TPokerColumnsGame(TGameOutside& outside)
    : TCashInGame(GridPlaces, outside, true) {
    for (int cell = 0; cell < GridPlaces; ++cell)
        MutablePlaceFlags(cell) = {true, true, PileMark::Blank};
    MutableDeckFlags() = {true, false, PileMark::Empty};
}

int TPokerColumnsGame::CashInMultiplier(int line) const {
    int multiplier = 1;
    if (DeckHoldsCards())
        multiplier *= 2;
    if (line < GridSide)
        multiplier *= 2;
    return multiplier;
}

void TPokerColumnsGame::LayOutNewHand() {
    TurnUpNextCard();
    for (int cell = 0; cell < GridPlaces; ++cell)
        OpenCell(cell);
    // The empty deck answers a press by dealing, even after an undo brought
    // back a position whose deck was empty.
    MutableDeckFlags().Enabled = true;
    Outside().PileChanged(DeckPileNumber);
    ClearScoreSheet();
}

void TPokerColumnsGame::OpenCell(int cell) {
    MutablePlaceFlags(cell).Enabled = true;
    MutablePlaceFlags(cell).IsBordered = true;
    Outside().PileChanged(cell);
}

void TPokerColumnsGame::CloseCell(int cell) {
    MutablePlaceFlags(cell).Enabled = false;
    MutablePlaceFlags(cell).IsBordered = false;
    Outside().PileChanged(cell);
}

void TPokerColumnsGame::ApplyGravity() {
    for (int column = 0; column < GridSide; ++column) {
        for (int row = GridSide - 1; row > 0; --row) {
            const int cell = GridSide * row + column;
            if (!IsEmpty(cell))
                continue;
            for (int above = row - 1; above >= 0; --above) {
                const int from = GridSide * above + column;
                TCard* card = Place(from).CardAt(TCardPile::TopIndex);
                if (card == nullptr)
                    continue;
                Place(from).RemoveCard(card);
                Place(cell).AddCard(card);
                OpenCell(from);
                // While cards remain to be placed a filled cell takes none.
                if (DeckHoldsCards())
                    CloseCell(cell);
                Outside().PileChanged(cell);
                break;
            }
        }
    }
}

bool TPokerColumnsGame::TableauMouseDown(int cell, bool leftButton, const TCard* selected) {
    if (!IsCell(cell) || !IsOpen(cell) || !leftButton)
        return false;
    if (DeckHoldsCards()) {
        PlaceDeckCard(cell);
        return false;
    }
    if (selected == nullptr || selected != Place(cell).CardAt(TCardPile::TopIndex))
        return false;
    Outside().PlaySound(GameSound::CardUp);
    return true;
}

void TPokerColumnsGame::PlaceDeckCard(int cell) {
    if (!IsCell(cell) || !IsOpen(cell) || !IsEmpty(cell) || !DeckHoldsCards())
        return;
    TCard* card = TakeDeckTop();
    TurnUpNextCard();
    Place(cell).AddCard(card);
    CompletePlacement(cell);
    // The last card placed by a click opens the grid for rearranging.
    if (!DeckHoldsCards())
        for (int each = 0; each < GridPlaces; ++each)
            OpenCell(each);
    SaveUndoState();
    UpdateCashInChoices();
}

void TPokerColumnsGame::CompletePlacement(int cell) {
    CloseCell(cell);
    ++MoveCount;
    Outside().PlaySound(GameSound::CardDown);
    ApplyGravity();
}

bool TPokerColumnsGame::DeckMouseDown(bool leftButton, const TCard* selected) {
    if (!DeckHoldsCards()) {
        StartNewHand(NewRandomHand);
        return false;
    }
    if (!leftButton || selected == nullptr || selected != Deck().CardAt(TCardPile::TopIndex))
        return false;
    Outside().PlaySound(GameSound::CardUp);
    return true;
}

bool TPokerColumnsGame::TableauAccepts(int cell) const {
    return IsCell(cell) && IsOpen(cell) && IsEmpty(cell);
}

void TPokerColumnsGame::DeckEndDrag(int cell) {
    if (IsCell(cell) && !IsEmpty(cell)) {
        TurnUpNextCard();
        // Unlike a click, the drag that empties the deck leaves the cells as
        // they are.
        CompletePlacement(cell);
        SaveUndoState();
    }
    UpdateCashInChoices();
}

void TPokerColumnsGame::TableauEndDrag(int cell) {
    if (!IsCell(cell) || IsEmpty(cell))
        return; // the card went back to its own cell
    ApplyGravity();
    UpdateCashInChoices();
    SaveUndoState();
}

void TPokerColumnsGame::LineCashedIn(int /*line*/) {
    ApplyGravity();
}

void TPokerColumnsGame::RestoreOwnState(const TGameContext& context) {
    // The deck view stays enabled as at the deal: a press on the empty deck
    // deals, and a restored deck's top card can be dragged.
    MutableDeckFlags().Enabled = true;
    Outside().PileChanged(DeckPileNumber);
    TCashInGame::RestoreOwnState(context);
}
