// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Columns window: the 5 x 5 grid of cells, the whole deck fanned
// above the score panel, the cash-in labels and the sheet of ten hands.
#pragma once

#include "games/framework/window/cashinform.h"
#include "games/pokercolumns/pokercolumns.h"

#include <array>
#include <memory>

class TPokerColumnsForm : public TCashInForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerColumnsForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerColumnsForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerColumnsGame& Columns() { return *game_; }

protected:
    // The deck's tooltip stays empty.
    bool ShowsDeckHint() const override { return false; }

private:
    std::unique_ptr<TPokerColumnsGame> game_;
};
