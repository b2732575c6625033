// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Poker Shuffle's par: a long search of its own for the
// best total of each numbered deal's twenty-five cards, written one line per
// deal and system as "deal system best".
//
// shufflereference --deals FIRST-LAST [--systems 1,0,2] [--seconds S]
//                  [--seed N] [--out FILE]
// Runs with other seeds add lines to the same file; the best of them counts.
//
// It shares nothing with the hint's search but the cards of the deal and the
// hand evaluator: annealing over swaps and rotations of three cards, from
// random grids, with a fixed temperature range per system, restarted until
// the time of the deal is up.  Each best grid is priced again from its hand
// texts before it is written.  Systems come one after another, every deal
// each, so that a stopped run still leaves whole systems.
#include "games/framework/silentoutside.h"
#include "games/pokershuffle/pokershuffle.h"
#include "hands/fasteval.h"
#include "hands/scoring.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Side = 5;
constexpr int Cells = Side * Side;
using Grid = std::array<int, Cells>;

Grid DealCards(int deal) {
    TSilentOutside outside;
    TPokerShuffleGame game(outside);
    game.DealHand(deal);
    Grid cards{};
    for (int cell = 0; cell < Cells; ++cell)
        cards[static_cast<std::size_t>(cell)] =
            game.Place(cell).CardAt(TCardPile::TopIndex)->Number;
    return cards;
}

// The line through cell as row (which 0) or column (which 1).
int LineOf(int cell, int which) {
    return which == 0 ? cell / Side : Side + cell % Side;
}

// A grid with its ten line sums, priced by the system's table.
struct Board {
    Grid Cards{};
    std::array<FastCard, 2 * Side> Sums{};
    std::array<int, 2 * Side> Points{};
    int Total = 0;
    int System = 1;

    int Price(FastCard sum) const {
        const HandResult hand = FastEvaluateSum(sum);
        return HandScore(hand.Category, hand.Total, System);
    }
    void Reset(const Grid& cards) {
        Cards = cards;
        Sums.fill(0);
        for (int cell = 0; cell < Cells; ++cell)
            for (int which = 0; which < 2; ++which)
                Sums[static_cast<std::size_t>(LineOf(cell, which))] +=
                    FastCardOf(cards[static_cast<std::size_t>(cell)]);
        Total = 0;
        for (std::size_t line = 0; line < Sums.size(); ++line) {
            Points[line] = Price(Sums[line]);
            Total += Points[line];
        }
    }
};

// A move: cells[0..count) take the cards of cells[1..count) and the last
// takes the first's (a swap for two, a rotation for three).  Applied to a
// copy of the lines it touches and priced.
struct Trial {
    std::array<int, 3> At{};
    int Count = 2;
    std::array<int, 6> Lines{};
    std::array<FastCard, 6> Sums{};
    std::array<int, 6> Points{};
    int Touched = 0;
    int Change = 0;

    void Price(const Board& board) {
        Touched = 0;
        auto slot = [&](int line) {
            for (int i = 0; i < Touched; ++i)
                if (Lines[static_cast<std::size_t>(i)] == line)
                    return i;
            Lines[static_cast<std::size_t>(Touched)] = line;
            Sums[static_cast<std::size_t>(Touched)] = board.Sums[static_cast<std::size_t>(line)];
            return Touched++;
        };
        for (int i = 0; i < Count; ++i) {
            const int cell = At[static_cast<std::size_t>(i)];
            const int from = At[static_cast<std::size_t>((i + 1) % Count)];
            const FastCard leaving = FastCardOf(board.Cards[static_cast<std::size_t>(cell)]);
            const FastCard coming = FastCardOf(board.Cards[static_cast<std::size_t>(from)]);
            for (int which = 0; which < 2; ++which) {
                const int s = slot(LineOf(cell, which));
                Sums[static_cast<std::size_t>(s)] += coming - leaving;
            }
        }
        Change = 0;
        for (int i = 0; i < Touched; ++i) {
            const auto k = static_cast<std::size_t>(i);
            Points[k] = board.Price(Sums[k]);
            Change += Points[k] - board.Points[static_cast<std::size_t>(Lines[k])];
        }
    }
    void Apply(Board& board) const {
        const int first = board.Cards[static_cast<std::size_t>(At[0])];
        for (int i = 0; i + 1 < Count; ++i)
            board.Cards[static_cast<std::size_t>(At[static_cast<std::size_t>(i)])] =
                board.Cards[static_cast<std::size_t>(At[static_cast<std::size_t>(i + 1)])];
        board.Cards[static_cast<std::size_t>(At[static_cast<std::size_t>(Count - 1)])] = first;
        for (int i = 0; i < Touched; ++i) {
            const auto k = static_cast<std::size_t>(i);
            board.Sums[static_cast<std::size_t>(Lines[k])] = Sums[k];
            board.Points[static_cast<std::size_t>(Lines[k])] = Points[k];
        }
        board.Total += Change;
    }
};

// Temperatures of a run by system: from a change worth a good hand to a
// fraction of a pair.
void Temperatures(int system, double& hot, double& cold) {
    switch (system) {
    case EnglishScoring:
        hot = 6.0;
        cold = 0.08;
        break;
    case AmericanScoring:
        hot = 12.0;
        cold = 0.15;
        break;
    default:
        hot = 90.0;
        cold = 1.0;
        break;
    }
}

int TextTotal(const Grid& cards, int system) {
    int total = 0;
    for (int line = 0; line < 2 * Side; ++line) {
        std::string text;
        for (int k = 0; k < Side; ++k) {
            const int cell = line < Side ? line * Side + k : (line - Side) + Side * k;
            text += TCard(cards[static_cast<std::size_t>(cell)]).Name;
        }
        total += ScoreHandText(text, system);
    }
    return total;
}

int Search(const Grid& cards, int system, double seconds, std::mt19937_64& random) {
    double hot = 0;
    double cold = 0;
    Temperatures(system, hot, cold);
    Board board;
    board.System = system;
    board.Reset(cards);
    int best = board.Total;
    Grid bestCards = cards;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uniform_int_distribution<int> cell(0, Cells - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr long long RunSteps = 4'000'000;
    do {
        Grid start = cards;
        std::shuffle(start.begin(), start.end(), random);
        board.Reset(start);
        double temperature = hot;
        for (long long step = 0; step < RunSteps; ++step) {
            // Linear in the logarithm of the temperature.
            if (step % 1000 == 0)
                temperature = hot * std::pow(cold / hot, static_cast<double>(step) / RunSteps);
            Trial trial;
            trial.Count = unit(random) < 0.8 ? 2 : 3;
            for (int i = 0; i < trial.Count; ++i) {
                int pick = 0;
                bool fresh = false;
                while (!fresh) {
                    pick = cell(random);
                    fresh = true;
                    for (int j = 0; j < i; ++j)
                        fresh = fresh && trial.At[static_cast<std::size_t>(j)] != pick;
                }
                trial.At[static_cast<std::size_t>(i)] = pick;
            }
            trial.Price(board);
            if (trial.Change >= 0 || unit(random) < std::exp(trial.Change / temperature)) {
                trial.Apply(board);
                if (board.Total > best) {
                    best = board.Total;
                    bestCards = board.Cards;
                }
            }
        }
    } while (std::chrono::steady_clock::now() < until);
    const int priced = TextTotal(bestCards, system);
    if (priced != best)
        throw std::logic_error("the best grid prices at " + std::to_string(priced) + ", not " +
                               std::to_string(best));
    return best;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int last = 100;
    std::vector<int> systems = {AmericanScoring};
    double seconds = 10;
    const char* out = nullptr;
    std::uint64_t seed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--deals") {
            if (std::sscanf(value, "%d-%d", &first, &last) != 2)
                return std::fprintf(stderr, "--deals FIRST-LAST\n"), 2;
        } else if (option == "--systems") {
            systems.clear();
            for (const char* p = value; *p != '\0'; ++p)
                if (*p >= '0' && *p <= '2')
                    systems.push_back(*p - '0');
        } else if (option == "--seconds") {
            seconds = std::atof(value);
        } else if (option == "--seed") {
            seed = std::strtoull(value, nullptr, 10);
        } else if (option == "--out") {
            out = value;
        } else {
            return std::fprintf(stderr, "unknown option %s\n", option.c_str()), 2;
        }
    }
    std::FILE* file = out != nullptr ? std::fopen(out, "a") : stdout;
    if (file == nullptr)
        return std::perror(out), 1;
    for (int system : systems)
        for (int deal = first; deal <= last; ++deal) {
            std::mt19937_64 random(static_cast<std::uint64_t>(deal) * 7919u +
                                   static_cast<std::uint64_t>(system) + seed * 1'000'003u);
            const int best = Search(DealCards(deal), system, seconds, random);
            std::fprintf(file, "%d %d %d\n", deal, system, best);
            std::fflush(file);
        }
    if (file != stdout)
        std::fclose(file);
    return 0;
}
