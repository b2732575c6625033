// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokercolumns/pokercolumns.h"

#include <algorithm>
#include <array>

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
    NotePile(DeckPileNumber);
    ClearScoreSheet();
}

void TPokerColumnsGame::OpenCell(int cell) {
    MutablePlaceFlags(cell).Enabled = true;
    MutablePlaceFlags(cell).IsBordered = true;
    NotePile(cell);
}

void TPokerColumnsGame::CloseCell(int cell) {
    MutablePlaceFlags(cell).Enabled = false;
    MutablePlaceFlags(cell).IsBordered = false;
    NotePile(cell);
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
                NotePile(cell);
                break;
            }
        }
    }
}

void TPokerColumnsGame::AddCardMoves(std::vector<TMove>& moves) const {
    if (DeckHoldsCards()) {
        for (int cell = 0; cell < GridPlaces; ++cell)
            if (IsOpen(cell) && IsEmpty(cell))
                moves.push_back(TMove::PlaceCard(cell));
        if (Deck().GetCardCount() == 1)
            for (int cell = 0; cell < GridPlaces; ++cell)
                if (IsOpen(cell) && IsEmpty(cell))
                    moves.push_back(TMove::Drag(DeckPileNumber, cell));
        return;
    }
    for (int from = 0; from < GridPlaces; ++from) {
        if (!IsOpen(from) || IsEmpty(from))
            continue;
        const bool columnTop = from < GridSide || IsEmpty(from - GridSide);
        for (int to = 0; to < GridPlaces; ++to)
            if (IsOpen(to) && IsEmpty(to) && !(columnTop && to % GridSide == from % GridSide))
                moves.push_back(TMove::Drag(from, to));
    }
}

bool TPokerColumnsGame::LinesLeftToCash() const {
    if (DeckHoldsCards())
        return true;
    for (int line = 0; line < LineCount; ++line)
        if (CanCashIn(line))
            return true;
    // Open cards go to any column; closed ones stay where they are.
    int open = 0;
    std::array<int, GridSide> cards{}, openIn{}, closedIn{};
    for (int cell = 0; cell < GridPlaces; ++cell) {
        if (IsEmpty(cell))
            continue;
        const auto column = static_cast<std::size_t>(cell % GridSide);
        ++cards[column];
        if (IsOpen(cell)) {
            ++open;
            ++openIn[column];
        } else {
            ++closedIn[column];
        }
    }
    const auto bare = std::count(closedIn.begin(), closedIn.end(), 0);
    if (open >= bare)
        return true;
    for (std::size_t column = 0; column < GridSide; ++column)
        if (cards[column] + open - openIn[column] >= GridSide)
            return true;
    return false;
}

void TPokerColumnsGame::DoCardMove(const TMove& move) {
    if (move.Kind == TMoveKind::PlaceCard)
        PlaceDeckCard(move.To, true);
    else if (move.Kind == TMoveKind::Drag && move.From == DeckPileNumber)
        PlaceDeckCard(move.To, false);
    else if (move.Kind == TMoveKind::Drag)
        MoveCard(move.From, move.To);
}

void TPokerColumnsGame::PlaceDeckCard(int cell, bool byClick) {
    TCard* card = TakeDeckTop();
    TurnUpNextCard();
    Place(cell).AddCard(card);
    CompletePlacement(cell);
    // The last card placed by a click opens the grid for rearranging; the
    // drag that empties the deck leaves the cells as they are.
    if (byClick && !DeckHoldsCards())
        for (int each = 0; each < GridPlaces; ++each)
            OpenCell(each);
    SaveUndoState();
    UpdateCashInChoices();
}

void TPokerColumnsGame::CompletePlacement(int cell) {
    CloseCell(cell);
    ++MoveCount;
    NoteSound(GameSound::CardDown);
    ApplyGravity();
}

void TPokerColumnsGame::MoveCard(int from, int to) {
    TCard* card = Place(from).CardAt(TCardPile::TopIndex);
    Place(from).RemoveCard(card);
    Place(to).AddCard(card);
    NotePile(from);
    NotePile(to);
    // No sound and no count: the card only finds its new column.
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
    NotePile(DeckPileNumber);
    TCashInGame::RestoreOwnState(context);
}
