// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/shuffle/shufflepar.h"

#include "hands/fasteval.h"
#include "hands/scoring.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// A small generator of our own, so that the same seed gives the same search
// with any standard library.
class TSplitMix {
public:
    explicit TSplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound).
    int Below(int bound) {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

// Points of a line from its code sum under one system.
class TLinePricer {
public:
    explicit TLinePricer(int scoreSystem) : byTotal_(scoreSystem == WildScoring) {
        for (int category = 0; category < HandCategoryCount; ++category)
            points_[static_cast<std::size_t>(category)] = HandScore(category, 1, scoreSystem);
    }
    int operator()(FastCard sum) const {
        const HandResult hand = FastEvaluateSum(sum);
        const int points = points_[static_cast<std::size_t>(hand.Category)];
        return byTotal_ ? points * hand.Total : points;
    }

private:
    std::array<int, HandCategoryCount> points_{};
    bool byTotal_;
};

int RowOf(int place) {
    return place / GridSide;
}
int ColumnOf(int place) {
    return place % GridSide;
}

// The grid being searched: card codes by place, the sums of the ten lines
// (rows 0-4, then columns 0-4) and their points.
class TAnnealGrid {
public:
    TAnnealGrid(const TShuffleGrid& cards, const TLinePricer& price)
        : cards_(cards), price_(price) {
        for (int place = 0; place < GridPlaces; ++place)
            codes_[static_cast<std::size_t>(place)] =
                FastCardOf(cards[static_cast<std::size_t>(place)]);
        Recount();
    }

    const TShuffleGrid& Cards() const { return cards_; }
    int Total() const { return total_; }

    // The change in total that swapping the cards of places a and b makes.
    int SwapChange(int a, int b) {
        const FastCard moved =
            codes_[static_cast<std::size_t>(b)] - codes_[static_cast<std::size_t>(a)];
        int change = 0;
        pendingCount_ = 0;
        Consider(RowOf(a), RowOf(b), moved, change);
        Consider(GridSide + ColumnOf(a), GridSide + ColumnOf(b), moved, change);
        return change;
    }
    // Makes the swap SwapChange last priced.
    void Commit(int a, int b, int change) {
        std::swap(codes_[static_cast<std::size_t>(a)], codes_[static_cast<std::size_t>(b)]);
        std::swap(cards_[static_cast<std::size_t>(a)], cards_[static_cast<std::size_t>(b)]);
        for (int i = 0; i < pendingCount_; ++i) {
            const TPending& line = pending_[static_cast<std::size_t>(i)];
            sums_[static_cast<std::size_t>(line.Line)] = line.Sum;
            points_[static_cast<std::size_t>(line.Line)] = line.Points;
        }
        total_ += change;
    }
    void SetCards(const TShuffleGrid& cards) {
        for (int place = 0; place < GridPlaces; ++place)
            codes_[static_cast<std::size_t>(place)] =
                FastCardOf(cards[static_cast<std::size_t>(place)]);
        cards_ = cards;
        Recount();
    }

private:
    struct TPending {
        int Line;
        FastCard Sum;
        int Points;
    };

    // Lines la and lb (both rows or both columns) after the card of la's
    // place gives way to the other: unchanged when they are one line.
    void Consider(int la, int lb, FastCard moved, int& change) {
        if (la == lb)
            return;
        const FastCard sumA = sums_[static_cast<std::size_t>(la)] + moved;
        const FastCard sumB = sums_[static_cast<std::size_t>(lb)] - moved;
        const int pointsA = price_(sumA);
        const int pointsB = price_(sumB);
        change += pointsA - points_[static_cast<std::size_t>(la)] + pointsB -
                  points_[static_cast<std::size_t>(lb)];
        pending_[static_cast<std::size_t>(pendingCount_++)] = {la, sumA, pointsA};
        pending_[static_cast<std::size_t>(pendingCount_++)] = {lb, sumB, pointsB};
    }

    void Recount() {
        sums_.fill(0);
        for (int place = 0; place < GridPlaces; ++place) {
            const FastCard code = codes_[static_cast<std::size_t>(place)];
            sums_[static_cast<std::size_t>(RowOf(place))] += code;
            sums_[static_cast<std::size_t>(GridSide + ColumnOf(place))] += code;
        }
        total_ = 0;
        for (int line = 0; line < LineCount; ++line) {
            points_[static_cast<std::size_t>(line)] = price_(sums_[static_cast<std::size_t>(line)]);
            total_ += points_[static_cast<std::size_t>(line)];
        }
    }

    TShuffleGrid cards_;
    const TLinePricer& price_;
    std::array<FastCard, GridPlaces> codes_{};
    std::array<FastCard, LineCount> sums_{};
    std::array<int, LineCount> points_{};
    std::array<TPending, 4> pending_{};
    int pendingCount_ = 0;
    int total_ = 0;
};

std::uint64_t SeedOf(const TShuffleGrid& sorted, int scoreSystem) {
    std::uint64_t seed = 0x5EED0000ull + static_cast<std::uint64_t>(scoreSystem);
    for (int card : sorted)
        seed = seed * 1'000'003ull + static_cast<std::uint64_t>(card);
    return seed;
}

void RandomSwapPair(TSplitMix& random, int& a, int& b) {
    a = random.Below(GridPlaces);
    b = random.Below(GridPlaces - 1);
    if (b >= a)
        ++b;
}

// The mean size of the changes random swaps make: the unit of temperature,
// whatever the system pays.
double SwapChangeScale(TAnnealGrid& grid, TSplitMix& random) {
    double sum = 0;
    int counted = 0;
    for (int i = 0; i < 2000; ++i) {
        int a = 0;
        int b = 0;
        RandomSwapPair(random, a, b);
        const int change = grid.SwapChange(a, b);
        if (change != 0) {
            sum += std::abs(change);
            ++counted;
        }
    }
    return counted > 0 ? sum / counted : 1.0;
}

// Swaps that raise the total, the best of all pairs each time, until none
// does: the run ends on a grid no single swap improves.
void ClimbToTop(TAnnealGrid& grid) {
    for (;;) {
        int bestChange = 0;
        int bestA = -1;
        int bestB = -1;
        for (int a = 0; a < GridPlaces; ++a)
            for (int b = a + 1; b < GridPlaces; ++b) {
                const int change = grid.SwapChange(a, b);
                if (change > bestChange) {
                    bestChange = change;
                    bestA = a;
                    bestB = b;
                }
            }
        if (bestA < 0)
            return;
        grid.SwapChange(bestA, bestB);
        grid.Commit(bestA, bestB, bestChange);
    }
}

} // namespace

int ShuffleGridTotal(const TShuffleGrid& grid, int scoreSystem) {
    const TLinePricer price(scoreSystem);
    return TAnnealGrid(grid, price).Total();
}

std::optional<TShufflePar> FindShufflePar(const TShuffleGrid& cards, int scoreSystem,
                                          const std::atomic<bool>* cancel,
                                          const TShuffleParLimits& limits) {
    auto cancelled = [cancel] {
        return cancel != nullptr && cancel->load(std::memory_order_relaxed);
    };
    if (cancelled())
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(limits.Milliseconds);
    auto outOfTime = [&] { return limits.Milliseconds > 0 && Clock::now() >= deadline; };
    TShuffleGrid sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    TSplitMix random(SeedOf(sorted, scoreSystem));
    const TLinePricer price(scoreSystem);
    TAnnealGrid grid(sorted, price);
    const double scale = SwapChangeScale(grid, random);
    const double hot = limits.HotFactor * scale;
    const double cold = limits.ColdFactor * scale;

    TShufflePar best{grid.Total(), grid.Cards()};
    // The temperature falls geometrically, one step per block of swaps.
    constexpr int Block = 1024;
    const std::int64_t blocks = std::max<std::int64_t>(1, limits.Steps / Block);
    const double cooling = std::pow(cold / hot, 1.0 / static_cast<double>(blocks));
    bool whole = true;
    for (int run = 0; run < limits.Runs && whole; ++run) {
        TShuffleGrid start = sorted;
        for (int i = GridPlaces - 1; i > 0; --i)
            std::swap(start[static_cast<std::size_t>(i)],
                      start[static_cast<std::size_t>(random.Below(i + 1))]);
        grid.SetCards(start);
        double temperature = hot;
        for (std::int64_t block = 0; block < blocks; ++block) {
            if (cancelled())
                return std::nullopt;
            // Out of time: this run ends where it is, climbed to its top.
            if (outOfTime()) {
                whole = false;
                break;
            }
            const double invTemperature = 1.0 / temperature;
            // Changes below this are taken with a chance under e^-30: never.
            const double hopeless = -30.0 * temperature;
            for (int step = 0; step < Block; ++step) {
                int a = 0;
                int b = 0;
                RandomSwapPair(random, a, b);
                const int change = grid.SwapChange(a, b);
                if (change >= 0 ||
                    (change > hopeless && random.Unit() < std::exp(change * invTemperature))) {
                    grid.Commit(a, b, change);
                    if (grid.Total() > best.Total)
                        best = {grid.Total(), grid.Cards()};
                }
            }
            temperature *= cooling;
        }
        ClimbToTop(grid);
        if (grid.Total() > best.Total)
            best = {grid.Total(), grid.Cards()};
    }
    best.Whole = whole;
    return best;
}
