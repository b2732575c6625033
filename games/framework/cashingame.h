// SPDX-License-Identifier: GPL-3.0-or-later
// What the cash-in games (Poker Elimination, Poker Puzzle, Poker Columns)
// share on top of TGame: the score sheet of ten hand slots, the choices of
// complete lines to cash in, and the cash-in itself, whose steps around the
// line's cards each game fills in.  A hand is over once the tenth slot is
// filled.
#pragma once

#include "games/framework/gamebase.h"
#include "games/framework/gridlines.h"
#include "games/framework/handsheet.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

// What the cash-in panel shows for one line.
struct TCashInChoice {
    bool Complete = false; // all five places hold a card
    int Category = 10;
    int CardTotal = 0;
    int Points = 0;
    std::string Hint; // hand name + ", " + points; empty when not complete
};

// For every line: complete or not, and if so what cashing it in now would
// score with the multiplier the game would give it now.
std::array<TCashInChoice, LineCount>
UpdateCashInChoices(std::span<TCardPile* const> places, int scoreSystem,
                    const std::function<int(int line)>& multiplier);

class TCashInGame : public TGame {
public:
    // keepsMultipliers: whether the slots' multipliers go into the snapshots
    // (a game without them counts 1).
    TCashInGame(int placeCount, TGameOutside& outside, bool keepsMultipliers);

    THandSheet Sheet;
    // For each line: complete or not, and what it would score if cashed in now.
    const std::array<TCashInChoice, LineCount>& Choices() const { return choices_; }

    // Hand slot 10 is still empty.
    bool HandInProgress() const override { return !Sheet.IsFull(); }
    // CashIn(line) for every line that can be cashed in, rows before
    // columns (the moves that take the hand on come first), then the game's
    // own moves of the cards (AddCardMoves).  Nothing once the tenth slot is
    // filled or no line can ever be cashed in again.
    std::vector<TMove> LegalMoves() const override;
    // The hints and every slot already filled priced again under ScoreSystem.
    void RescoreHand() override;

    // The multiplier a line cashed in now is given (1 by default; paid only
    // under Wild).
    virtual int CashInMultiplier(int /*line*/) const { return 1; }
    // Whether the line holds five cards and a slot is free for it.
    bool CanCashIn(int line) const;

    // Finds the complete lines and prices each with the multiplier the game
    // would give it now; the window shows them as labels and menu entries.
    void UpdateCashInChoices();
    // Prices the slots under ScoreSystem; TotalScore is their sum.
    void RefreshScoreSheet();

protected:
    // CashIn goes to CashInLine, every other move to DoCardMove.
    void DoMove(const TMove& move) override;
    // The game's listed moves of cards (placements, drags, slides).
    virtual void AddCardMoves(std::vector<TMove>& moves) const = 0;
    virtual void DoCardMove(const TMove& move) = 0;
    // Whether some line can still be cashed in, now or after moves of the
    // cards (always, unless the game says otherwise).
    virtual bool LinesLeftToCash() const { return true; }

    // All ten slots emptied and shown.
    void ClearScoreSheet();
    // A place of the cashed-in line has just lost its card: set its flags
    // (by default enabled and framed, open for a new card).
    virtual void PlaceCashedIn(int place);
    // After the hand is recorded and priced, before the choices are updated
    // and the snapshot taken (a refill from the deck, cards falling down...).
    virtual void LineCashedIn(int /*line*/) {}

    void HandReady() override { UpdateCashInChoices(); }
    // A cash-in is play though it is no move: a hand with a line cashed in is
    // asked about and recorded like one with moves.
    bool PlayedWithoutMoves() const override { return !Sheet.Slots[0].IsEmpty(); }
    void SaveOwnState(TGameContext& context) const override;
    // The slots come back, are priced and shown, and the choices follow.
    void RestoreOwnState(const TGameContext& context) override;

private:
    // Scores a complete line, takes its five cards out of the game and
    // records the hand in the first empty slot; then the game's own steps,
    // and a snapshot.  MoveCount does not change.
    void CashInLine(int line);

    bool keepsMultipliers_;
    std::array<TCashInChoice, LineCount> choices_{};
};
