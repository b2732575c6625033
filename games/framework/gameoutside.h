// SPDX-License-Identifier: GPL-3.0-or-later
// What a game asks of the world around it: a Yes/No question, the statistics
// record, and after each step one notice of what changed (places, deck,
// scores, undo, sounds).  The game window implements it; tests replace it
// with a recorder.
#pragma once

#include "store/soundeffects.h"

#include <string>

// A game asks for one of the five sound effects by its clip.
using GameSound = TSoundClip;

// The pile number the deck or stock reports itself by; places are 0 and up.
inline constexpr int DeckPileNumber = -1;

struct TChangeNotice;

class TGameOutside {
public:
    virtual ~TGameOutside() = default;

    // A question with the buttons Yes and No; true only for Yes.
    virtual bool Confirm(const std::string& question) = 0;
    // Counts one hand of the game with its score and writes the statistics.
    virtual void RecordResult(int score) = 0;
    // What a step of the game changed: show it, play its sounds.
    virtual void Changed(const TChangeNotice& notice) = 0;
};
