// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of the cash-in games share: the score area with the ten
// cash-in labels above the score sheet of ten hands ("Hand #1" ...), the
// "Cash In" submenu first in the popup menu, and the deck's hint.  A game
// window derives from it, creates its views and hands over its game with
// FinishCashInCreate.
#pragma once

#include "games/framework/cashingame.h"
#include "games/framework/window/gameform.h"

#include <array>

class TCashInPanel;
class TScoreSheetPanel;

class TCashInForm : public TGameForm {
    Q_OBJECT
public:
    std::vector<QWidget*> KeyTargets() override;
    QWidget* KeyTargetOf(const TMove& move) override;
    QString SpokenName(QWidget* target) override;
    // rowLefts, columnLefts: where the "Row" and "Col" labels stand.
    TCashInForm(const TGameTraits& game, QWidget* launcher, const std::array<int, 5>& rowLefts,
                const std::array<int, 5>& columnLefts);

    QFrame* Panel3;           // the lowered panel of the labels and the sheet
    TCashInPanel* CashIn;     // lblR1 ... lblC5 and the "Cash In" submenu
    TScoreSheetPanel* Panel4; // the ten hand slots and the total

    // A line's label or menu entry was clicked.
    void mnuCashInClick(const QObject* sender);

protected:
    // The game window's own part of FormCreate is done.
    void FinishCashInCreate(TCashInGame* game);

    // The 5 x 5 grid and the deck.
    void LayOutTable() override;
    void ShowScores() override;
    // The deck's view takes the game's deck hint as its tooltip.
    void ShowPile(int pile) override;
    // A cash-in's hint marks its line's label.
    std::vector<QWidget*> HintTargets(const TMoveAdvice& advice) override;
    // Whether the deck's tooltip tells the cards left (true by default).
    virtual bool ShowsDeckHint() const { return true; }

    // The mouse on the grid and the deck, made into moves, for the games
    // whose deck cards are placed by click or drag and whose grid cards are
    // dragged once the deck is empty.  A left press on a place makes the
    // placing of the deck's card there when that is listed; any other press
    // on a place or the deck lifts its top card (with the card-up sound)
    // only for a left press on that card where a listed move starts.  A
    // press on the empty deck deals anew.
    void PressPlace(TCardPileView* sender, Qt::MouseButton button);
    void PressDeck(TCardPileView* sender, Qt::MouseButton button);
    // A drag over a place is accepted where its drop makes a listed move.
    void DragOverPlace(QWidget* sender, TCardPileView* source, TDragState state, bool& accept);

private:
    void LiftTopCard(TCardPileView* sender, Qt::MouseButton button);

    TCashInGame* cashInGame_ = nullptr;
};
