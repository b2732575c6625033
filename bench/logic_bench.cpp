// SPDX-License-Identifier: GPL-3.0-or-later
// Hands classified per second over every five-card hand of one deck (by the
// text evaluator and by the search evaluator), and numbered deals of 52 per
// second.
#include "cards/cardpile.h"
#include "hands/fasteval.h"
#include "hands/pokercalc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

// Classifies each of the 2,598,960 five-card hands (52 choose 5) through the text evaluator, which
// takes the hand as ten characters of two-letter card names.
static void BM_ClassifyAllHands(benchmark::State& state) {
    // The names are looked up once, outside the timed loop, so making TCard objects is not part of
    // the measured time.
    std::array<std::string, 52> names;
    for (int n = 0; n < 52; ++n)
        names[n] = TCard(n).Name;
    // One buffer is reused for every hand: card i fills characters 2i and 2i+1, so cards 0 and 14
    // start the text with "AC2S".
    std::string text(10, '-');
    for (auto _ : state) {
        int sum = 0;
        // Keeping a < b < c < d < e visits each combination exactly once, in lexicographic order.
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            const int cards[5] = {a, b, c, d, e};
                            for (int i = 0; i < 5; ++i) {
                                text[2 * i] = names[cards[i]][0];
                                text[2 * i + 1] = names[cards[i]][1];
                            }
                            // The categories are summed and the sum passed to DoNotOptimize so the
                            // compiler cannot drop the evaluations.
                            sum += EvaluateHand(text).Category;
                        }
        benchmark::DoNotOptimize(sum);
    }
    // Items are hands, so the reported rate is hands classified per second.
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(BM_ClassifyAllHands)->Unit(benchmark::kMillisecond);

// Every hand of one deck in order, five codes added and classified per hand.
static void BM_FastEvaluateAllHands(benchmark::State& state) {
    // The card codes are made once, outside the timed loop.
    std::array<FastCard, 52> codes{};
    for (int n = 0; n < 52; ++n)
        codes[n] = FastCardOf(n);
    for (auto _ : state) {
        int sum = 0;
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int d = c + 1; d < 52; ++d)
                        for (int e = d + 1; e < 52; ++e) {
                            const HandResult hand =
                                FastEvaluate(codes[a], codes[b], codes[c], codes[d], codes[e]);
                            // Total is added along with Category so that both result fields are
                            // used.
                            sum += hand.Category + hand.Total;
                        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(BM_FastEvaluateAllHands)->Unit(benchmark::kMillisecond);

// Hands in random order from a table of a million, with empty places among
// them: no help from the order of enumeration.
static void BM_FastEvaluateRandomHands(benchmark::State& state) {
    // 1 << 20 is 1,048,576 hands.
    constexpr std::size_t Hands = 1 << 20;
    // The fixed seed gives the same table, and so the same work, on every run.
    std::mt19937 random(20);
    std::vector<std::array<FastCard, 5>> hands(Hands);
    std::array<int, 52> deck{};
    for (int n = 0; n < 52; ++n)
        deck[n] = n;
    for (auto& hand : hands) {
        // Taking the first five cards of a freshly shuffled deck gives five different cards per
        // hand.
        std::shuffle(deck.begin(), deck.end(), random);
        // Each place is replaced by FastEmpty on its own when random() % 8 is 0, so about one
        // place in eight is empty.
        for (std::size_t i = 0; i < 5; ++i)
            hand[i] = random() % 8 == 0 ? FastEmpty : FastCardOf(deck[i]);
    }
    for (auto _ : state) {
        int sum = 0;
        for (const auto& h : hands) {
            const HandResult hand = FastEvaluate(h[0], h[1], h[2], h[3], h[4]);
            sum += hand.Category + hand.Total;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Hands));
}
BENCHMARK(BM_FastEvaluateRandomHands)->Unit(benchmark::kMillisecond);

// Each iteration deals one numbered 52-card pile; the deal numbers cycle through 0 to 32766.
static void BM_NumberedDeal(benchmark::State& state) {
    TCardPile pile;
    int hand = 0;
    for (auto _ : state) {
        pile.CreateAndShufflePile(hand++ % 32767, 52);
        // Passing the card storage to DoNotOptimize keeps the deal from being optimised away, and
        // the pile is emptied before the next deal.
        benchmark::DoNotOptimize(pile.Cards.data());
        pile.Empty(true);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberedDeal);

BENCHMARK_MAIN();
