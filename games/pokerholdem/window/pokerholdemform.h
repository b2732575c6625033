// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Holdem window: the five cards with their hold buttons, the stock
// fanned beside them, the Deal and Cash In buttons, the panel of the hand in
// play, and the score sheet of the ten hands.  Keys D, 1 to 5, C, N, U and X
// work in either case.
#pragma once

#include "games/framework/window/gameform.h"
#include "games/pokerholdem/pokerholdem.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class TScoreSheetPanel;

class TPokerHoldemForm : public TGameForm {
    Q_OBJECT
public:
    std::vector<QWidget*> KeyTargets() override;
    QWidget* KeyTargetOf(const TMove& move) override;
    QString SpokenName(QWidget* target) override;
    // game: the game\'s catalogue row.
    explicit TPokerHoldemForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher\'s picture of the game.
    static QImage Miniature();
    ~TPokerHoldemForm() override;

    std::array<TCardPileView*, HandPositions> CardPileView{}; // CardPileView1 ... CardPileView5
    std::array<QPushButton*, HandPositions> btnHold{};        // btnHold1 ... btnHold5
    QToolButton* btnDeal;
    QToolButton* btnCashIn;
    QFrame* PanelHand;
    QLabel* lblHand;
    QLabel* lblCardTotal;
    QLabel* lblHandScore;
    QFrame* Panel3;
    TScoreSheetPanel* Panel4;

    TPokerHoldemGame& Holdem() { return *game_; }

    // Control events.
    void btnDealClick();
    void btnHoldClick(int position);
    void btnCashInClick();
    // A key of the game; false for any other key.  A key acts only while its
    // button (or menu entry) is enabled: D, 1 to 5 and C make their buttons'
    // moves, which the rules list just then.
    bool FormKeyPress(QChar key);

protected:
    void LayOutTable() override;
    std::vector<QWidget*> HintTargets(const TMoveAdvice& advice) override;
    void ShowScores() override;
    void ShowPile(int pile) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<TPokerHoldemGame> game_;
};
