// SPDX-License-Identifier: GPL-3.0-or-later
// Reads of a 100 KB store: unchanged since the last read (one stat), and
// changed (read and parsed again); and a write (read, lock, replace, flush).
#include "store/gamedata.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A store of about 100 KB: the usual sections, then many a player would never
// have, with the options at the end so every lookup walks the whole file.
class BigStore {
public:
    BigStore() {
        folder_ =
            fs::temp_directory_path() / ("tressalo-store-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        file_ = folder_ / "Tressalo.INI";
        std::ofstream out(file_, std::ios::binary);
        out << "[Main]\nInit=1\n";
        for (int section = 0; out.tellp() < 100 * 1024; ++section) {
            out << "\n[Section " << section << "]\n";
            for (int key = 0; key < 20; ++key)
                out << "Key" << key << "=" << section * 1000 + key << "\n";
        }
        out << "\n[Options]\nCardSize=1\nBGColor=6729762\n";
        out.close();
        InitGameData(file_);
    }
    ~BigStore() {
        CloseGameData();
        fs::remove_all(folder_);
    }
    const fs::path& File() const { return file_; }

private:
    fs::path folder_;
    fs::path file_;
};

void BM_ReadUnchanged(benchmark::State& state) {
    const BigStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadIniInteger("Options", "CardSize", 1));
    state.counters["bytes"] = static_cast<double>(fs::file_size(store.File()));
}
BENCHMARK(BM_ReadUnchanged)->Unit(benchmark::kMicrosecond);

void BM_ReadChanged(benchmark::State& state) {
    const BigStore store;
    long nanoseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another program touched the file: a new modification time.
        nanoseconds = (nanoseconds + 1) % 1000000000;
        const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, nanoseconds}};
        ::utimensat(AT_FDCWD, store.File().c_str(), times, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadIniInteger("Options", "CardSize", 1));
    }
}
BENCHMARK(BM_ReadChanged)->Unit(benchmark::kMicrosecond);

void BM_Write(benchmark::State& state) {
    const BigStore store;
    int value = 0;
    for (auto _ : state)
        WriteIniInteger("Options", "CardSize", value++ & 1);
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
