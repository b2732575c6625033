// SPDX-License-Identifier: GPL-3.0-or-later
// Poker Shuffle's par as the hint finds it, against the long reference search
// (bench/shufflepar_reference.txt, written by tools/shufflereference): one
// line per deal "deal D par P reference Q ratio R ms T", then
//   games N mean-ratio R min-ratio M par-mean P reference-mean Q median-ms T max-ms U
// where mean-ratio is sum(par) / sum(reference), and the means are over the deals
// the reference has.
//
// shufflepar_bench [--deals FIRST-LAST] [--system 0|1|2] [--reference FILE]
//                  [--runs N] [--steps N] [--hot F] [--cold F]
// --runs, --steps, --hot and --cold try other limits than the hint's.
#include "games/advice/shuffle/shufflepar.h"
#include "games/framework/silentoutside.h"
#include "games/pokershuffle/pokershuffle.h"
#include "hands/scoring.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

TShuffleGrid DealCards(int deal) {
    TSilentOutside outside;
    TPokerShuffleGame game(outside);
    game.DealHand(deal);
    TShuffleGrid cards{};
    for (int place = 0; place < GridPlaces; ++place)
        cards[static_cast<std::size_t>(place)] =
            game.Place(place).CardAt(TCardPile::TopIndex)->Number;
    return cards;
}

// "deal system best" lines; '#' starts a comment.
std::map<std::pair<int, int>, int> ReadReference(const std::string& path) {
    std::map<std::pair<int, int>, int> best;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        int deal = 0;
        int system = 0;
        int total = 0;
        if (!line.empty() && line[0] != '#' &&
            std::sscanf(line.c_str(), "%d %d %d", &deal, &system, &total) == 3)
            best[{deal, system}] = std::max(best[{deal, system}], total);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int last = 100;
    int system = AmericanScoring;
    std::string reference = TRESSALO_SHUFFLE_REFERENCE;
    TShuffleParLimits limits;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--deals" && std::sscanf(value, "%d-%d", &first, &last) == 2)
            continue;
        if (option == "--system")
            system = std::atoi(value);
        else if (option == "--reference")
            reference = value;
        else if (option == "--runs")
            limits.Runs = std::atoi(value);
        else if (option == "--steps")
            limits.Steps = std::atoll(value);
        else if (option == "--hot")
            limits.HotFactor = std::atof(value);
        else if (option == "--cold")
            limits.ColdFactor = std::atof(value);
        else
            return std::fprintf(stderr, "unknown option %s %s\n", option.c_str(), value), 2;
    }
    const auto known = ReadReference(reference);
    long long parSum = 0;
    long long referenceSum = 0;
    double minRatio = 1e9;
    int compared = 0;
    std::vector<double> ms;
    for (int deal = first; deal <= last; ++deal) {
        const TShuffleGrid cards = DealCards(deal);
        const auto start = std::chrono::steady_clock::now();
        const auto par = FindShufflePar(cards, system, nullptr, limits);
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ms.push_back(took);
        const auto found = known.find({deal, system});
        const int best = found != known.end() ? found->second : 0;
        const double ratio = best > 0 ? static_cast<double>(par->Total) / best : 0.0;
        std::printf("deal %d par %d reference %d ratio %.4f ms %.0f\n", deal, par->Total, best,
                    ratio, took);
        if (best > 0) {
            ++compared;
            parSum += par->Total;
            referenceSum += best;
            minRatio = std::min(minRatio, ratio);
        }
        std::fflush(stdout);
    }
    const int games = static_cast<int>(ms.size());
    if (games == 0)
        return 0;
    std::sort(ms.begin(), ms.end());
    std::printf(
        "games %d mean-ratio %.4f min-ratio %.4f par-mean %.1f reference-mean %.1f "
        "median-ms %.0f max-ms %.0f\n",
        games,
        referenceSum > 0 ? static_cast<double>(parSum) / static_cast<double>(referenceSum) : 0.0,
        referenceSum > 0 ? minRatio : 0.0, static_cast<double>(parSum) / std::max(compared, 1),
        static_cast<double>(referenceSum) / std::max(compared, 1), ms[ms.size() / 2], ms.back());
    return 0;
}
