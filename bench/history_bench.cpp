// SPDX-License-Identifier: GPL-3.0-or-later
// The history of hands with 100,000 hands in it: reading every hand back
// (the history window's opening), adding a hand (what a game window does
// on its own thread when a hand is recorded) and the first add of a run of
// the program (which opens the file).
#include "store/history/handhistory.h"
#include "tests/logic/historyfill.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Hands = 100'000;

// A folder holding a history of Hands hands, made once for all benchmarks.
const fs::path& FilledHistory() {
    static const fs::path file = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("tressalo-history-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        FillHistory(folder / "Tressalo.history.sqlite", Hands);
        return folder / "Tressalo.history.sqlite";
    }();
    return file;
}

void BM_ReadAll(benchmark::State& state) {
    THandHistory history(FilledHistory());
    std::size_t rows = 0;
    for (auto _ : state)
        rows = history.ReadAll().Rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond);

// Also the slowest adds: now and then an add folds the log into the file
// (SQLite's checkpoint, every 1000 pages of log).
void BM_AddHand(benchmark::State& state) {
    THandHistory history(FilledHistory());
    history.Add(FilledHand(1)); // the file is open
    int i = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(history.Add(FilledHand(++i)));
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = times.back();
}
BENCHMARK(BM_AddHand)->Unit(benchmark::kMicrosecond);

// The first hand a run of the program records opens the file; closing it
// (the program's end, which folds the log into the file) is not timed.
void BM_FirstAddOfARun(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto history = std::make_unique<THandHistory>(FilledHistory());
        benchmark::DoNotOptimize(history->Add(FilledHand(++i)));
        state.PauseTiming();
        history.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstAddOfARun)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(FilledHistory().parent_path());
    return 0;
}
