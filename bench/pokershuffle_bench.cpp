// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the Poker Shuffle window, headless or on a display: from
// the release that ends a swap (the game's most expensive move: two places,
// all ten lines classified and priced again, the score sheet relabelled and
// a snapshot pushed) to the window repainted; median and 95th percentile.
// Run: build/bench/pokershuffle_bench [swaps]   (QT_QPA_PLATFORM=offscreen by default)
#include "shell/catalogue.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "bench/windowtiming.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    const int swaps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    PlaceWindow("Poker Shuffle", 700, 560);

    TYesHost host;
    SetGameHost(&host);
    std::vector<double> times;
    int counted = 0;
    {
        TPokerShuffleForm form(CatalogueRowOf<TPokerShuffleForm>().Traits);
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.StartNewHand(1000);
        QCoreApplication::processEvents();
        QWindow* window = form.windowHandle();
        auto at = [&](int place, QPoint local) {
            return form.CardPileView[static_cast<std::size_t>(place)]->mapTo(&form, local);
        };
        std::mt19937 random(5);
        for (int i = 0; i < swaps; ++i) {
            const int from = static_cast<int>(random() % GridPlaces);
            const int to = (from + 1 + static_cast<int>(random() % (GridPlaces - 1))) % GridPlaces;
            QTest::mousePress(window, Qt::LeftButton, {}, at(from, {20, 20}));
            QTest::mouseMove(window, at(from, {28, 28}));
            QTest::mouseMove(window, at(to, {20, 20}));
            QCoreApplication::processEvents();
            // The source place shows the card it received.
            const double ms =
                MillisecondsUntilPainted(form.CardPileView[static_cast<std::size_t>(from)], [&] {
                    QTest::mouseRelease(window, Qt::LeftButton, {}, at(to, {20, 20}));
                });
            if (ms >= 0)
                times.push_back(ms);
        }
        counted = form.Shuffle().MoveCount;
        form.close();
    }
    SetGameHost(nullptr);

    std::printf("swap release to repainted: median %.3f ms, 95th percentile %.3f ms "
                "(%zu swaps timed, %d counted)\n",
                Quantile(times, 50), Quantile(times, 95), times.size(), counted);
    return 0;
}
