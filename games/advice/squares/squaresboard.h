// SPDX-License-Identifier: GPL-3.0-or-later
// A Poker Squares position as search sees it: the 25 cells, the ten lines
// kept as running card-code sums with the shape of their ranks and suits, and
// how many cards of each rank and suit the player has not seen yet.
#pragma once

#include "hands/fasteval.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int BoardCells = 25;
inline constexpr int BoardLines = 10;
inline constexpr int NoCard = -1;

constexpr int RankOf(int card) {
    return card % 13;
}
constexpr int SuitOf(int card) {
    return card / 13;
}
// Rows 0 to 4, then columns 5 to 9.
constexpr int RowOf(int cell) {
    return cell / 5;
}
constexpr int ColumnOf(int cell) {
    return 5 + cell % 5;
}

// The rank shapes of up to five cards (one pair, two pair, three and one, ...).
inline constexpr int RankShapes = 19;

struct TBoardLine {
    FastCard Sum = FastEmpty;
    int Count = 0;
    int Shape = 0;
    int Suit = -1;    // -1 before the first card, 0 to 3 while all share it, 4 mixed
    int ValueSum = 0; // ace 14, two 2, ... king 13
    unsigned RankMask = 0;
    int Ranks = 0; // distinct ranks
    std::array<std::uint8_t, 13> RankCount{};

    void Add(int card);
    bool Paired() const { return Count != Ranks; }
};

class TSquaresBoard {
public:
    // An empty grid; every card unseen.
    TSquaresBoard();

    std::array<int, BoardCells> Cells;
    std::array<TBoardLine, BoardLines> Lines;
    int FreeCount = BoardCells;
    std::array<int, 13> UnseenRank;
    std::array<int, 4> UnseenSuit;
    // Lines not yet full whose cards all share the suit.
    std::array<int, 4> OpenLinesOfSuit{};

    // The card is known to the player now (offered or placed).
    void See(int card);
    // Puts an already seen card into a free cell.
    void Place(int cell, int card);
    // The sum of the ten line scores under the scoring system.
    int Score(int scoreSystem) const;
};

// Points of a line as it stands.
int LineScore(const TBoardLine& line, int scoreSystem);

// The free cells grouped by the move they make, in cell order: cells whose
// row and column differ only in which empty row or empty column they are in
// lead to the same game with rows or columns swapped.
std::vector<std::vector<int>> SameMoveCells(const TSquaresBoard& board);
