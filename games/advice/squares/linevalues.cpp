// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/linevalues.h"

#include "hands/scoring.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Slot layout, innermost first.
constexpr int ShapeSlots = RankShapes;
// 1 + min(unseen, 12) gives 1 to 13, so 14 slots.
constexpr int FlushSlots = 14; // 0 no flush possible, else 1 + unseen of its suit
constexpr int RunSlots = 3;    // 0 no run possible, 1 one way, 2 more ways
constexpr int OutSlots = 8;    // unseen cards of the line's ranks (capped)
constexpr int RivalSlots = 3;  // other open lines of the line's only suit: 0, 1, more
constexpr int TimeSlots = 9;   // free cells / 3
constexpr int HeightSlots = 4; // Wild only: mean card value
constexpr int SideSlots = 2;   // a row or a column

// Counts the five-rank windows (lowest rank 0 to 9, the last wrapping to ranks 9 to 12 and 0) that
// hold every rank of mask; bits 2 and 3 fit windows from 0, 1 and 2, so 3 ways, and an empty mask
// fits all 10.
int RunWays(unsigned mask) {
    int ways = 0;
    for (int low = 0; low <= 9; ++low) {
        unsigned window = 0;
        for (int k = 0; k < 5; ++k)
            window |= 1u << ((low + k) % 13);
        if ((mask & ~window) == 0)
            ++ways;
    }
    return ways;
}

// Worked out once for all 8192 rank masks on first call.
const std::array<std::uint8_t, 1 << 13>& RunWaysTable() {
    static const auto table = [] {
        std::array<std::uint8_t, 1 << 13> ways{};
        for (unsigned mask = 0; mask < ways.size(); ++mask)
            ways[mask] = static_cast<std::uint8_t>(RunWays(mask));
        return ways;
    }();
    return table;
}

} // namespace

// Every system other than English and American counts as Wild and gets the extra height factor.
std::size_t TLineValues::SlotsOf(int scoreSystem) {
    const bool wild = scoreSystem != EnglishScoring && scoreSystem != AmericanScoring;
    return static_cast<std::size_t>(ShapeSlots * FlushSlots * RunSlots * OutSlots * RivalSlots *
                                    TimeSlots * SideSlots * (wild ? HeightSlots : 1));
}

TLineValues::TLineValues(int scoreSystem)
    : system_(scoreSystem), wild_(scoreSystem != EnglishScoring && scoreSystem != AmericanScoring),
      values_(SlotsOf(scoreSystem), 0.0f) {}

// Builds a mixed-radix index, side outermost and shape innermost, then height below shape under
// Wild; each feature is capped to its slot count, so the result stays below SlotsOf.
std::size_t TLineValues::Slot(const TBoardLine& line, int index, const TSquaresBoard& board,
                              int freeCells) const {
    int flush = 0;
    int rivals = 0; // lines that want the same suit share its unseen cards
    if (line.Count > 0 && line.Suit < 4) {
        flush = 1 + std::min(board.UnseenSuit[static_cast<std::size_t>(line.Suit)], FlushSlots - 2);
        const TBoardLine& self = board.Lines[static_cast<std::size_t>(index)];
        // Reads board.Lines[index] rather than `line`, which may already hold the added card, so
        // the line's own open entry is not counted as its own rival.
        rivals = board.OpenLinesOfSuit[static_cast<std::size_t>(line.Suit)] -
                 (self.Count < 5 && self.Suit == line.Suit ? 1 : 0);
        rivals = std::min(rivals, RivalSlots - 1);
    }
    int run = 0;
    // A line with a paired rank cannot make a run, so it stays 0.
    if (line.Count > 0 && !line.Paired())
        run = std::min<int>(RunWaysTable()[line.RankMask], RunSlots - 1);
    int outs = 0;
    // Clears the lowest set bit each pass; countr_zero gives that rank's index.
    for (unsigned mask = line.RankMask; mask != 0; mask &= mask - 1)
        outs += board.UnseenRank[static_cast<std::size_t>(std::countr_zero(mask))];
    outs = std::min(outs, OutSlots - 1);
    // E.g. 25 free cells give 8, 7 give 2.
    const int time = std::min(freeCells / 3, TimeSlots - 1);
    const int side = index < BoardLines / 2 ? 0 : 1;
    std::size_t slot = static_cast<std::size_t>(
        (((((side * TimeSlots + time) * RivalSlots + rivals) * OutSlots + outs) * RunSlots + run) *
             FlushSlots +
         flush) *
            ShapeSlots +
        line.Shape);
    if (wild_) {
        // Integer mean; bands are below 6, 6 to 8, 9 to 11, and 12 or more.
        const int mean = line.Count > 0 ? line.ValueSum / line.Count : 0;
        const int height = mean < 6 ? 0 : mean < 9 ? 1 : mean < 12 ? 2 : 3;
        slot = slot * HeightSlots + static_cast<std::size_t>(height);
    }
    return slot;
}

float TLineValues::Value(const TBoardLine& line, int index, const TSquaresBoard& board,
                         int freeCells) const {
    // A full line skips the table and takes its exact score.
    if (line.Count == 5)
        return static_cast<float>(LineScore(line, system_));
    return values_[Slot(line, index, board, freeCells)];
}

// Both sides of each gain use freeAfter and the same board, so a gain reflects only the added
// card.
int GreedyCell(const TSquaresBoard& board, int card, const TLineValues& values) {
    const int freeAfter = board.FreeCount - 1;
    std::array<float, BoardLines> gain{};
    for (std::size_t i = 0; i < BoardLines; ++i) {
        const TBoardLine& line = board.Lines[i];
        if (line.Count == 5)
            continue;
        TBoardLine after = line;
        after.Add(card);
        const int index = static_cast<int>(i);
        gain[i] = values.Value(after, index, board, freeAfter) -
                  values.Value(line, index, board, freeAfter);
    }
    int best = -1;
    float bestGain = 0.0f;
    for (int cell = 0; cell < BoardCells; ++cell) {
        if (board.Cells[static_cast<std::size_t>(cell)] != NoCard)
            continue;
        const float g = gain[static_cast<std::size_t>(RowOf(cell))] +
                        gain[static_cast<std::size_t>(ColumnOf(cell))];
        // The first free cell is taken even when every gain is negative; strict > keeps the lowest
        // cell on ties, and -1 comes back only when no cell is free.
        if (best < 0 || g > bestGain) {
            best = cell;
            bestGain = g;
        }
    }
    return best;
}

TLineValues LearnLineValues(int scoreSystem, int rounds, int gamesPerRound, double explore,
                            std::uint32_t seed,
                            const std::function<double(int, const TLineValues&)>& judge) {
    std::mt19937 random(seed);
    TLineValues values(scoreSystem);
    TLineValues best(scoreSystem);
    double bestRating = 0.0;
    std::array<int, 52> deck{};
    for (int n = 0; n < 52; ++n)
        deck[static_cast<std::size_t>(n)] = n;
    std::vector<std::size_t> seen; // slots met in one game, line by line
    for (int round = 0; round < rounds; ++round) {
        // The first round plays at random; later ones mostly greedy.
        std::bernoulli_distribution exploring(round == 0 ? 1.0 : explore);
        std::vector<double> sum(values.Slots(), 0.0);
        std::vector<std::uint32_t> count(values.Slots(), 0);
        for (int game = 0; game < gamesPerRound; ++game) {
            std::shuffle(deck.begin(), deck.end(), random);
            TSquaresBoard board;
            std::array<std::vector<std::size_t>, BoardLines> met;
            for (int move = 0; move < BoardCells; ++move) {
                const int card = deck[static_cast<std::size_t>(move)];
                board.See(card);
                int cell;
                if (exploring(random)) {
                    // Chooses the pick-th free cell, counting free cells from place 0.
                    int pick = std::uniform_int_distribution<int>(0, board.FreeCount - 1)(random);
                    cell = 0;
                    for (;; ++cell)
                        if (board.Cells[static_cast<std::size_t>(cell)] == NoCard && pick-- == 0)
                            break;
                } else {
                    cell = GreedyCell(board, card, values);
                }
                board.Place(cell, card);
                // Records each open line's slot after every move, with the free count after it; a
                // line staying in one slot is counted again each move.
                for (std::size_t i = 0; i < BoardLines; ++i)
                    if (board.Lines[i].Count < 5)
                        met[i].push_back(values.Slot(board.Lines[i], static_cast<int>(i), board,
                                                     board.FreeCount));
            }
            for (std::size_t i = 0; i < BoardLines; ++i) {
                const int score = LineScore(board.Lines[i], scoreSystem);
                // Each slot recorded for line i is credited with line i's final score.
                for (std::size_t slot : met[i]) {
                    sum[slot] += score;
                    ++count[slot];
                }
            }
        }
        // A kind of line seldom met keeps part of its old value; every kind
        // keeps some, or the greedy play swings between two ways of playing
        // from round to round.
        constexpr double Prior = 5.0;
        constexpr double Keep = 0.3;
        std::vector<float>& table = values.Table();
        // Round 0 ignores the all-zero start and takes the learned values outright.
        const double keep = round == 0 ? 0.0 : Keep;
        for (std::size_t slot = 0; slot < table.size(); ++slot) {
            // Pulls the mean toward the old value with weight Prior; a slot met 5 times averaging
            // 10 with old value 0 gives (50+0)/10 = 5, and an unmet slot keeps its old value.
            const double learned = (sum[slot] + Prior * table[slot]) / (count[slot] + Prior);
            table[slot] = static_cast<float>(keep * table[slot] + (1.0 - keep) * learned);
        }
        if (judge) {
            const double rating = judge(round, values);
            // Round 0 always becomes best, so best holds a judged table; later rounds replace it
            // only with a strictly higher rating.
            if (round == 0 || rating > bestRating) {
                best = values;
                bestRating = rating;
            }
        }
    }
    return judge ? best : values;
}
