// SPDX-License-Identifier: GPL-3.0-or-later
// What a game window tells of its table: which places, buttons and labels
// show each move, which pile a card view shows, and what there is to act on.
// The window's input, its hint's marks, its keyboard's targets and its
// reader's names are all read from this one map.
#pragma once

#include "games/framework/move.h"

#include <vector>

class QWidget;

// Stands for "no pile": a widget that shows none.
inline constexpr int NoPile = -100;

class TTableMap {
public:
    virtual ~TTableMap() = default;

    // The places, buttons and labels that show a move.  A click (Enter, a
    // reader's press) on any of them makes it, a drag's being the carrying
    // from the first to the second; a hint marks them all, labelling the
    // first.
    virtual std::vector<QWidget*> TargetsOf(const TMove& move) const = 0;
    // The pile a card view shows: a place, DeckPileNumber for the deck, or
    // NoPile.
    virtual int PileOf(const QWidget* widget) const = 0;
    // Everything on the table a player can act on, in the table's order
    // (End on the keys goes to the last).
    virtual std::vector<QWidget*> ActionTargets() const = 0;

    // How the table takes a press; each game family says.
    // Moves made as the left button goes down rather than at the click
    // (the cash-in games put the card on offer down at the press).
    virtual bool MadeAtPress(const TMove& /*move*/) const { return false; }
    // A press on the empty deck deals a new hand.
    virtual bool EmptyDeckDeals() const { return false; }
    // A card carried back over its own place is taken back there: no move,
    // but the place shows that it takes the card.
    virtual bool OwnPlaceTakesBack() const { return false; }
};
