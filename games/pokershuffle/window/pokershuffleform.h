// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Shuffle window: the 5 x 5 grid of face-up cards, swapped by drag
// and drop, and the score sheet of the ten lines.  The deck only deals and
// stays hidden.
#pragma once

#include "games/framework/window/lineform.h"
#include "games/pokershuffle/pokershuffle.h"

#include <array>
#include <memory>

class QLabel;

class TPokerShuffleForm : public TLineForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerShuffleForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerShuffleForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerShuffleGame& Shuffle() { return *game_; }

    // A card carried back over its own place stays there.
    bool OwnPlaceTakesBack() const override { return true; }

    // "Par 212" beside the total, once a hint has named the deal's par, for
    // the rest of that hand; hidden until then.
    QLabel* lblPar;

protected:
    void Changed(const TChangeNotice& notice) override;
    void HintChanged() override;

private:
    void AdjustPopupMenu();

    std::unique_ptr<TPokerShuffleGame> game_;
};
