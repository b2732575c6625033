// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the draw game windows, headless or on a display: from a
// click on the most expensive move to the window repainted, median and 95th
// percentile.  Poker Holdem: Cash In (the hand scored, five new cards, the
// fanned stock of up to 99 cards and the sheet repainted).  Poker Yacht: a
// category scored (a new turn deck, five new cards, the score card and its
// hints).
// Run: build/bench/drawgames_bench [games]   (QT_QPA_PLATFORM=offscreen by default)
#include "shell/catalogue.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "bench/windowtiming.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// Clicks the middle of `target` and waits until `last` has painted.
double ClickToPaint(QWidget* form, QWidget* target, QWidget* last) {
    return ClickUntilPainted(form, target, target->rect().center(), last);
}

void BenchHoldem(int games) {
    PlaceWindow("Poker Holdem", 720, 440);
    TPokerHoldemForm form(CatalogueRowOf<TPokerHoldemForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::vector<double> cashIns;
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int hand = 0; hand < 10; ++hand) {
            const double ms = ClickToPaint(&form, form.btnCashIn, form.DeckPileView());
            if (ms >= 0)
                cashIns.push_back(ms);
        }
    }
    form.close();
    Report("Poker Holdem, Cash In to repainted:", cashIns);
}

void BenchYacht(int games) {
    PlaceWindow("Poker Yacht", 610, 480);
    TPokerYachtForm form(CatalogueRowOf<TPokerYachtForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::vector<double> turns;
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int index = 0; index < CategoryCount; ++index) {
            const double ms = ClickToPaint(&form, form.lblScore[static_cast<std::size_t>(index)],
                                           form.CardPileView[4]);
            if (ms >= 0)
                turns.push_back(ms);
        }
    }
    form.close();
    Report("Poker Yacht, category scored to repainted:", turns);
}

} // namespace

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    BenchHoldem(games);
    BenchYacht(games);
    return 0;
}
