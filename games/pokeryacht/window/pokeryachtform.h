// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Yacht window: the five cards with their hold buttons and Deal
// under them, and beside them the score card of eighteen categories with the
// sub-total, the bonus and the total.  A click on an open category (its name
// or its score) enters the hand there; pointing at it tells what it would
// score.
#pragma once

#include "games/framework/window/gameform.h"
#include "games/pokeryacht/pokeryacht.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

class TPokerYachtForm : public TGameForm {
    Q_OBJECT
public:
    std::vector<QWidget*> KeyTargets() override;
    QWidget* KeyTargetOf(const TMove& move) override;
    QString SpokenName(QWidget* target) override;
    // game: the game\'s catalogue row.
    explicit TPokerYachtForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher\'s picture of the game.
    static QImage Miniature();
    ~TPokerYachtForm() override;

    std::array<TCardPileView*, HandPositions> CardPileView{}; // CardPileView1 ... CardPileView5
    std::array<QPushButton*, HandPositions> btnHold{};        // btnHold1 ... btnHold5
    QToolButton* btnDeal;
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

    // Control events.
    void btnDealClick();
    void btnHoldClick(int position);
    // A click on a category's name or score label (lblHandNinesClick ...).
    void CategoryClick(int index);

protected:
    void LayOutTable() override;
    std::vector<QWidget*> HintTargets(const TMoveAdvice& advice) override;
    void ShowScores() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TPokerYachtGame> game_;
};
