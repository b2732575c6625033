// SPDX-License-Identifier: GPL-3.0-or-later
// What a line of the grid is worth before it is full: the mean final score,
// learned from self-play, of lines of the same kind (row or column, rank
// shape, flush and run chances, how many cards of its ranks and suit are
// still unseen, how many other lines still wait for cards of its suit, how
// many cells are free, and under Wild how high its cards are).  A full line
// is worth its score.  Rows and columns learn apart, so that greedy play
// settles into giving them different work (runs of ranks in one, suits in
// the other) instead of wanting the same cards everywhere.
#pragma once

#include "games/advice/squares/squaresboard.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class TLineValues {
public:
    // The learned table for the scoring system (0 English, 1 American, any
    // other Wild).
    static const TLineValues& For(int scoreSystem);

    // Zero everywhere (the start of learning).
    explicit TLineValues(int scoreSystem);

    int ScoreSystem() const { return system_; }
    // The worth of line number `index` (0 to 9) of the board, as it stands or
    // with one more card, with freeCells cells of the grid still free and the
    // board's unseen cards.
    float Value(const TBoardLine& line, int index, const TSquaresBoard& board, int freeCells) const;
    // The table slot of a line that is not full.
    std::size_t Slot(const TBoardLine& line, int index, const TSquaresBoard& board,
                     int freeCells) const;
    std::size_t Slots() const { return values_.size(); }
    // The size of the table for the scoring system.
    static std::size_t SlotsOf(int scoreSystem);

    std::vector<float>& Table() { return values_; }
    const std::vector<float>& Table() const { return values_; }

private:
    int system_;
    bool wild_;
    std::vector<float> values_;
};

// The free cell the card goes to when every line is judged by its value:
// the greatest gain of the card's row and column.  board has seen the card.
int GreedyCell(const TSquaresBoard& board, int card, const TLineValues& values);

// Self-play learning: rounds of games where each move is greedy on the
// current values (the share `explore` of moves random, so that kinds of line
// the greedy play avoids are still met), each round averaging the final line
// scores of every kind of line met.  After each round `judge` (when given)
// rates the table; the best rated is returned, as learning by rounds of
// greedy play does not improve steadily.  Without a judge the last round's
// table is returned.
TLineValues LearnLineValues(int scoreSystem, int rounds, int gamesPerRound, double explore,
                            std::uint32_t seed,
                            const std::function<double(int, const TLineValues&)>& judge = {});
