// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Yacht: a dice game of categories played with cards.  Every turn five
// cards come from a fresh 24-card deck (nines to aces); the player may draw
// twice, then enters the hand in one of eighteen categories of the score
// card.  After eighteen turns the game is over.
#pragma once

#include "games/framework/holdhand.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int CategoryCount = 18;
inline constexpr int TurnDeckSize = 24;
inline constexpr int DrawsPerTurn = 2;
// A sub-total of the six value categories of this much earns the bonus.
inline constexpr int BonusThreshold = 177;
inline constexpr int BonusPoints = 75;

// "Nines" ... "Hearts", in category order.
extern const std::array<std::string, CategoryCount> CategoryNames;

struct TCategory {
    int Score = 0;
    bool Used = false;
    std::string Hint; // what the hand in play would score here; empty once used
};

class TPokerYachtGame : public THoldHandGame {
public:
    explicit TPokerYachtGame(TGameOutside& outside);

    std::array<TCategory, CategoryCount> Categories;
    int DrawCount = 0;
    int CategoriesUsed = 0;
    int SubTotal = 0;
    int Bonus = 0;
    std::string BonusHint;

    // The number of the current turn's deck (the caption keeps the first).
    int DealNumber() const { return HandNumber(); }
    bool DealEnabled() const { return dealEnabled_; }

    // The seconds the deal seeds the generator with; tests put their own.
    std::function<std::uint32_t()> Clock;

    // Fewer than eighteen categories used.
    bool HandInProgress() const override;
    // The score card again (the scoring system plays no part).
    void RescoreHand() override { RefreshScoreCard(); }

    // In this order, the moves that take the game on first: ScoreCategory of
    // each open category in category order (a click on its name or score),
    // Draw while Deal is enabled (at most twice a turn), then ToggleHold of
    // each position not off (a hold button or its card).  Nothing once all
    // eighteen are used.
    std::vector<TMove> LegalMoves() const override;

    // The points the hand in play would score in a category.
    int ScoreCategory(int index) const;
    void RefreshScoreCard();
    void ShowCategoryHints();

    // A fresh deck for the turn from the deal generator: -2 a new number
    // (never the current one), -1 the current one, anything else that one.
    void BuildTurnDeck(int handNumber);

protected:
    void DoMove(const TMove& move) override;
    void ShuffleStock(int handNumber) override;
    void LayOutNewHand() override;
    void HandFilled() override { ShowCategoryHints(); }
    void SaveOwnState(TGameContext& context) const override;
    void RestoreOwnState(const TGameContext& context) override;

private:
    // Replaces every card marked Discard; an undo step, not a move.
    void DrawCards();
    // Enters the hand in an open category and ends the turn.
    void EnterCategory(int index);
    void EndTurn();
    void SetDealEnabled(bool enabled);

    bool dealEnabled_ = true;
};
