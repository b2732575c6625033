// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/linegame.h"

TLineGame::TLineGame(TGameOutside& outside) : TGame(GridPlaces, 52, outside) {}

// The lines are evaluated before pricing, so the prices reflect the grid as it stands.
void TLineGame::RescoreHand() {
    EvaluateLines();
    RefreshScoreSheet();
}

void TLineGame::EvaluateLines() {
    Lines.Evaluate(Places());
}

void TLineGame::RefreshScoreSheet() {
    TotalScore = Lines.Refresh(ScoreSystem);
    NoteScores();
}

void TLineGame::ClearScoreSheet() {
    Lines.Reset();
    RefreshScoreSheet();
}

// Cards are taken from the deck top and deleted until only 25 remain.
void TLineGame::ShuffleStock(int handNumber) {
    TGame::ShuffleStock(handNumber);
    // The cards dealt last leave the game.
    while (Deck().GetCardCount() > GridPlaces)
        delete TakeDeckTop();
}

void TLineGame::SaveOwnState(TGameContext& context) const {
    Lines.SaveTo(context);
}

// After restoring, the lines are evaluated again from the grid and priced, so the ScoreSystem in
// force decides TotalScore.
void TLineGame::RestoreOwnState(const TGameContext& context) {
    Lines.RestoreFrom(context);
    EvaluateLines();
    RefreshScoreSheet();
}
