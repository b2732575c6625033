// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the table: a card by its full name ("Queen
// of Hearts"), a place of the grid by its row and column, the deck by its
// count and the card it shows.
#pragma once

#include <QString>

class TCard;
class TCardPile;

// "Queen of Hearts"; "face down" for a card the player cannot see.
QString SpokenCard(const TCard& card);
// The top card of a pile spoken, or "empty".
QString SpokenTop(const TCardPile& pile);
// "Row 2, column 3: Queen of Hearts" for place 7 of a 5 x 5 grid.
QString SpokenGridPlace(int place, const TCardPile& pile);
// "Card 2: Seven of Spades" for position 1 of a hand.
QString SpokenHandPlace(int position, const TCardPile& pile);
// "Deck: 27 cards, Ten of Clubs showing"; "Deck: empty".
QString SpokenDeck(TCardPile& deck);
