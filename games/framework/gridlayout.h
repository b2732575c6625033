// SPDX-License-Identifier: GPL-3.0-or-later
// Window sizes and the layout of the five 5 x 5 game windows: the score panel
// in the bottom right corner, the deck above it, and the grid spread evenly
// over the rest of the table.
#pragma once

#include "games/framework/gridlines.h"

#include <array>
#include <functional>

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRect&) const = default;
};

// The "CardSize" setting: 0 small cards (45 x 63), 2 cards fitted to the
// window, anything else large (72 x 100).
inline constexpr int FitToWindowCardSize = 2;
inline constexpr TSize SmallCard{45, 63};
inline constexpr TSize LargeCard{72, 100};
// Small or large by the setting (a fitted window starts from large cards).
TSize CardDimensions(int cardSizeSetting);

// A card of this width in the shape of the large cards (72 : 100).
TSize CardOfWidth(int width);
// A fan step made for large cards, grown or shrunk with the card.
float ScaledCardOffset(float largeCardOffset, TSize card);
// A deck's fan step made for large cards at another card size: in
// proportion, as far as the fanned deck (fan steps and a card) stays within
// room pixels; beyond that the fan closes up.
float DeckStepForCard(float largeStep, TSize card, int room, int fan);
// How much the controls of the table (the score panel with its toolbar and
// text, the game's buttons) grow beside fitted cards: in proportion with the
// card's width past large cards, never less than their own size and never
// more than twice it.  Small and large cards keep the controls as made.
double ControlScale(TSize card);
// A control's size as made, grown for the card.
TSize ScaledControl(TSize made, TSize card);
// A length as made (a gap, a margin), grown for the card.
int ScaledControlLength(int made, TSize card);
// The smallest gap the fitted layouts keep between cards and round them: a
// twelfth of the card's width.
int MinCardGap(TSize card);
// The largest card, never smaller than small cards and never wider than
// widest, at which the layout fits; small cards when none does.
TSize LargestFittingCard(int widest, const std::function<bool(TSize card)>& fits);

// A game's default and smallest window, by card size and density.
struct TBaseWindowSizes {
    TSize Small96;    // small cards at 96 pixels per inch
    TSize Large96;    // large cards at 96 pixels per inch
    TSize SmallOther; // small cards at any other density
    TSize LargeOther; // large cards at any other density
};

// The default and smallest window size of a game, by card size and by
// whether the window's density is 96 pixels per inch.
TSize GetBaseWindowSize(const TBaseWindowSizes& sizes, bool smallCards, bool at96Dpi);

struct TGridLayoutInput {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int WindowHeight = 0; // the frame included
    TSize Panel;          // the score panel
    TSize Card;
    bool At96Dpi = true;
    int DeckFactor = 24;
    float DeckXOffset = 8.0f;
};

struct TGridLayout {
    TRect Panel;
    TRect Deck;
    std::array<TRect, GridPlaces> Cells;
};

TGridLayout LayOutGrid(const TGridLayoutInput& in);

// Whether a grid layout shows every view whole inside the client area, with
// gaps between the cards and the deck clear of the score panel.
bool GridLayoutFits(const TGridLayoutInput& in, const TGridLayout& layout);
// The grid's input at a card size: the card, the score panel (given as made)
// grown for the card, and the deck's fan step (given for large cards) in
// proportion as far as the deck still fits above the score panel; beyond
// that the fan closes up to fit.
TGridLayoutInput GridInputForCard(TGridLayoutInput in, TSize card);
// Whether the grid fits the client area at this card size, the deck's fan
// keeping at least half its step for large cards.
bool GridFitsAtCard(const TGridLayoutInput& in, TSize card);
// The largest card at which the grid fits the client area (in.Card is not
// used; in.Panel is the panel as made, in.DeckXOffset the large cards' step).
TSize FitGridCard(const TGridLayoutInput& in);
