// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerpuzzle/window/pokerpuzzleform.h"

#include "games/framework/window/miniature.h"
#include "games/framework/window/pileviews.h"

namespace {
// The fan of the deck: steps of 4 pixels, as wide as for the whole deck.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerPuzzleForm::TPokerPuzzleForm(const TGameTraits& game, QWidget* launcher)
    : TCashInForm(game, launcher, {12, 65, 118, 171, 224}, {16, 69, 122, 175, 228}),
      game_(std::make_unique<TPokerPuzzleGame>(Outside())) {
    // The cards are only clicked: a card next to the hole slides into it.
    // The deck is never clicked or dragged.
    MakePlaceViews(this, CardPileView, false);
    SetViews({CardPileView.begin(), CardPileView.end()}, MakeDeckView(this, DeckStep, false));
    FinishCashInCreate(game_.get());
}

TPokerPuzzleForm::~TPokerPuzzleForm() = default;

// Mid-game: the hole has moved up from the centre; one hand cashed in.
QImage TPokerPuzzleForm::Miniature() {
    TCashInTable table;
    for (int place = 0; place < 25; ++place) {
        if (place == 7)
            table.Mark(place, 158);
        else
            table.Card(place, MiniatureDeal[(place * 11) % 25]);
    }
    table.Deck(23, -1);
    table.ScoreArea(1, {0, 2, 3, 4, 5, 6, 8, 9});
    return table.Take();
}
