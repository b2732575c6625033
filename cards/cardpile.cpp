// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cardpile.h"

#include "cards/dealrandom.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

// Keeps a bottom-to-top vector of card pointers and inserts, finds, removes, reverses and deals
// cards in it, with TopIndex standing for the top in InsertCard, InsertPile and CardAt. Dealing
// uses DealRandom's per-thread state. Shuffle continues from whatever state it finds, while
// CreateAndShufflePile reseeds from the hand number, so the same number and count always give the
// same order. The constructor ignores its owner and seeds the generator from the clock.
TCardPile::TCardPile(const void*) {
    DealRandom::SeedFromClock();
}

void TCardPile::AddCard(TCard* card) {
    Cards.push_back(card);
}

void TCardPile::CheckInsertIndex(int index) const {
    if (index < 0 || index > static_cast<int>(Cards.size()))
        throw std::out_of_range("pile index " + std::to_string(index) + " out of range 0.." +
                                std::to_string(Cards.size()));
}

// TopIndex appends; any other index must be 0 to the size, and the size itself also appends, so
// index 3 on a three-card pile puts the card on top.
void TCardPile::InsertCard(TCard* card, int index) {
    if (index == TopIndex) {
        AddCard(card);
        return;
    }
    CheckInsertIndex(index);
    Cards.insert(Cards.begin() + index, card);
}

void TCardPile::AddPile(const TCardPile& other) {
    InsertPile(other, TopIndex);
}

// With TopIndex the run keeps its order on top; otherwise inserting [a, b, c] at index 1 of [x, y]
// gives [x, c, b, a, y].
void TCardPile::InsertPile(const TCardPile& other, int index) {
    // Taken as a copy first, so that a pile may be inserted into itself.
    const std::vector<TCard*> incoming = other.Cards;
    if (index == TopIndex) {
        Cards.insert(Cards.end(), incoming.begin(), incoming.end());
        return;
    }
    CheckInsertIndex(index);
    // Each card goes in at the same index, so the run ends up reversed.
    for (TCard* card : incoming)
        Cards.insert(Cards.begin() + index, card);
}

void TCardPile::CopyPileTo(TCardPile& destination) const {
    destination.AddPile(*this);
}

// Only the first occurrence of the pointer is removed; a card not in the pile is ignored.
void TCardPile::RemoveCard(const TCard* card) {
    auto it = std::find(Cards.begin(), Cards.end(), card);
    if (it != Cards.end())
        Cards.erase(it);
}

TCard* TCardPile::CardAt(int index) const {
    // An empty pile gives nullptr for any index, even one the range check would reject.
    if (Cards.empty())
        return nullptr;
    if (index == TopIndex)
        return Cards.back();
    if (index < 0 || index >= static_cast<int>(Cards.size()))
        throw std::out_of_range("pile index " + std::to_string(index) + " out of range 0.." +
                                std::to_string(Cards.size() - 1));
    return Cards[static_cast<std::size_t>(index)];
}

int TCardPile::CardIndex(const TCard* card) const {
    auto it = std::find(Cards.begin(), Cards.end(), card);
    // A duplicated pointer gives its lowest index; an absent one gives -1.
    return it == Cards.end() ? -1 : static_cast<int>(it - Cards.begin());
}

int TCardPile::GetCardCount() {
    // CardCount is current only right after this call; no other method updates it.
    CardCount = static_cast<std::int32_t>(Cards.size());
    return CardCount;
}

void TCardPile::Empty(bool deleteCards) {
    if (deleteCards) {
        for (auto it = Cards.rbegin(); it != Cards.rend(); ++it)
            delete *it;
    }
    Cards.clear();
}

void TCardPile::Flip() {
    // Reversing the order and flipping each card turns the whole pile over.
    std::reverse(Cards.begin(), Cards.end());
    for (TCard* card : Cards)
        card->Flip();
}

void TCardPile::AddDeck() {
    // Value is the outer loop, so the cards come grouped by value, each value in every suit.
    for (int value = 0; value < ValueCount; ++value)
        for (int suit = 0; suit < SuitCount; ++suit)
            AddCard(new TCard(suit, value));
}

void TCardPile::Shuffle() {
    const int n = static_cast<int>(Cards.size());
    // Swaps each position with a random one at or above it; a pile of 0 or 1 card is left as it
    // is.
    for (int i = 0; i + 1 < n; ++i) {
        const int j = i + DealRandom::ShortStep() % (n - i);
        std::swap(Cards[static_cast<std::size_t>(i)], Cards[static_cast<std::size_t>(j)]);
    }
}

void TCardPile::CreateAndShufflePile(int handNumber, int count) {
    if (count < 0 || count > DeckSize)
        throw std::invalid_argument("a deal holds 0 to 52 cards, not " + std::to_string(count));
    // The clock seed only affects the choice of a new number for -2; the deal itself is reseeded
    // from HandNumber below.
    DealRandom::SeedFromClock();
    if (handNumber == -2) {
        int n;
        // Draws again until the number differs from the current one, so -2 never repeats the
        // number just dealt.
        do {
            n = DealRandom::Random(32767);
        } while (n == HandNumber);
        HandNumber = n;
    } else if (handNumber != -1) {
        HandNumber = handNumber;
    }
    DealRandom::Seed(static_cast<std::uint32_t>(HandNumber));
    std::array<int, DeckSize> a{};
    for (int i = 0; i < count; ++i)
        a[static_cast<std::size_t>(i)] = i;
    // The swaps run through the positions three times (i mod count), 156 swaps for 52 cards; with
    // count 0 the loop never runs, so Random is never called with 0.
    for (int i = 0; i < 3 * count; ++i) {
        const int j = DealRandom::Random(count);
        std::swap(a[static_cast<std::size_t>(i % count)], a[static_cast<std::size_t>(j)]);
    }
    for (int i = 0; i < count; ++i)
        AddCard(new TCard(a[static_cast<std::size_t>(i)]));
}
