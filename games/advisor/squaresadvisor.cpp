/*
 * Estimates, for each free cell, the mean final score of placing the offered card there. BoardOf
 * first checks the position and turns it into a board. Each round of AdviseMove then deals one
 * fresh random order of the unseen cards, and PlayOut finishes the game greedily from every
 * still-active cell on that same order. Running sums give each cell's mean and standard error,
 * which prune weak cells every 16 rounds. The cells come back with active ones first, by mean.
 */
#include "squaresadvisor.h"

#include "linevalues.h"
#include "squaresboard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps a running sum and sum of squares, so the mean and variance need no list of scores.
struct Candidate {
    int cell;
    double sum = 0.0;
    double squares = 0.0;
    int rounds = 0;
    bool active = true;

    double Mean() const { return rounds > 0 ? sum / rounds : 0.0; }
    double StandardError() const {
        // With fewer than two scores the error is huge, so the pruning test can never drop the
        // cell.
        if (rounds < 2)
            return 1e9;
        const double mean = Mean();
        // Floating-point rounding can make the difference slightly negative, so it is clamped at
        // zero before the square root.
        const double variance = std::max(0.0, squares / rounds - mean * mean);
        return std::sqrt(variance / rounds);
    }
};

TSquaresBoard BoardOf(const TSquaresPosition& position) {
    TSquaresBoard board;
    std::uint64_t used = 0;
    auto use = [&](int card) {
        // A Card of -1 fails this check too, which is how "no card to place" is reported.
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
    // The offered card is checked after the grid cards, so it may not repeat one of them.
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
    // The board is a copy, so the caller's board stays as it was. The order must supply at least
    // FreeCount cards.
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
    // The low 52 bits are set, one per card.
    std::uint64_t all = (std::uint64_t{1} << 52) - 1;
    for (int card : Cells)
        if (card >= 0 && card < 52)
            all &= ~(std::uint64_t{1} << card);
    if (Card >= 0 && Card < 52)
        all &= ~(std::uint64_t{1} << Card);
    Unseen = all;
}

TAdvice AdviseMove(const TSquaresPosition& position, int scoreSystem, const TAdviceLimits& limits) {
    const TSquaresBoard board = BoardOf(position);
    const TLineValues& values = TLineValues::For(scoreSystem);
    std::vector<int> unseen;
    for (int card = 0; card < 52; ++card)
        if ((position.Unseen >> card & 1) != 0)
            unseen.push_back(card);
    // Example: with 10 free cells, the offered card fills one and 9 more cards are drawn per
    // play-out.
    const int later = board.FreeCount - 1; // cards still to come after this one
    if (static_cast<int>(unseen.size()) < later)
        throw std::invalid_argument("fewer unseen cards than free cells");

    std::vector<Candidate> candidates;
    for (int cell = 0; cell < BoardCells; ++cell)
        if (board.Cells[static_cast<std::size_t>(cell)] == NoCard)
            candidates.push_back({cell});

    TAdvice advice;
    std::mt19937_64 random(limits.Seed);
    const auto wallDeadline = Clock::now() + std::chrono::milliseconds(limits.WallMilliseconds);
    const double cpuDeadline = ThreadCpuMilliseconds() + limits.Milliseconds;
    // A positive Rounds count replaces both deadlines.
    const bool timed = limits.Rounds <= 0;
    // With one free cell there is nothing to choose; one play-out per round
    // still estimates the score.
    for (int round = 0;; ++round) {
        if (!timed && round >= limits.Rounds)
            break;
        if (limits.Cancel != nullptr && limits.Cancel->load(std::memory_order_relaxed)) {
            advice.Cancelled = true;
            break;
        }
        // The first round always runs, even with a zero time, so each candidate gets a mean unless
        // the search is cancelled first.
        if (timed && round > 0 &&
            (ThreadCpuMilliseconds() >= cpuDeadline || Clock::now() >= wallDeadline))
            break;
        // The first `later` cards of a fresh random order of the unseen cards.
        for (int i = 0; i < later; ++i) {
            // Partial Fisher–Yates: position i swaps with a random index from i up to the end.
            // Only the first `later` slots are settled, and those are all a play-out reads.
            const auto j = static_cast<std::size_t>(
                i + static_cast<int>(random() % (unseen.size() - static_cast<std::size_t>(i))));
            std::swap(unseen[static_cast<std::size_t>(i)], unseen[j]);
        }
        // Every active cell plays on the same order, so differences between cells come from the
        // move more than from the deal.
        for (Candidate& candidate : candidates) {
            if (!candidate.active)
                continue;
            TSquaresBoard next = board;
            next.Place(candidate.cell, position.Card);
            const double score = PlayOut(next, unseen.data(), values);
            candidate.sum += score;
            candidate.squares += score * score;
            ++candidate.rounds;
        }
        ++advice.Rounds;
        // Cells clearly behind the best stop taking time.
        if (advice.Rounds % 16 == 0 && advice.Rounds >= 48) {
            double best = -1e18;
            double bestError = 0.0;
            for (const Candidate& c : candidates)
                if (c.active && c.Mean() > best) {
                    best = c.Mean();
                    bestError = c.StandardError();
                }
            for (Candidate& c : candidates)
                if (c.active && c.Mean() + 3.0 * (c.StandardError() + bestError) < best)
                    c.active = false;
        }
    }
    // Active cells come before pruned ones, each group by mean. The stable sort keeps cell order
    // among equal means.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.active != b.active)
                             return a.active;
                         return a.Mean() > b.Mean();
                     });
    for (const Candidate& c : candidates)
        advice.Cells.push_back({c.cell, c.Mean()});
    return advice;
}
