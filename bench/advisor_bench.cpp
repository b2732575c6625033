// SPDX-License-Identifier: GPL-3.0-or-later
// Strength of the Poker Squares move advisor: plays numbered deals through
// the game's own rules with a player choosing every move, and prints one line
// per deal (its score and the processor milliseconds of each advised move)
// and, last, the summary
//   games N mean M sd S min A max B median-ms-per-move T max-ms-per-move U
//
// advisor_bench --deals FIRST-LAST --system 0|1|2 [--ms-per-move N]
//               [--rounds N] [--player advisor|greedy|lines|random]
// greedy puts each card where the lines as they stand score most; lines
// plays as the advisor's play-outs do (greedy on the learned line values);
// random picks a free cell at random (seeded by the deal number).  --rounds
// gives the advisor a fixed number of random orders instead of a time.
#include "games/framework/gameoutside.h"
#include "games/pokersquares/pokersquares.h"
#include "hands/scoring.h"
#include "games/pokersquares/squaresposition.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct QuietOutside : TGameOutside {
    bool Confirm(const std::string&) override { return true; }
    void PlaySound(GameSound) override {}
    void RecordResult(int) override {}
};

enum class Player { Advisor, Greedy, Lines, Random };

// The cell where the grid, scored as it stands, is worth most with the card.
int GreedyChoice(const TPokerSquaresGame& game, int scoreSystem) {
    const TSquaresPosition position = SquaresPositionOf(game);
    int best = -1;
    int bestScore = 0;
    for (int cell = 0; cell < GridPlaces; ++cell) {
        if (position.Cells[static_cast<std::size_t>(cell)] != -1)
            continue;
        auto cells = position.Cells;
        cells[static_cast<std::size_t>(cell)] = position.Card;
        int score = 0;
        for (int line = 0; line < 10; ++line) {
            std::string text;
            for (int k = 0; k < 5; ++k) {
                const int at = line < 5 ? line * 5 + k : k * 5 + (line - 5);
                const int card = cells[static_cast<std::size_t>(at)];
                text += card < 0 ? std::string("--") : TCard(card).Name;
            }
            score += ScoreHandText(text, scoreSystem);
        }
        if (best < 0 || score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return best;
}

bool ParseDeals(const char* text, int& first, int& last) {
    return std::sscanf(text, "%d-%d", &first, &last) == 2 && first >= 1 && last >= first;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int last = 10;
    int system = AmericanScoring;
    int ms = DefaultAdviceMilliseconds;
    Player player = Player::Advisor;
    int rounds = 0;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--deals") == 0 && more && ParseDeals(argv[i + 1], first, last)) {
            ++i;
        } else if (std::strcmp(argv[i], "--system") == 0 && more) {
            system = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--ms-per-move") == 0 && more) {
            ms = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--player") == 0 && more) {
            const std::string name = argv[++i];
            player = name == "greedy"   ? Player::Greedy
                     : name == "lines"  ? Player::Lines
                     : name == "random" ? Player::Random
                                        : Player::Advisor;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && more) {
            rounds = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: advisor_bench --deals FIRST-LAST --system 0|1|2 "
                                 "[--ms-per-move N] [--rounds N] "
                                 "[--player advisor|greedy|lines|random]\n");
            return 2;
        }
    }

    QuietOutside outside;
    TPokerSquaresGame game(outside);
    game.ScoreSystem = system;
    std::vector<double> scores;
    std::vector<double> moveMs;
    std::vector<double> wallMs;
    for (int deal = first; deal <= last; ++deal) {
        const std::size_t firstMove = moveMs.size();
        game.StartNewHand(deal);
        std::mt19937 random(static_cast<std::uint32_t>(deal));
        while (game.HandInProgress()) {
            int cell = -1;
            if (player == Player::Advisor) {
                TAdviceLimits limits;
                limits.Milliseconds = ms;
                limits.Rounds = rounds;
                limits.Seed = static_cast<std::uint64_t>(deal) * 100 + game.MoveCount;
                const auto start = std::chrono::steady_clock::now();
                const double cpuStart = ThreadCpuMilliseconds();
                const TAdvice advice = AdviseMove(SquaresPositionOf(game), system, limits);
                moveMs.push_back(ThreadCpuMilliseconds() - cpuStart);
                wallMs.push_back(std::chrono::duration<double, std::milli>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
                cell = advice.Cells.front().Cell;
            } else if (player == Player::Greedy) {
                cell = GreedyChoice(game, system);
            } else if (player == Player::Lines) {
                cell = PlayOutChoice(SquaresPositionOf(game), system);
            } else {
                std::vector<int> free;
                for (int c = 0; c < GridPlaces; ++c)
                    if (game.IsFree(c))
                        free.push_back(c);
                cell = free[random() % free.size()];
            }
            game.MakeMove(TMove::PlaceCard(cell));
        }
        scores.push_back(game.TotalScore);
        // The processor time of each move, so that runs over parts of a range
        // can be combined (tools/advisor_combine.py).
        std::printf("deal %d score %d", deal, game.TotalScore);
        for (std::size_t m = firstMove; m < moveMs.size(); ++m)
            std::printf("%s%.2f", m == firstMove ? " ms " : ",", moveMs[m]);
        std::printf("\n");
        std::fflush(stdout);
    }

    const double n = static_cast<double>(scores.size());
    double sum = 0.0;
    for (double s : scores)
        sum += s;
    const double mean = sum / n;
    double squares = 0.0;
    for (double s : scores)
        squares += (s - mean) * (s - mean);
    const double sd = scores.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    auto medianAndMax = [](std::vector<double> times) {
        if (times.empty())
            return std::pair{0.0, 0.0};
        std::sort(times.begin(), times.end());
        return std::pair{times[times.size() / 2], times.back()};
    };
    const auto [median, longest] = medianAndMax(moveMs);
    const auto [wallMedian, wallLongest] = medianAndMax(wallMs);
    std::printf("wall-clock median-ms-per-move %.1f max-ms-per-move %.1f\n", wallMedian,
                wallLongest);
    std::printf("games %zu mean %.2f sd %.2f min %.0f max %.0f median-ms-per-move %.1f "
                "max-ms-per-move %.1f\n",
                scores.size(), mean, sd, *std::min_element(scores.begin(), scores.end()),
                *std::max_element(scores.begin(), scores.end()), median, longest);
    return 0;
}
