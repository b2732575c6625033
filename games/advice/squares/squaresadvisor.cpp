// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/squaresadvisor.h"

#include "games/advice/squares/linevalues.h"
#include "games/advice/squares/squaresboard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

// Rounds that estimate the score when there is only one move to make.
constexpr int EstimateRounds = 200;
// How far behind the best a move must be, in standard errors of the paired
// difference, before it is dropped.
constexpr double PruneStandardErrors = 3.0;

// One cell to try, standing for every free cell that is the same move.
struct Candidate {
    int cell;
    std::vector<int> twins; // the other free cells that are the same move
    double expected = 0.0;
    bool active = true;
};

// Running sums over the rounds so far of every candidate's score and of the
// squared score difference of every pair, which share their random orders:
// the paired difference is far steadier than either score alone.
class PairedScores {
public:
    explicit PairedScores(std::size_t candidates)
        : n_(candidates), sum_(candidates, 0.0), rounds_(candidates, 0),
          squares_(candidates * candidates, 0.0) {}

    void Add(const std::vector<double>& scores, const std::vector<Candidate>& candidates) {
        for (std::size_t a = 0; a < n_; ++a) {
            if (!candidates[a].active)
                continue;
            sum_[a] += scores[a];
            ++rounds_[a];
            for (std::size_t b = a + 1; b < n_; ++b)
                if (candidates[b].active) {
                    const double d = scores[a] - scores[b];
                    squares_[a * n_ + b] += d * d;
                }
        }
    }
    double Mean(std::size_t a) const { return rounds_[a] > 0 ? sum_[a] / rounds_[a] : 0.0; }
    // Whether a is behind b by more than z standard errors of the difference
    // (both still active, so both have played every round).
    bool ClearlyBehind(std::size_t a, std::size_t b, double z) const {
        const double rounds = rounds_[a];
        const double diff = Mean(b) - Mean(a);
        if (diff <= 0.0)
            return false;
        const double squares = squares_[std::min(a, b) * n_ + std::max(a, b)];
        const double variance = std::max(0.0, squares / rounds - diff * diff);
        return diff > z * std::sqrt(variance / rounds);
    }

private:
    std::size_t n_;
    std::vector<double> sum_;
    std::vector<int> rounds_;
    std::vector<double> squares_;
};

std::vector<Candidate> CandidatesOf(const TSquaresBoard& board) {
    std::vector<Candidate> candidates;
    for (const std::vector<int>& cells : SameMoveCells(board))
        candidates.push_back({cells.front(), {cells.begin() + 1, cells.end()}});
    return candidates;
}

TSquaresBoard BoardOf(const TSquaresPosition& position) {
    TSquaresBoard board;
    std::uint64_t used = 0;
    auto use = [&](int card) {
        if (card < 0 || card >= 52 || (used >> card & 1) != 0)
            throw std::invalid_argument("a card is missing or appears twice in the position");
        used |= std::uint64_t{1} << card;
    };
    for (int cell = 0; cell < BoardCells; ++cell) {
        const int card = position.Cells[static_cast<std::size_t>(cell)];
        if (card == NoCard)
            continue;
        use(card);
        board.See(card);
        board.Place(cell, card);
    }
    use(position.Card);
    board.See(position.Card);
    if (board.FreeCount == 0)
        throw std::invalid_argument("the grid has no free cell");
    if ((position.Unseen & used) != 0)
        throw std::invalid_argument("a card in the grid or in hand is counted as unseen");
    // Cards the player has seen that are in neither place (none in this game)
    // are simply not in the unseen set.
    for (int card = 0; card < 52; ++card)
        if ((used >> card & 1) == 0 && (position.Unseen >> card & 1) == 0)
            board.See(card);
    return board;
}

// Plays the game out: the next cards come from order, each placed greedily.
int PlayOut(TSquaresBoard board, const int* order, const TLineValues& values) {
    while (board.FreeCount > 0) {
        const int card = *order++;
        board.See(card);
        board.Place(GreedyCell(board, card, values), card);
    }
    return board.Score(values.ScoreSystem());
}

} // namespace

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void TSquaresPosition::SetUnseenFromGrid() {
    std::uint64_t all = (std::uint64_t{1} << 52) - 1;
    for (int card : Cells)
        if (card >= 0 && card < 52)
            all &= ~(std::uint64_t{1} << card);
    if (Card >= 0 && Card < 52)
        all &= ~(std::uint64_t{1} << Card);
    Unseen = all;
}

int PlayOutChoice(const TSquaresPosition& position, int scoreSystem) {
    return GreedyCell(BoardOf(position), position.Card, TLineValues::For(scoreSystem));
}

TAdvice AdviseMove(const TSquaresPosition& position, int scoreSystem, const TAdviceLimits& limits) {
    const TSquaresBoard board = BoardOf(position);
    const TLineValues& values = TLineValues::For(scoreSystem);
    std::vector<int> unseen;
    for (int card = 0; card < 52; ++card)
        if ((position.Unseen >> card & 1) != 0)
            unseen.push_back(card);
    const int later = board.FreeCount - 1; // cards still to come after this one
    if (static_cast<int>(unseen.size()) < later)
        throw std::invalid_argument("fewer unseen cards than free cells");

    std::vector<Candidate> candidates = CandidatesOf(board);
    PairedScores paired(candidates.size());
    std::vector<double> scores(candidates.size(), 0.0);
    int active = static_cast<int>(candidates.size());

    // The evaluator's and the line values' lookup tables are made on first
    // use: make them before the clock starts, so that the first search of a
    // session is as deep as any other.
    (void)board.Score(scoreSystem);
    (void)GreedyCell(board, position.Card, values);

    TAdvice advice;
    std::mt19937_64 random(limits.Seed);
    const auto wallDeadline = Clock::now() + std::chrono::milliseconds(limits.WallMilliseconds);
    const double cpuDeadline = ThreadCpuMilliseconds() + limits.Milliseconds;
    const bool timed = limits.Rounds <= 0;
    for (int round = 0;; ++round) {
        if (!timed && round >= limits.Rounds)
            break;
        if (limits.Cancel != nullptr && limits.Cancel->load(std::memory_order_relaxed)) {
            advice.Cancelled = true;
            break;
        }
        if (timed && round > 0) {
            // The last card has nothing left to guess; once one move is left
            // a few hundred rounds are enough for its expected score.
            if (later == 0 || (active == 1 && round >= EstimateRounds))
                break;
            if (ThreadCpuMilliseconds() >= cpuDeadline || Clock::now() >= wallDeadline)
                break;
        }
        // The first `later` cards of a fresh random order of the unseen cards.
        for (int i = 0; i < later; ++i) {
            const auto j = static_cast<std::size_t>(
                i + static_cast<int>(random() % (unseen.size() - static_cast<std::size_t>(i))));
            std::swap(unseen[static_cast<std::size_t>(i)], unseen[j]);
        }
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (!candidates[c].active)
                continue;
            TSquaresBoard next = board;
            next.Place(candidates[c].cell, position.Card);
            scores[c] = PlayOut(next, unseen.data(), values);
        }
        paired.Add(scores, candidates);
        ++advice.Rounds;
        // Moves clearly behind the best, on the same orders, stop taking time.
        if (active > 1 && advice.Rounds >= 32 && advice.Rounds % 8 == 0) {
            std::size_t best = 0;
            for (std::size_t c = 0; c < candidates.size(); ++c)
                if (candidates[c].active &&
                    (!candidates[best].active || paired.Mean(c) > paired.Mean(best)))
                    best = c;
            for (std::size_t c = 0; c < candidates.size(); ++c)
                if (candidates[c].active && paired.ClearlyBehind(c, best, PruneStandardErrors)) {
                    candidates[c].active = false;
                    --active;
                }
        }
    }
    for (std::size_t c = 0; c < candidates.size(); ++c)
        candidates[c].expected = paired.Mean(c);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.active != b.active)
                             return a.active;
                         return a.expected > b.expected;
                     });
    for (const Candidate& c : candidates) {
        advice.Cells.push_back({c.cell, c.expected});
        for (int twin : c.twins)
            advice.Cells.push_back({twin, c.expected});
    }
    return advice;
}
