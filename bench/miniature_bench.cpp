// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher draws a game's picture from the card images the first time the
// game is selected: the time of each first drawing in the launcher's order
// (cold: the card pictures are read as they are first needed), then each
// drawing again (warm).
// Run headless: QT_QPA_PLATFORM=offscreen build/bench/miniature_bench
#include "cards/views/cardimages.h"
#include "shell/catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

void DrawGamePicture(benchmark::State& state) {
    const TGameInfo& game = GameInfo(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(game.DrawMiniature());
    state.SetLabel(game.Name());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TCardImages::Install();
    for (int game = 0; game < GameCount(); ++game) {
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpu = std::clock();
        const QImage picture = GameInfo(game).DrawMiniature();
        std::printf("first drawing of %-18s %6.2f ms (%.2f ms processor time), %dx%d\n",
                    GameInfo(game).Name().c_str(), static_cast<double>(clock.nsecsElapsed()) / 1e6,
                    1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC,
                    picture.width(), picture.height());
    }
    auto* bench = benchmark::RegisterBenchmark("DrawGamePicture", DrawGamePicture);
    for (int game = 0; game < GameCount(); ++game)
        bench->Arg(game);
    bench->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
