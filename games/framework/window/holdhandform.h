// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of the hold-hand games (Poker Holdem, Poker Yacht) share:
// the hand of five card views with a hold button under each, the Deal
// button, the marks of a hint that plans holds and a draw, and, where the
// game has them, the table's letter keys (1 to 5 a hold, D Deal, C Cash In,
// N a new hand, U undo, X exit, in either case).  A game window derives
// from it, makes its own controls and score card and hands over its game
// with FinishHoldHandCreate.
#pragma once

#include "games/framework/holdhand.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/gamehost.h"

#include <array>

class QPushButton;
class QToolButton;

class THoldHandForm : public TGameForm {
    Q_OBJECT
public:
    // dealSize: the Deal button's (it grows with fitted cards); bordered:
    // whether the empty positions are framed; letterKeys: whether the
    // table's letter keys work.
    THoldHandForm(const TGameTraits& game, QWidget* launcher, TSize dealSize, bool bordered,
                  bool letterKeys);

    std::array<TCardPileView*, HandPositions> CardPileView{}; // CardPileView1 ... CardPileView5
    std::array<QPushButton*, HandPositions> btnHold{};        // btnHold1 ... btnHold5
    QToolButton* btnDeal; // its caption is the game window's

    // The map: a hold is its button and its card, a draw the Deal button;
    // the hold buttons and Deal are the targets, in the table's order.
    std::vector<QWidget*> TargetsOf(const TMove& move) const override;
    std::vector<QWidget*> ActionTargets() const override;
    QString SpokenName(QWidget* target) const override;

    // A large picture button of the table (Deal, Cash In): the picture
    // over its caption, as big as size, out of the Tab chain.
    static void MakeTableButton(QToolButton* button, const char* name, TableButton picture,
                                TSize size);

protected:
    // The game window's own part of FormCreate is done: the deck's view (null
    // for none shown) and the game.
    void FinishHoldHandCreate(THoldHandGame* game, TCardPileView* deck);
    // The hold buttons say their marks, enabled unless off; Deal as the game
    // says.
    void ShowHolds(bool dealEnabled);
    // A hint of holds and a draw marks the cards to hold and Deal.
    std::vector<QWidget*> MarksOf(const TMoveAdvice& advice) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A letter key of the table; false for any other key.
    bool LetterKey(QChar key);

    THoldHandGame* holdHandGame_ = nullptr;
    bool letterKeys_;
};
