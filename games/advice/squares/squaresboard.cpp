// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/squaresboard.h"

#include "hands/scoring.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// A rank shape is the list of how often each rank occurs, largest first.
struct ShapeTables {
    // For each shape id and the count (0 to 4) of the new card's rank already in the line, this
    // gives the shape after adding it. Moves that would need a sixth card, or a shape that does
    // not exist, keep the zero from value-initialisation.
    std::array<std::array<std::uint8_t, 5>, RankShapes> next{};
    std::array<FastCard, 52> codes{}; // the evaluator's code of each card

    ShapeTables() {
        for (int card = 0; card < 52; ++card)
            codes[static_cast<std::size_t>(card)] = FastCardOf(card);
        std::map<std::vector<int>, int> ids;
        std::vector<std::vector<int>> shapes;
        // Partitions of 0 to 5, smallest count first, so the empty shape is 0.
        auto add = [&](std::vector<int> shape) {
            // Sorting largest first makes every ordering of the same counts one map key.
            std::sort(shape.rbegin(), shape.rend());
            // emplace adds only unknown shapes, so a new shape's id is its position in shapes.
            if (ids.emplace(shape, static_cast<int>(shapes.size())).second)
                shapes.push_back(shape);
        };
        add({});
        // shapes grows while it is walked breadth-first. Each shape comes from one with a card
        // fewer, so the ids rise with card count. The partitions of 0 to 5 are 1+1+2+3+5+7 = 19
        // shapes, which is RankShapes.
        for (std::size_t at = 0; at < shapes.size(); ++at) {
            const std::vector<int> shape = shapes[at];
            int cards = 0;
            for (int c : shape)
                cards += c;
            if (cards == 5)
                continue;
            std::vector<int> grown = shape;
            grown.push_back(1);
            add(grown);
            for (std::size_t i = 0; i < shape.size(); ++i) {
                grown = shape;
                ++grown[i];
                add(grown);
            }
        }
        for (std::size_t id = 0; id < shapes.size(); ++id) {
            const std::vector<int>& shape = shapes[id];
            // Example: from shape {2,1}, held 1 gives {2,2} and held 2 gives {3,1}. Held 0 adds a
            // new rank, giving {2,1,1}.
            for (int held = 0; held < 5; ++held) {
                std::vector<int> grown = shape;
                if (held == 0) {
                    grown.push_back(1);
                } else {
                    // Any entry equal to held will do, because the shape keeps only counts and the
                    // result is re-sorted.
                    auto it = std::find(grown.begin(), grown.end(), held);
                    if (it == grown.end())
                        continue; // no rank is held that often
                    ++*it;
                }
                std::sort(grown.rbegin(), grown.rend());
                auto found = ids.find(grown);
                if (found != ids.end())
                    next[id][static_cast<std::size_t>(held)] =
                        static_cast<std::uint8_t>(found->second);
            }
        }
    }
};

const ShapeTables& Tables() {
    // A function-local static is built once, on first use, and C++ makes that first construction
    // thread-safe.
    static const ShapeTables tables;
    return tables;
}

} // namespace

// Play-outs add millions of cards: one table look-up each for the code and
// the shape.
void TBoardLine::Add(int card) {
    const ShapeTables& tables = Tables();
    const int rank = RankOf(card);
    const int suit = SuitOf(card);
    Sum += tables.codes[static_cast<std::size_t>(card)];
    ++Count;
    // This reads the count before the increment below, because the next table is keyed by how many
    // were already held.
    const std::uint8_t held = RankCount[static_cast<std::size_t>(rank)];
    Shape = tables.next[static_cast<std::size_t>(Shape)][held];
    Ranks += held == 0 ? 1 : 0;
    ++RankCount[static_cast<std::size_t>(rank)];
    RankMask |= 1u << rank;
    // Once two suits differ the value becomes 4, and 4 never equals a real suit, so it stays 4.
    Suit = Suit == -1 || Suit == suit ? suit : 4;
    // Rank 0 counts as the ace at 14, and rank r otherwise as r + 1.
    ValueSum += rank == 0 ? 14 : rank + 1;
}

TSquaresBoard::TSquaresBoard() {
    Cells.fill(NoCard);
    // Each rank starts with four unseen cards and each suit with thirteen.
    UnseenRank.fill(4);
    UnseenSuit.fill(13);
}

// Each card must be seen exactly once, or these counts drift.
void TSquaresBoard::See(int card) {
    --UnseenRank[static_cast<std::size_t>(RankOf(card))];
    --UnseenSuit[static_cast<std::size_t>(SuitOf(card))];
}

void TSquaresBoard::Place(int cell, int card) {
    Cells[static_cast<std::size_t>(cell)] = card;
    for (int index : {RowOf(cell), ColumnOf(cell)}) {
        TBoardLine& line = Lines[static_cast<std::size_t>(index)];
        // The line's old one-suit claim is removed before the card and added back only if the line
        // is still open and single-suited. Full lines, mixed lines and lines with Suit -1 are
        // never counted.
        if (line.Suit >= 0 && line.Suit < 4)
            --OpenLinesOfSuit[static_cast<std::size_t>(line.Suit)];
        line.Add(card);
        if (line.Count < 5 && line.Suit < 4)
            ++OpenLinesOfSuit[static_cast<std::size_t>(line.Suit)];
    }
    --FreeCount;
}

int LineScore(const TBoardLine& line, int scoreSystem) {
    const HandResult hand = FastEvaluateSum(line.Sum);
    return HandScore(hand.Category, hand.Total, scoreSystem);
}

int TSquaresBoard::Score(int scoreSystem) const {
    int total = 0;
    for (const TBoardLine& line : Lines)
        total += LineScore(line, scoreSystem);
    return total;
}

std::vector<std::vector<int>> SameMoveCells(const TSquaresBoard& board) {
    // A cell's key: its row unless that row is empty, then its column unless
    // that column is empty (-1 for "any empty one").
    std::vector<std::vector<int>> moves;
    std::vector<std::pair<int, int>> keys;
    for (int cell = 0; cell < BoardCells; ++cell) {
        if (board.Cells[static_cast<std::size_t>(cell)] != NoCard)
            continue;
        const int row = RowOf(cell);
        const int column = ColumnOf(cell);
        // Example: with one card in cell 0, cells 1 to 4 get key (0,-1), and cells 5, 10, 15 and
        // 20 get (-1,5). Every other free cell shares (-1,-1), making three groups. An empty grid
        // gives a single group of all 25 cells.
        const std::pair key{board.Lines[static_cast<std::size_t>(row)].Count == 0 ? -1 : row,
                            board.Lines[static_cast<std::size_t>(column)].Count == 0 ? -1 : column};
        // Groups appear in the order of their first cell.
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end()) {
            keys.push_back(key);
            moves.push_back({cell});
        } else {
            moves[static_cast<std::size_t>(found - keys.begin())].push_back(cell);
        }
    }
    return moves;
}
