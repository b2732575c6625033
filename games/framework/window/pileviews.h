// SPDX-License-Identifier: GPL-3.0-or-later
// The card views a grid game's window makes: its 25 places, named
// CardPileView1 ... CardPileView25 in the game's place order, and its deck.
// What the mouse does on them is the window's table input's.
#pragma once

#include "cards/views/cardpileview.h"

#include <span>
#include <vector>

// Makes one view per place on the window (CardPileView1 ...), allowed to
// drag, bordered or not; each is put in `views`.
void MakePlaceViews(QWidget* window, std::span<TCardPileView*> views, bool bordered);

// Makes the deck's view (DeckPileView): a fan of `step` pixels showing the
// empty mark, its top card dragged where `drags`.
TCardPileView* MakeDeckView(QWidget* window, float step, bool drags);
