// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the Poker Squares window, headless or on a display:
//   - from a click on a cell to the window repainted (the cell, the deck and
//     the score sheet), median and 95th percentile over whole games;
//   - from opening the window to its first picture on screen.
// Run: build/bench/gamewindow_bench [games]   (QT_QPA_PLATFORM=offscreen by default)
#include "shell/catalogue.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "bench/windowtiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    PlaceWindow("Poker Squares", 700, 560);

    // Opening: construction, showing, the deal and the first picture.
    std::vector<double> openings;
    for (int i = 0; i < 10; ++i) {
        TPaintWatch watch;
        QElapsedTimer clock;
        clock.start();
        TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
        form.DeckPileView()->installEventFilter(&watch); // the last view painted
        form.show();
        WaitForPaint(watch);
        openings.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        form.close();
    }

    // Clicks: each cell of each game, until the deck, painted last, has repainted.
    std::vector<double> clicks;
    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int cell = 0; cell < GridPlaces; ++cell) {
            TCardPileView* view = form.CardPileView[static_cast<std::size_t>(cell)];
            const double ms = ClickUntilPainted(&form, view, {20, 20}, form.DeckPileView());
            if (ms >= 0)
                clicks.push_back(ms);
        }
    }
    form.close();

    std::printf("open to first picture: first %.2f ms, median %.2f ms (%zu openings)\n",
                openings.front(), Quantile(openings, 50), openings.size());
    Report("click to repainted:", clicks);
    return 0;
}
