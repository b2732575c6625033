// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Holdem: draw poker from a stock of two numbered deals (104 cards, so
// every card exists twice).  The player marks the five cards Hold or Discard
// and draws replacements as often as the stock allows, then cashes the hand
// in; ten hands fill the score sheet.
#pragma once

#include "games/framework/handsheet.h"
#include "games/framework/holdhand.h"

#include <string>
#include <vector>

// What the hand on the table is worth: its name, card total and the Wild
// points times the card total, whatever the scoring system.
struct TCurrentHand {
    int Category = NoHand;
    int CardTotal = 0;
    int HandScore = 0;
};

class TPokerHoldemGame : public THoldHandGame {
public:
    explicit TPokerHoldemGame(TGameOutside& outside);

    THandSheet Sheet; // ten slots, no multiplier
    TCurrentHand CurrentHand;

    bool DealEnabled() const { return dealEnabled_; } // btnDeal and the deck
    bool CashInEnabled() const { return cashInEnabled_; }
    // Drawing is over: the stock ran out before the tenth hand.
    bool DrawingOver() const;
    // "Cards In Deck: n".
    std::string DeckHint() const override;

    // Slot 10 is still empty.
    bool HandInProgress() const override;
    // The sheet priced again under ScoreSystem.
    void RescoreHand() override;

    // In this order, the moves that take the hand on first: CashInHand while
    // Cash In is enabled (Cash In, key C), Draw while Deal is (Deal, the
    // stock, key D), then ToggleHold of each position not off (a hold button
    // or its card).  Drawing over leaves only CashInHand; a full sheet
    // nothing.
    std::vector<TMove> LegalMoves() const override;

    void ShowCurrentHand();
    void RefreshScoreSheet();

protected:
    void DoMove(const TMove& move) override;
    void ShuffleStock(int handNumber) override;
    void LayOutNewHand() override;
    void HandFilled() override { ShowCurrentHand(); }
    void SaveOwnState(TGameContext& context) const override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // Every card marked Discard is replaced from the stock; a move and an
    // undo step even when everything is on Hold.
    void DrawCards();
    // Scores the five positions into the next slot and deals five new cards.
    void CashInHand();
    void SetDrawing(bool enabled);
    // Deal, the deck and Cash In as the position requires: drawing, drawing
    // over (marks off, only Cash In) or finished (marks off, nothing).
    // Returns whether drawing goes on.
    bool ApplyPlayState();

    bool dealEnabled_ = true;
    bool cashInEnabled_ = true;
};
