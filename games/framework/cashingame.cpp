// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/cashingame.h"

#include "cards/cardpile.h"
#include "hands/pokercalc.h"

// Every line is priced afresh from the places' top cards. A line with any empty place keeps the
// default fields and an empty hint.
std::array<TCashInChoice, LineCount>
UpdateCashInChoices(std::span<TCardPile* const> places, int scoreSystem,
                    const std::function<int(int line)>& multiplier) {
    std::array<TCashInChoice, LineCount> choices{};
    for (int line = 0; line < LineCount; ++line) {
        TCashInChoice& choice = choices[line];
        choice.Complete = true;
        for (int place : GridLines[line])
            if (places[place]->CardAt(TCardPile::TopIndex) == nullptr)
                choice.Complete = false;
        if (!choice.Complete)
            continue;
        const HandResult hand = EvaluateHand(LineHandText(places, line));
        choice.Category = hand.Category;
        choice.CardTotal = hand.Total;
        choice.Points = SlotPoints(hand.Category, hand.Total, multiplier(line), scoreSystem);
        choice.Hint = HandNames[hand.Category] + ", " + std::to_string(choice.Points);
    }
    return choices;
}

TCashInGame::TCashInGame(int placeCount, TGameOutside& outside, bool keepsMultipliers)
    : TGame(placeCount, 52, outside), keepsMultipliers_(keepsMultipliers) {
    Sheet.Clear();
}

void TCashInGame::RescoreHand() {
    UpdateCashInChoices();
    RefreshScoreSheet();
}

void TCashInGame::UpdateCashInChoices() {
    // The lambda lets the free function ask this game's own CashInMultiplier override.
    choices_ = ::UpdateCashInChoices(Places(), ScoreSystem,
                                     [this](int line) { return CashInMultiplier(line); });
    NoteScores();
}

void TCashInGame::RefreshScoreSheet() {
    // TotalScore is replaced by the sheet's sum, not added to.
    TotalScore = Sheet.Refresh(ScoreSystem);
    NoteScores();
}

void TCashInGame::ClearScoreSheet() {
    Sheet.Clear();
    RefreshScoreSheet();
}

bool TCashInGame::CanCashIn(int line) const {
    // A line outside 0..LineCount-1 or a full sheet is refused before any place is read.
    if (line < 0 || line >= LineCount || Sheet.IsFull())
        return false;
    for (int place : GridLines[static_cast<std::size_t>(line)])
        if (Place(place).GetCardCount() == 0)
            return false;
    return true;
}

std::vector<TMove> TCashInGame::LegalMoves() const {
    std::vector<TMove> moves;
    // A full sheet, or no line left to cash, lists nothing at all, card moves included. So the
    // hand is over for anyone who stops on an empty list.
    if (Sheet.IsFull() || !LinesLeftToCash())
        return moves;
    for (int line = 0; line < LineCount; ++line)
        if (CanCashIn(line))
            moves.push_back(TMove::CashIn(line));
    AddCardMoves(moves);
    return moves;
}

void TCashInGame::DoMove(const TMove& move) {
    if (move.Kind == TMoveKind::CashIn)
        CashInLine(move.From);
    else
        DoCardMove(move);
}

void TCashInGame::CashInLine(int line) {
    NoteSound(GameSound::CashIn);
    // The line is evaluated before the loop below deletes its cards.
    const HandResult hand = EvaluateHand(LineHandText(Places(), line));
    for (int place : GridLines[static_cast<std::size_t>(line)]) {
        Place(place).Empty(true); // the cards leave the game
        PlaceCashedIn(place);
        NotePile(place);
    }
    Sheet.RecordHand(hand.Category, hand.Total, CashInMultiplier(line));
    RefreshScoreSheet();
    LineCashedIn(line);
    // The choices are found after LineCashedIn so that refilled or fallen cards count. The
    // snapshot comes last, so the whole cash-in is one undo step.
    UpdateCashInChoices();
    SaveUndoState();
}

void TCashInGame::PlaceCashedIn(int place) {
    MutablePlaceFlags(place).Enabled = true;
    MutablePlaceFlags(place).IsBordered = true;
}

void TCashInGame::SaveOwnState(TGameContext& context) const {
    Sheet.SaveTo(context, keepsMultipliers_);
}

void TCashInGame::RestoreOwnState(const TGameContext& context) {
    // RefreshScoreSheet sets TotalScore from the restored sheet, replacing the total the framework
    // restored just before this call.
    Sheet.RestoreFrom(context, keepsMultipliers_);
    RefreshScoreSheet();
    UpdateCashInChoices();
}
