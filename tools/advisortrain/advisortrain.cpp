// SPDX-License-Identifier: GPL-3.0-or-later
// Learns the line values of the Poker Squares advisor by self-play and writes
// them as a line values file, the advisor's games/advice/squares/linevalues.bin:
//   advisortrain [--rounds R] [--games G] [--explore E] [--seed S]
//                [--only SYSTEM [--keep FILE]] OUT.bin
// Learns every scoring system, or with --only just the one given (0 English,
// 1 American, 2 Wild) and copies the others' values from FILE (by default
// OUT itself), so that the file written always holds all three.  Prints,
// per system learned, each round's and the final mean score of greedy play
// on the learned values over random deals.
#include "games/advice/squares/linevalues.h"
#include "games/advice/squares/linevaluesfile.h"
#include "hands/scoring.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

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

const char* const Usage =
    "usage: advisortrain [--rounds R] [--games G] [--explore E] [--seed S]\n"
    "                   [--only SYSTEM [--keep FILE]] OUT.bin\n"
    "Learns the advisor's line values (SYSTEM 0 English, 1 American, 2 Wild;\n"
    "all three without --only) and writes them to OUT.bin.  With --only the\n"
    "other systems' values are copied from FILE, by default OUT.bin itself.\n";

// The whole of `text` as a number within [low, high] (a whole number when
// `whole`), or nothing.
std::optional<double> Number(const char* text, double low, double high, bool whole = true) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !(v >= low && v <= high) ||
        (whole && v != std::floor(v)))
        return std::nullopt;
    return v;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// Written beside the old file and moved over it, so that OUT is never left
// half written.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + part);
    }
    if (std::rename(part.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot replace " + path + ": " + std::strerror(errno));
}

int Train(int argc, char** argv) {
    int rounds = 16;
    int games = 300000;
    double explore = 0.2;
    std::uint32_t seed = 2024;
    std::string out;
    std::string keep;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        std::optional<double> v;
        if (arg == "--rounds" && more && (v = Number(argv[++i], 1, 1e6)))
            rounds = static_cast<int>(*v);
        else if (arg == "--games" && more && (v = Number(argv[++i], 1, 1e9)))
            games = static_cast<int>(*v);
        else if (arg == "--explore" && more && (v = Number(argv[++i], 0, 1, false)))
            explore = *v;
        else if (arg == "--seed" && more && (v = Number(argv[++i], 0, 4294967295.0)))
            seed = static_cast<std::uint32_t>(*v);
        else if (arg == "--only" && more && (v = Number(argv[++i], 0, LineValueSystems - 1)))
            only = static_cast<int>(*v);
        else if (arg == "--keep" && more)
            keep = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && out.empty())
            out = arg;
        else {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    if (out.empty() || (!keep.empty() && only < 0)) {
        std::fputs(Usage, stderr);
        return 2;
    }

    // The values kept are read, and so checked, before any learning.
    std::vector<TLineValues> tables;
    if (only >= 0) {
        const std::string from = keep.empty() ? out : keep;
        try {
            tables = ReadLineValues(ReadFile(from));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string(e.what()) +
                                     "\n(--only copies the other systems' values from " + from +
                                     "; --keep FILE names another file)");
        }
    } else {
        for (int system = 0; system < LineValueSystems; ++system)
            tables.emplace_back(system);
    }

    const char* names[] = {"English", "American", "Wild"};
    for (int system = 0; system < LineValueSystems; ++system) {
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
        tables[static_cast<std::size_t>(system)] = LearnLineValues(
            system, rounds, games, explore, seed + static_cast<unsigned>(system), judge);
        std::printf("%s: greedy mean %.2f over 20000 deals\n", names[system],
                    GreedyMean(tables[static_cast<std::size_t>(system)], 20000, 7));
        std::fflush(stdout);
    }
    const std::vector<unsigned char> bytes = LineValuesFileBytes(tables);
    WriteFile(out, bytes);
    std::printf("wrote %s (%zu bytes)\n", out.c_str(), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Train(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "advisortrain: %s\n", e.what());
        return 1;
    }
}
