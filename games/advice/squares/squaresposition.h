// SPDX-License-Identifier: GPL-3.0-or-later
// The position of a Poker Squares game as the player sees it, for the move
// advisor: the grid, the card on top of the deck, and the cards not seen yet.
// The order of the cards below the top is never read.
#pragma once

#include "games/advice/squares/squaresadvisor.h"
#include "games/pokersquares/pokersquares.h"

// Needs a hand in progress (a card to place).
TSquaresPosition SquaresPositionOf(const TPokerSquaresGame& game);
