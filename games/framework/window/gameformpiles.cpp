// SPDX-License-Identifier: GPL-3.0-or-later
// Which view shows which pile: what the window's mouse, keys, hint and
// screen reader all ask before they act on the game's piles.
#include "games/framework/window/gameform.h"

TCardPileView* TGameForm::ViewOf(int pile) const {
    if (pile == DeckPileNumber)
        return DeckPileView;
    return pile >= 0 && pile < static_cast<int>(Tableau.size())
               ? Tableau[static_cast<std::size_t>(pile)]
               : nullptr;
}

int TGameForm::PlaceOf(const TCardPileView* view) const {
    for (std::size_t i = 0; i < Tableau.size(); ++i)
        if (Tableau[i] == view)
            return static_cast<int>(i);
    return -1;
}

int TGameForm::PileOf(const TCardPileView* view) const {
    return view != nullptr && view == DeckPileView ? DeckPileNumber : PlaceOf(view);
}
