// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of the line games (Poker Squares, Poker Shuffle) share:
// the score area with the sheet of the ten lines ("Row 1" ... "Column 5"),
// the drag picture shown over it, and the 5 x 5 layout.  A game window
// derives from it, creates its views and hands over its game with
// FinishLineCreate.
#pragma once

#include "games/framework/linegame.h"
#include "games/framework/window/gameform.h"

class TScoreSheetPanel;

class TLineForm : public TGameForm {
    Q_OBJECT
public:
    TLineForm(const TGameTraits& game, QWidget* launcher);

    QFrame* Panel3;           // the lowered panel of the sheet
    TScoreSheetPanel* Panel4; // the ten lines and the total

protected:
    // The game window's own part of FormCreate is done.
    void FinishLineCreate(TLineGame* game);

    // The 5 x 5 grid and the deck.
    void LayOutTable() override;
    // Each line's hand name and score, and the total.
    void ShowScores() override;

private:
    TLineGame* lineGame_ = nullptr;
};
