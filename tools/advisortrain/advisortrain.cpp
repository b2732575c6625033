// Learns the line values of the Poker Squares advisor by self-play and writes
// them as C++ source:
//   advisortrain [--rounds R] [--games G] [--explore E] [--seed S]
//                [--only SYSTEM] OUT.inc
// Prints, per scoring system (or only the one given: 0 English, 1 American,
// 2 Wild), each round's and the final mean score of greedy play on the
// learned values over random deals.
#include "games/advisor/linevalues.h"
#include "hands/scoring.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {

double GreedyMean(const TLineValues& values, int games, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::array<int, 52> deck{};
    for (int n = 0; n < 52; ++n)
        deck[static_cast<std::size_t>(n)] = n;
    double total = 0.0;
    for (int game = 0; game < games; ++game) {
        std::shuffle(deck.begin(), deck.end(), random);
        TSquaresBoard board;
        for (int move = 0; move < BoardCells; ++move) {
            const int card = deck[static_cast<std::size_t>(move)];
            board.See(card);
            board.Place(GreedyCell(board, card, values), card);
        }
        total += board.Score(values.ScoreSystem());
    }
    return total / games;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 16;
    int games = 300000;
    double explore = 0.2;
    std::uint32_t seed = 2024;
    const char* out = nullptr;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--explore") == 0 && i + 1 < argc)
            explore = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<std::uint32_t>(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else
            out = argv[i];
    }
    if (out == nullptr) {
        std::fprintf(stderr, "usage: advisortrain [--rounds R] [--games G] [--explore E] "
                             "[--seed S] [--only SYSTEM] OUT.inc\n");
        return 2;
    }
    std::ofstream file(out);
    file << "// Learned line values of the Poker Squares advisor, written by\n"
            "// tools/advisortrain --rounds "
         << rounds << " --games " << games << " --explore " << explore << " --seed " << seed
         << "; do not edit.\n// One array per scoring system: English, American, Wild.\n";
    const char* names[] = {"English", "American", "Wild"};
    for (int system = 0; system < 3; ++system) {
        if (only >= 0 && system != only)
            continue;
        // Each round's table is rated by greedy play on the same deals, other
        // than those of the final figure, so that picking the best round does
        // not flatter it.
        const auto judge = [&](int round, const TLineValues& table) {
            const double mean = GreedyMean(table, 10000, 1000);
            std::printf("  %s round %d: greedy mean %.2f\n", names[system], round + 1, mean);
            std::fflush(stdout);
            return mean;
        };
        const TLineValues values =
            LearnLineValues(system, rounds, games, explore, seed + system, judge);
        std::printf("%s: greedy mean %.2f over 20000 deals\n", names[system],
                    GreedyMean(values, 20000, 7));
        std::fflush(stdout);
        file << "constexpr float " << names[system] << "LineValues[] = {";
        int column = 0;
        for (float v : values.Table()) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", static_cast<double>(v));
            // Whole numbers stay as they are; others are float literals.
            const bool whole = std::strpbrk(text, ".e") == nullptr;
            file << (column++ % 16 == 0 ? "\n" : "") << text << (whole ? "," : "f,");
        }
        file << "\n};\n";
    }
    return file ? 0 : 1;
}
