// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Squares window: the 5 x 5 grid of cells, the deck fanned above the
// score panel, and the score sheet of the ten lines.  A press on the empty
// deck deals the next hand.
#pragma once

#include "games/framework/window/lineform.h"
#include "games/pokersquares/pokersquares.h"

#include <array>
#include <memory>

class TPokerSquaresForm : public TLineForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerSquaresForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerSquaresForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerSquaresGame& Squares() { return *game_; }

    // The cell the hint suggests for the card on offer, or -1 while no hint
    // is shown.
    int HintCell() const;

    bool EmptyDeckDeals() const override { return true; }

protected:
    void ShowPile(int pile) override;
    // The deck's tip tells the hint in words too.
    void HintChanged() override { ShowPile(DeckPileNumber); }

private:
    std::unique_ptr<TPokerSquaresGame> game_;
};
