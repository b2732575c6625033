// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerholdem/pokerholdem.h"
#include "cards/translatable.h"

#include "hands/pokercalc.h"
#include "hands/scoring.h"

namespace {
// Two 52-card deals stacked on one pile.
constexpr int HoldemStockRecord = 104;
} // namespace

TPokerHoldemGame::TPokerHoldemGame(TGameOutside& outside)
    : THoldHandGame(HoldemStockRecord, outside) {}

bool TPokerHoldemGame::HandInProgress() const {
    return !Sheet.IsFull();
}

bool TPokerHoldemGame::DrawingOver() const {
    return !Sheet.IsFull() && (Deck().GetCardCount() == 0 || AnyPositionEmpty());
}

// A window shows the text translated with its number as %1.
[[maybe_unused]] static const char* const DeckHintText =
    QT_TRANSLATE_NOOP("Games", "Cards In Deck: %1");

std::string TPokerHoldemGame::DeckHint() const {
    return "Cards In Deck: " + std::to_string(Deck().GetCardCount());
}

void TPokerHoldemGame::ShuffleStock(int handNumber) {
    // With -2 the second deal draws a number other than the first; the one
    // shown and redealt is the second.
    Deck().CreateAndShufflePile(handNumber, 52);
    Deck().CreateAndShufflePile(handNumber, 52);
}

void TPokerHoldemGame::LayOutNewHand() {
    for (int position = 0; position < HandPositions; ++position) {
        MutablePlaceFlags(position).Enabled = true;
        MutablePlaceFlags(position).IsBordered = true;
    }
    FillHand();
    SetDrawing(true);
    cashInEnabled_ = true;
    SetAllMarks(MarkDiscard);
    ShowHoldMarks();
    Sheet.Clear();
    RefreshScoreSheet();
}

void TPokerHoldemGame::SetDrawing(bool enabled) {
    dealEnabled_ = enabled;
    MutableDeckFlags().Enabled = enabled;
    NotePile(DeckPileNumber);
}

std::vector<TMove> TPokerHoldemGame::LegalMoves() const {
    std::vector<TMove> moves;
    if (cashInEnabled_)
        moves.push_back(TMove::CashInHand());
    if (dealEnabled_)
        moves.push_back(TMove::Draw());
    ListHoldMoves(moves);
    return moves;
}

void TPokerHoldemGame::DoMove(const TMove& move) {
    switch (move.Kind) {
    case TMoveKind::ToggleHold: ToggleHold(move.From); break;
    case TMoveKind::Draw: DrawCards(); break;
    case TMoveKind::CashInHand: CashInHand(); break;
    default: break;
    }
}

void TPokerHoldemGame::DrawCards() {
    DiscardMarked();
    FillHand();
    NoteSound(GameSound::CardDown);
    ++MoveCount;
    // The snapshot holds the marks as they were before drawing ended.
    SaveUndoState();
    if (DrawingOver()) {
        SetDrawing(false);
        SetAllMarks(MarkOff);
        ShowHoldMarks();
    }
}

void TPokerHoldemGame::CashInHand() {
    NoteSound(GameSound::CashIn);
    const HandResult hand = EvaluateHand(HandText());
    ClearHand();
    Sheet.RecordHand(hand.Category, hand.Total, 1);
    RefreshScoreSheet();
    FillHand(); // five new cards, also after the tenth hand
    if (ApplyPlayState())
        SetAllMarks(MarkDiscard);
    ShowHoldMarks();
    ++MoveCount;
    SaveUndoState();
}

bool TPokerHoldemGame::ApplyPlayState() {
    const bool drawing = !Sheet.IsFull() && !DrawingOver();
    SetDrawing(drawing);
    cashInEnabled_ = !Sheet.IsFull();
    if (!drawing)
        SetAllMarks(MarkOff);
    return drawing;
}

void TPokerHoldemGame::ShowCurrentHand() {
    const HandResult hand = EvaluateHand(HandText());
    CurrentHand = {hand.Category, hand.Total, HandScore(hand.Category, hand.Total, WildScoring)};
    NoteScores();
}

void TPokerHoldemGame::RefreshScoreSheet() {
    TotalScore = Sheet.Refresh(ScoreSystem);
    NoteScores();
}

void TPokerHoldemGame::RescoreHand() {
    ShowCurrentHand();
    RefreshScoreSheet();
}

void TPokerHoldemGame::SaveOwnState(TGameContext& context) const {
    SaveHoldMarks(context);
    Sheet.SaveTo(context, false);
}

void TPokerHoldemGame::RestoreOwnState(const TGameContext& context) {
    RestoreHoldMarks(context);
    Sheet.RestoreFrom(context, false);
    RefreshScoreSheet();
    // The restored position decides what may be done next: drawing, drawing
    // over (only Cash In), or finished (nothing).
    ApplyPlayState();
    ShowHoldMarks();
    ShowCurrentHand();
}
