// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of the cash-in games share: the score area with the ten
// cash-in labels above the score sheet of ten hands ("Hand #1" ...), the
// "Cash In" submenu first in the popup menu, and the deck's hint.  A left
// press on a place puts the card on offer there when the rules list it;
// a press on the empty deck deals anew.  A game window derives from it,
// creates its views and hands over its game with FinishCashInCreate.
#pragma once

#include "games/framework/cashingame.h"
#include "games/framework/window/gameform.h"

#include <array>

class TCashInPanel;
class TScoreSheetPanel;

class TCashInForm : public TGameForm {
    Q_OBJECT
public:
    // rowLefts, columnLefts: where the "Row" and "Col" labels stand.
    TCashInForm(const TGameTraits& game, QWidget* launcher, const std::array<int, 5>& rowLefts,
                const std::array<int, 5>& columnLefts);

    QFrame* Panel3;           // the lowered panel of the labels and the sheet
    TCashInPanel* CashIn;     // lblR1 ... lblC5 and the "Cash In" submenu
    TScoreSheetPanel* Panel4; // the ten hand slots and the total

    // The map: a cash-in is its line's label; the labels follow the places
    // and the deck as targets.
    std::vector<QWidget*> TargetsOf(const TMove& move) const override;
    std::vector<QWidget*> ActionTargets() const override;
    QString SpokenName(QWidget* target) const override;
    bool MadeAtPress(const TMove& move) const override {
        return move.Kind == TMoveKind::PlaceCard;
    }
    bool EmptyDeckDeals() const override { return true; }

protected:
    // The game window's own part of FormCreate is done.
    void FinishCashInCreate(TCashInGame* game);

    // The 5 x 5 grid and the deck.
    void LayOutTable() override;
    void ShowScores() override;
    // The deck's view takes the game's deck hint as its tooltip.
    void ShowPile(int pile) override;
    // Whether the deck's tooltip tells the cards left (true by default).
    virtual bool ShowsDeckHint() const { return true; }

private:
    TCashInGame* cashInGame_ = nullptr;
};
