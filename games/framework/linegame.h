// SPDX-License-Identifier: GPL-3.0-or-later
// What the line games (Poker Squares, Poker Shuffle) share on top of TGame:
// the first 25 cards of a numbered deal go to the 5 x 5 grid, and the score
// sheet of its ten lines, each scored as it stands, is kept with every
// snapshot.
#pragma once

#include "games/framework/gamebase.h"
#include "games/framework/linesheet.h"

class TLineGame : public TGame {
public:
    explicit TLineGame(TGameOutside& outside);

    TLineSheet Lines;

    // Lines evaluated again and priced under ScoreSystem.
    void RescoreHand() override;

    // Classifies each line from the cards on the grid as they stand.
    void EvaluateLines();
    // Prices the lines under ScoreSystem; TotalScore is their sum.
    void RefreshScoreSheet();

protected:
    // Every line "None" with nothing scored, and shown.
    void ClearScoreSheet();

    // The numbered deal without its last 27 cards: only the first 25 take
    // part.
    void ShuffleStock(int handNumber) override;
    void SaveOwnState(TGameContext& context) const override;
    // The lines come back, are evaluated again and priced.
    void RestoreOwnState(const TGameContext& context) override;
};
