// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of a game changed (a move, an undo, a deal, a rescoring), told
// to its window in one notice once the step is over, so that the window shows
// each changed thing once and never reads a position half made.
#pragma once

#include "games/framework/gameoutside.h"

#include <vector>

struct TChangeNotice {
    // The places whose pile or flags changed, each once, in the order they
    // first changed; DeckPileNumber stands for the deck.
    std::vector<int> Piles;
    bool Scores = false;
    // Undo's availability was set (to UndoAvailable).
    bool UndoChanged = false;
    bool UndoAvailable = false;
    // A new hand was dealt (its number is now the deck's HandNumber).
    bool HandDealt = false;
    // The sounds to play, in the order the step made them.
    std::vector<GameSound> Sounds;

    bool Empty() const {
        return Piles.empty() && !Scores && !UndoChanged && !HandDealt && Sounds.empty();
    }
    bool Names(int pile) const;
    void AddPile(int pile);
};
