// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the Poker Columns window, headless or on a display: from a
// click to the window repainted, for the game's most expensive move (cashing
// in the bottom row of a full grid: five cards leave, twenty fall, every cell,
// the score sheet and the ten cash-in choices change) and for a placement
// (a press on the top row: the card falls to the bottom of its column).
// Run: build/bench/columns_bench [games]   (QT_QPA_PLATFORM=offscreen by default)
#include "shell/catalogue.h"
#include "games/framework/window/cashinpanel.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "bench/windowtiming.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    TYesHost host;
    SetGameHost(&host);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    PlaceWindow("Poker Columns", 700, 560);

    std::vector<double> cashIns;
    std::vector<double> placements;
    TPokerColumnsForm form(CatalogueRowOf<TPokerColumnsForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int i = 0; i < GridPlaces; ++i) {
            TCardPileView* top = form.CardPileView[static_cast<std::size_t>(i % GridSide)];
            // The cell the card falls to repaints with the deck.
            const double ms = ClickUntilPainted(&form, top, {5, 5}, form.DeckPileView());
            if (ms >= 0)
                placements.push_back(ms);
        }
        // Row 5 cashed in: the top row, emptied by the fall, repaints last.
        const double ms =
            ClickUntilPainted(&form, form.CashIn->lblLines[4], {5, 5}, form.CardPileView[0]);
        if (ms >= 0)
            cashIns.push_back(ms);
    }
    form.close();

    Report("cash-in of the bottom row (full grid) to repainted:", cashIns, "cash-ins");
    Report("placement to repainted:", placements);
    SetGameHost(nullptr);
    return 0;
}
