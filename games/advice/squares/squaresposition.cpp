// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/squaresposition.h"

TSquaresPosition SquaresPositionOf(const TPokerSquaresGame& game) {
    TSquaresPosition position;
    for (int cell = 0; cell < GridPlaces; ++cell) {
        // An empty place records -1.
        const TCard* card = game.Place(cell).CardAt(TCardPile::TopIndex);
        position.Cells[static_cast<std::size_t>(cell)] = card != nullptr ? card->Number : -1;
    }
    const TCard* top = game.Deck().CardAt(TCardPile::TopIndex);
    position.Card = top != nullptr ? top->Number : -1;
    // Every card neither on the grid nor on top counts as unseen, including the cards below the
    // top of the deck.
    position.SetUnseenFromGrid();
    return position;
}
