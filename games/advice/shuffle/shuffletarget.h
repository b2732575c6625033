// SPDX-License-Identifier: GPL-3.0-or-later
// The way from the grid in play to a par arrangement.  Any order of the rows,
// any order of the columns and the grid's mirror on its diagonal leave every
// line the same five cards, so each of those variants of the arrangement
// scores the same; the one nearest the grid in play, in swaps, is the target.
#pragma once

#include "games/advice/shuffle/shufflepar.h"

// How many swaps turn the grid into the other (the same 25 cards): 25 less
// the cycles of the places the cards must go to.
int SwapsBetween(const TShuffleGrid& from, const TShuffleGrid& to);

// The variant of target (rows and columns in any order, mirrored or not) that
// the fewest swaps reach from current; the first found among equals.
TShuffleGrid NearestVariant(const TShuffleGrid& current, const TShuffleGrid& target);

struct TShuffleSwap {
    int From = -1; // the place of a card not yet where target wants it
    int To = -1;   // where target wants it
};

// One swap towards target: a card not yet in place goes there, the one that
// raises the total most under the system first, the one that puts both
// cards in place next, then the lowest place.  From is -1 when the grids
// are the same.
TShuffleSwap NextSwap(const TShuffleGrid& current, const TShuffleGrid& target, int scoreSystem);
