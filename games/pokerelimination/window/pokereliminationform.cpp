// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerelimination/window/pokereliminationform.h"

#include "games/framework/window/miniature.h"
#include "games/framework/window/pileviews.h"

namespace {
// The fan of the deck: steps of 4 pixels, so all 52 cards fit.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerEliminationForm::TPokerEliminationForm(const TGameTraits& game, QWidget* launcher)
    : TCashInForm(game, launcher, {12, 65, 118, 171, 224}, {16, 69, 122, 175, 228}),
      game_(std::make_unique<TPokerEliminationGame>(Outside())) {
    MakePlaceViews(this, CardPileView, true);
    SetViews({CardPileView.begin(), CardPileView.end()}, MakeDeckView(this, DeckStep, true));
    FinishCashInCreate(game_.get());
}

TPokerEliminationForm::~TPokerEliminationForm() = default;

// Mid-game: two hands cashed in, four aces in row 2 and columns 1 and 2
// ready to cash in, the other places filling up.
QImage TPokerEliminationForm::Miniature() {
    TCashInTable table;
    const int cards[25] = {12, 25, -1, 51, 11, 0,  13, 26, 39, 9,  22, 35, 48,
                           -1, 20, 33, 46, -1, 18, -1, 44, 3,  -1, 29, -1};
    for (int place = 0; place < 25; ++place) {
        if (cards[place] < 0)
            table.Framed(place);
        else
            table.Card(place, cards[place]);
    }
    table.Deck(52 - 19 - 10, 30);
    table.ScoreArea(2, {1, 5, 6});
    return table.Take();
}
