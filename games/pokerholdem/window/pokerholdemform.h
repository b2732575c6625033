// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Holdem window: the five cards with their hold buttons, the stock
// fanned beside them, the Deal and Cash In buttons, the panel of the hand in
// play, and the score sheet of the ten hands.  Keys D, 1 to 5, C, N, U and X
// work in either case; a click on the stock deals as Deal does.
#pragma once

#include "games/framework/window/holdhandform.h"
#include "games/pokerholdem/pokerholdem.h"

#include <memory>

class QLabel;
class TScoreSheetPanel;

class TPokerHoldemForm : public THoldHandForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerHoldemForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerHoldemForm() override;

    QToolButton* btnCashIn;
    QFrame* PanelHand;
    QLabel* lblHand;
    QLabel* lblCardTotal;
    QLabel* lblHandScore;
    QFrame* Panel3;
    TScoreSheetPanel* Panel4;

    TPokerHoldemGame& Holdem() { return *game_; }

    // The map: Cash In, and a draw by the stock too.
    std::vector<QWidget*> TargetsOf(const TMove& move) const override;
    std::vector<QWidget*> ActionTargets() const override;

protected:
    void LayOutTable() override;
    void ShowScores() override;
    void ShowPile(int pile) override;

private:
    std::unique_ptr<TPokerHoldemGame> game_;
};
