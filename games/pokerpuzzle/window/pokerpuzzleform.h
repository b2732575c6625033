// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Puzzle window: the 5 x 5 grid around the hole, the deck fanned
// face down above the score area, the cash-in labels and the score sheet of
// ten hands.  Cards are only clicked, never dragged.
#pragma once

#include "games/framework/window/cashinform.h"
#include "games/pokerpuzzle/pokerpuzzle.h"

#include <array>
#include <memory>

class TPokerPuzzleForm : public TCashInForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerPuzzleForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerPuzzleForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerPuzzleGame& Puzzle() { return *game_; }

    // The deck is never pressed.
    bool EmptyDeckDeals() const override { return false; }

private:
    std::unique_ptr<TPokerPuzzleGame> game_;
};
