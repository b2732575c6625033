// SPDX-License-Identifier: GPL-3.0-or-later
// Strength of a player of any game: plays numbered deals through the game's
// own rules (no window) with a player choosing every move from the game's
// list of legal moves, and prints one line per deal (its score and the
// processor milliseconds of each chosen move) and, last, the summary
//   games N mean M sd S min A max B median-ms-per-move T max-ms-per-move U
//
// advisor_bench [--game NAME] --deals FIRST-LAST --system 0|1|2
//               [--player advisor|greedy|lines|random] [--ms-per-move N]
//               [--rounds N]
// NAME is a game as the program's command line takes it (its name or its
// number; Poker Squares by default).  random makes a uniformly random legal
// move (seeded by the deal number); greedy makes the legal move that raises
// the total most now, ties by the list's order.  A hand ends when its list
// is empty, or when the player deals again: greedy when nothing raises the
// total and the best move only moves a card from place to place, random
// after 100 moves in a hand that never ends by itself (Poker Shuffle), and
// any player after 2000 (told on stderr).  advisor plays the game's move advisor (its Hint),
// asked as the window asks; a hand ends too when it has nothing to suggest.
// --ms-per-move limits each advice's time, and --rounds sets a fixed amount
// of work instead (Poker Squares: random orders; the play-out advisors:
// guesses at the unseen cards), so that runs repeat; Poker Squares also has lines
// (as the advisor's play-outs play: greedy on the learned line values).
#include "games/advice/greedymove.h"
#include "games/advice/scratchgame.h"
#include "games/advice/squares/squaresadvisor.h"
#include "games/advice/squares/squaresposition.h"
#include "games/catalogue/rulescatalogue.h"
#include "games/framework/gamebase.h"
#include "games/framework/silentoutside.h"
#include "games/pokersquares/pokersquares.h"
#include "hands/scoring.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Player { Advisor, Greedy, Lines, Random };

// The random player's moves in a hand that never ends by itself, and any
// player's in a hand (which rearranging alone could make endless).
constexpr int RandomMovesWithoutEnd = 100;
constexpr int MovesAtMost = 2000;

// The game that text names, as the program's command line takes it: its number
// (digits alone), or its name in any case.
std::optional<int> GameNamed(const std::string& text) {
    const std::vector<TGameTraits>& games = RulesCatalogue();
    auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), digit)) {
        const int index = std::stoi(text);
        return index < static_cast<int>(games.size()) ? std::optional(index) : std::nullopt;
    }
    auto lower = [](std::string name) {
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    for (const TGameTraits& game : games)
        if (lower(game.Name) == lower(text))
            return game.Index;
    return std::nullopt;
}

bool ParseDeals(const char* text, int& first, int& last) {
    return std::sscanf(text, "%d-%d", &first, &last) == 2 && first >= 1 && last >= first;
}

int Usage() {
    std::fprintf(stderr, "usage: advisor_bench [--game NAME] --deals FIRST-LAST --system 0|1|2 "
                         "[--player advisor|greedy|lines|random] [--ms-per-move N] "
                         "[--rounds N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int last = 10;
    int system = AmericanScoring;
    int ms = DefaultAdviceMilliseconds;
    Player player = Player::Advisor;
    int rounds = 0;
    bool msGiven = false;
    int gameIndex = 0;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--deals") == 0 && more && ParseDeals(argv[i + 1], first, last)) {
            ++i;
        } else if (std::strcmp(argv[i], "--game") == 0 && more) {
            const std::optional<int> game = GameNamed(argv[++i]);
            if (!game) {
                std::fprintf(stderr, "advisor_bench: unknown game '%s'\n", argv[i]);
                return 2;
            }
            gameIndex = *game;
        } else if (std::strcmp(argv[i], "--system") == 0 && more) {
            system = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--ms-per-move") == 0 && more) {
            ms = std::max(1, std::atoi(argv[++i]));
            msGiven = true;
        } else if (std::strcmp(argv[i], "--player") == 0 && more) {
            const std::string name = argv[++i];
            if (name == "greedy")
                player = Player::Greedy;
            else if (name == "lines")
                player = Player::Lines;
            else if (name == "random")
                player = Player::Random;
            else if (name == "advisor")
                player = Player::Advisor;
            else
                return Usage();
        } else if (std::strcmp(argv[i], "--rounds") == 0 && more) {
            rounds = std::max(0, std::atoi(argv[++i]));
        } else {
            return Usage();
        }
    }

    TSilentOutside outside;
    const TGameTraits& row = RulesCatalogue().at(static_cast<std::size_t>(gameIndex));
    if (row.MakeRules == nullptr)
        return Usage();
    const std::unique_ptr<TGame> game = row.MakeRules(outside);
    auto* squares = dynamic_cast<TPokerSquaresGame*>(game.get());
    const bool noAdvisor = player == Player::Advisor && row.MakeAdvisor == nullptr;
    if (noAdvisor || (player == Player::Lines && squares == nullptr)) {
        std::fprintf(stderr, "advisor_bench: %s has no advisor yet; use greedy or random\n",
                     row.Name.c_str());
        return 2;
    }
    // Every game but Poker Squares (whose search takes --ms-per-move and
    // --rounds) is asked as its window asks: on a scratch copy of what the
    // player knows.
    const std::unique_ptr<TMoveAdvisor> advisor =
        player == Player::Advisor && squares == nullptr ? row.MakeAdvisor() : nullptr;
    if (advisor && (msGiven || rounds > 0))
        advisor->Limit(ms, rounds);
    const std::atomic<bool> neverCancelled{false};
    game->ScoreSystem = system;
    std::vector<double> scores;
    std::vector<double> moveMs;
    std::vector<double> wallMs;
    for (int deal = first; deal <= last; ++deal) {
        const std::size_t firstMove = moveMs.size();
        game->StartNewHand(deal);
        std::mt19937 random(static_cast<std::uint32_t>(deal));
        for (int made = 0;; ++made) {
            const std::vector<TMove> moves = game->LegalMoves();
            if (moves.empty())
                break;
            if (player == Player::Random && !game->HandEndsByItself() &&
                made >= RandomMovesWithoutEnd)
                break;
            // A player that never ends a hand would hold the bench for ever.
            if (made >= MovesAtMost) {
                std::fprintf(stderr, "advisor_bench: deal %d left after %d moves\n", deal, made);
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            TMove move;
            if (advisor) {
                const std::optional<TMoveAdvice> advice =
                    AskAdvisor(*advisor, row.MakeRules, RequestFor(*game), neverCancelled);
                // No advice: nothing left worth doing; the player deals again.
                if (!advice)
                    break;
                // The hint shows a plan at once (the holds and the draw):
                // the player makes all of it, the last move below.
                const std::vector<TMove> plan =
                    advice->Plan.empty() ? std::vector<TMove>{advice->Move} : advice->Plan;
                for (std::size_t m = 0; m + 1 < plan.size(); ++m)
                    if (!game->MakeMove(plan[m])) {
                        std::fprintf(stderr, "advisor_bench: deal %d: %s was refused\n", deal,
                                     MoveText(plan[m]).c_str());
                        return 1;
                    }
                move = plan.back();
            } else if (player == Player::Advisor) {
                TAdviceLimits limits;
                limits.Milliseconds = ms;
                limits.Rounds = rounds;
                limits.Seed = static_cast<std::uint64_t>(deal) * 100 + game->MoveCount;
                const TAdvice advice = AdviseMove(SquaresPositionOf(*squares), system, limits);
                move = TMove::PlaceCard(advice.Cells.front().Cell);
            } else if (player == Player::Lines) {
                move = TMove::PlaceCard(PlayOutChoice(SquaresPositionOf(*squares), system));
            } else if (player == Player::Greedy) {
                const std::optional<TMove> best = GreedyMove(*game, moves);
                if (!best)
                    break;
                move = *best;
            } else {
                move = moves[random() % moves.size()];
            }
            moveMs.push_back(ThreadCpuMilliseconds() - cpuStart);
            wallMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            if (!game->MakeMove(move)) {
                std::fprintf(stderr, "advisor_bench: deal %d: %s was refused\n", deal,
                             MoveText(move).c_str());
                return 1;
            }
        }
        scores.push_back(game->TotalScore);
        // The processor time of each move, so that runs over parts of a range
        // can be combined (tools/advisor_combine.py).
        std::printf("deal %d score %d", deal, game->TotalScore);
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
    double squaresSum = 0.0;
    for (double s : scores)
        squaresSum += (s - mean) * (s - mean);
    const double sd = scores.size() > 1 ? std::sqrt(squaresSum / (n - 1)) : 0.0;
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
