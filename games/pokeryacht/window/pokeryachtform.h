// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Yacht window: the five cards with their hold buttons and Deal
// under them, and beside them the score card of eighteen categories with the
// sub-total, the bonus and the total.  A click on an open category (its name
// or its score) enters the hand there; pointing at it tells what it would
// score.
#pragma once

#include "games/framework/window/holdhandform.h"
#include "games/pokeryacht/pokeryacht.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

class TPokerYachtForm : public THoldHandForm {
    Q_OBJECT
public:
    // game: the game's catalogue row.
    explicit TPokerYachtForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher's picture of the game.
    static QImage Miniature();
    ~TPokerYachtForm() override;

    QFrame* Panel3;                                // the score card, lowered
    QFrame* Panel4;                                // its grey inside
    std::array<QLabel*, CategoryCount> lblHand{};  // lblHandNines ... lblHandHearts
    std::array<QLabel*, CategoryCount> lblScore{}; // lblScoreNines ... lblScoreHearts
    QLabel* lbl_SubTotal;
    QLabel* lblSubTotal;
    QLabel* lbl_Bonus;
    QLabel* lblBonus;
    QLabel* lbl_Total;
    QLabel* lblTotalScore;

    TPokerYachtGame& Yacht() { return *game_; }

    // The map: a category is its name and its score, and the names follow
    // the holds and Deal as targets.
    std::vector<QWidget*> TargetsOf(const TMove& move) const override;
    std::vector<QWidget*> ActionTargets() const override;
    QString SpokenName(QWidget* target) const override;

protected:
    void LayOutTable() override;
    void ShowScores() override;

private:
    std::unique_ptr<TPokerYachtGame> game_;
};
