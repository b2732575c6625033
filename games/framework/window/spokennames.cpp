// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/spokennames.h"

#include "cards/cardpile.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by card.Value from 0 (Ace) to 12 (King). QT_TRANSLATE_NOOP only marks each string for
// translation; Tr translates it at call time.
const std::array<const char*, 13> ValueNames = {
    QT_TRANSLATE_NOOP("Cards", "Ace"),  QT_TRANSLATE_NOOP("Cards", "Two"),
    QT_TRANSLATE_NOOP("Cards", "Three"), QT_TRANSLATE_NOOP("Cards", "Four"),
    QT_TRANSLATE_NOOP("Cards", "Five"), QT_TRANSLATE_NOOP("Cards", "Six"),
    QT_TRANSLATE_NOOP("Cards", "Seven"), QT_TRANSLATE_NOOP("Cards", "Eight"),
    QT_TRANSLATE_NOOP("Cards", "Nine"), QT_TRANSLATE_NOOP("Cards", "Ten"),
    QT_TRANSLATE_NOOP("Cards", "Jack"), QT_TRANSLATE_NOOP("Cards", "Queen"),
    QT_TRANSLATE_NOOP("Cards", "King")};
// In the order of the card's suits: clubs, spades, diamonds, hearts.
const std::array<const char*, 4> SuitNames = {
    QT_TRANSLATE_NOOP("Cards", "Clubs"), QT_TRANSLATE_NOOP("Cards", "Spades"),
    QT_TRANSLATE_NOOP("Cards", "Diamonds"), QT_TRANSLATE_NOOP("Cards", "Hearts")};

// Uses the same "Cards" context as the marked strings, so the lookups find their translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("Cards", text);
}

} // namespace

QString SpokenCard(const TCard& card) {
    if (!card.FaceUp)
        return QCoreApplication::translate("Cards", "face down");
    // The whole "%1 of %2" pattern is translated, so a translation can reorder value and suit.
    // at() throws std::out_of_range for a Value or Suit outside its table.
    return QCoreApplication::translate("Cards", "%1 of %2")
        .arg(Tr(ValueNames.at(static_cast<std::size_t>(card.Value))),
             Tr(SuitNames.at(static_cast<std::size_t>(card.Suit))));
}

QString SpokenTop(const TCardPile& pile) {
    const TCard* card = pile.CardAt(TCardPile::TopIndex);
    // A null top card is spoken as "empty".
    return card != nullptr ? SpokenCard(*card) : QCoreApplication::translate("Cards", "empty");
}

QString SpokenGridPlace(int place, const TCardPile& pile) {
    // The place is read in rows of five, both counting from 1: place 7 gives row 7 / 5 + 1 = 2 and
    // column 7 % 5 + 1 = 3.
    return QCoreApplication::translate("Cards", "Row %1, column %2: %3").arg(place / 5 + 1).arg(place % 5 + 1).arg(SpokenTop(pile));
}

QString SpokenHandPlace(int position, const TCardPile& pile) {
    // Positions count from 0 but are spoken from 1.
    return QCoreApplication::translate("Cards", "Card %1: %2").arg(position + 1).arg(SpokenTop(pile));
}

QString SpokenDeck(TCardPile& deck) {
    const int count = deck.GetCardCount();
    if (count == 0)
        return QCoreApplication::translate("Cards", "Deck: empty");
    // "1 card" gets its own string; every other count, such as 27, goes through the plural
    // pattern.
    const QString cards = count == 1 ? QCoreApplication::translate("Cards", "Deck: 1 card") : QCoreApplication::translate("Cards", "Deck: %1 cards").arg(count);
    const TCard* top = deck.CardAt(TCardPile::TopIndex);
    // The top card is named only when it is face up; a face-down deck is spoken by its count
    // alone.
    if (top != nullptr && top->FaceUp)
        return QCoreApplication::translate("Cards", "%1, %2 showing").arg(cards, SpokenCard(*top));
    return cards;
}
