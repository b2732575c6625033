// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Elimination window: the 5 x 5 grid, the whole deck fanned above
// the score area, the cash-in labels and the score sheet of ten hands.
#pragma once

#include "games/framework/window/cashinform.h"
#include "games/pokerelimination/pokerelimination.h"

#include <array>
#include <memory>

class TPokerEliminationForm : public TCashInForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerEliminationForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerEliminationForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerEliminationGame& Elimination() { return *game_; }

private:
    std::unique_ptr<TPokerEliminationGame> game_;
};
