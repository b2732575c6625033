// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/linesheet.h"

#include "games/context.h"
#include "hands/pokercalc.h"
#include "hands/scoring.h"

#include <cstdint>

void TLineSheet::Reset() {
    // Fills every line with a default TLineScore: category 10, card total 0 and score 0.
    Lines.fill(TLineScore{});
}

// Sets only Category and CardTotal, so each Score keeps its old value until Refresh is called
// after Evaluate.
void TLineSheet::Evaluate(std::span<TCardPile* const> places) {
    for (int i = 0; i < LineCount; ++i) {
        const HandResult hand = EvaluateHand(LineHandText(places, i));
        Lines[i].Category = hand.Category;
        Lines[i].CardTotal = hand.Total;
    }
}

// Recomputes every line's Score from the Category and CardTotal already stored and returns their
// sum, so a changed scoreSystem reprices the sheet without classifying it again.
int TLineSheet::Refresh(int scoreSystem) {
    int total = 0;
    for (TLineScore& line : Lines) {
        line.Score = HandScore(line.Category, line.CardTotal, scoreSystem);
        total += line.Score;
    }
    return total;
}

void TLineSheet::SaveTo(TGameContext& context) const {
    for (int i = 0; i < LineCount; ++i) {
        context.Scores[i] = Lines[i].Score;
        // The category is narrowed to a signed byte in the context; the default 10 fits.
        context.Categories[i] = static_cast<std::int8_t>(Lines[i].Category);
        context.CardTotals[i] = Lines[i].CardTotal;
    }
}

void TLineSheet::RestoreFrom(const TGameContext& context) {
    for (int i = 0; i < LineCount; ++i) {
        Lines[i].Score = context.Scores[i];
        // The reverse of SaveTo: the byte category widens back to int, and nothing is evaluated or
        // repriced.
        Lines[i].Category = context.Categories[i];
        Lines[i].CardTotal = context.CardTotals[i];
    }
}
