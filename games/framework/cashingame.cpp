#include "games/framework/cashingame.h"

#include "hands/pokercalc.h"

TCashInGame::TCashInGame(int placeCount, TGameOutside& outside, bool keepsMultipliers)
    : TGame(placeCount, 52, outside), keepsMultipliers_(keepsMultipliers) {
    Sheet.Clear();
}

void TCashInGame::Rescore() {
    UpdateCashInChoices();
    RefreshScoreSheet();
}

void TCashInGame::UpdateCashInChoices() {
    choices_ = ::UpdateCashInChoices(Places(), ScoreSystem,
                                     [this](int line) { return CashInMultiplier(line); });
    Outside().ScoresChanged();
}

void TCashInGame::RefreshScoreSheet() {
    TotalScore = Sheet.Refresh(ScoreSystem);
    Outside().ScoresChanged();
}

void TCashInGame::ClearScoreSheet() {
    Sheet.Clear();
    RefreshScoreSheet();
}

void TCashInGame::CashInLine(int line) {
    if (line < 0 || line >= LineCount || Sheet.IsFull())
        return;
    for (int place : GridLines[static_cast<std::size_t>(line)])
        if (Place(place).GetCardCount() == 0)
            return;
    Outside().PlaySound(GameSound::CashIn);
    const HandResult hand = EvaluateHand(LineHandText(Places(), line));
    for (int place : GridLines[static_cast<std::size_t>(line)]) {
        Place(place).Empty(true); // the cards leave the game
        PlaceCashedIn(place);
        Outside().PileChanged(place);
    }
    Sheet.RecordHand(hand.Category, hand.Total, CashInMultiplier(line));
    RefreshScoreSheet();
    LineCashedIn(line);
    UpdateCashInChoices();
    SaveUndoState();
}

void TCashInGame::SaveOwnState(TGameContext& context) const {
    Sheet.SaveTo(context, keepsMultipliers_);
}

void TCashInGame::RestoreOwnState(const TGameContext& context) {
    Sheet.RestoreFrom(context, keepsMultipliers_);
    RefreshScoreSheet();
    UpdateCashInChoices();
}
