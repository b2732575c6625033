// SPDX-License-Identifier: GPL-3.0-or-later
// A game's piles as text, for tests that compare positions and show where
// two differ: every place, then the deck, each card with its face and the
// pile's flags.
#pragma once

#include "games/framework/gamebase.h"

#include <string>

inline std::string PilesText(const TGame& game) {
    std::string text;
    auto pile = [&text](const TCardPile& p, const TPlaceFlags& f) {
        for (const TCard* c : p.Cards)
            text += c->Name + (c->FaceUp ? "+" : "-");
        text += f.Enabled ? 'E' : 'e';
        text += f.IsBordered ? 'B' : 'b';
        text += static_cast<char>('0' + static_cast<int>(f.State));
        text += '|';
    };
    for (int place = 0; place < game.PlaceCount(); ++place)
        pile(game.Place(place), game.PlaceFlags(place));
    pile(game.Deck(), game.DeckFlags());
    return text;
}
