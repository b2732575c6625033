// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the cash-in game windows, headless or on a display: from
// a click to the window repainted, median and 95th percentile, for each kind
// of move (a placement, a cash-in by its label).
// Run: build/bench/cashin_bench [hands]   (QT_QPA_PLATFORM=offscreen by default)
#include "shell/catalogue.h"
#include "games/framework/window/cashinpanel.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "games/framework/window/scoresheet.h"
#include "bench/windowtiming.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

void BenchElimination(int hands) {
    PlaceWindow("Poker Elimination", 700, 560);
    TPokerEliminationForm form(CatalogueRowOf<TPokerEliminationForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::vector<double> placements, cashIns;
    for (int hand = 0; hand < hands; ++hand) {
        // The unfinished hand is put away first, so no question stops the run.
        form.Elimination().Close();
        form.StartNewHand(1000 + hand);
        QCoreApplication::processEvents();
        // Fill the places in order; a full grid cashes in its last column.
        while (form.Elimination().Deck().GetCardCount() > 0) {
            int open = -1;
            for (int p = GridPlaces - 1; p >= 0; --p)
                if (form.CardPileView[static_cast<std::size_t>(p)]->Pile.GetCardCount() == 0)
                    open = p;
            if (open < 0) {
                const double ms = ClickUntilPainted(&form, form.CashIn->lblLines[9], {5, 5},
                                                    form.Panel4->lblTotalScore);
                if (ms >= 0)
                    cashIns.push_back(ms);
                continue;
            }
            TCardPileView* view = form.CardPileView[static_cast<std::size_t>(open)];
            const double ms = ClickUntilPainted(&form, view, {20, 20}, form.DeckPileView());
            if (ms >= 0)
                placements.push_back(ms);
        }
    }
    Report("Poker Elimination, placement:       ", placements);
    Report("Poker Elimination, cash-in by label:", cashIns);
    form.Elimination().Close();
    form.close();
}

void BenchPuzzle(int hands) {
    PlaceWindow("Poker Puzzle", 700, 560);
    TPokerPuzzleForm form(CatalogueRowOf<TPokerPuzzleForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::vector<double> slides, cashIns;
    for (int hand = 0; hand < hands; ++hand) {
        form.Puzzle().Close();
        form.StartNewHand(1000 + hand);
        QCoreApplication::processEvents();
        // Round the centre and back a few times, then cash in what is complete.
        for (int round = 0; round < 4; ++round)
            for (int p : {7, 8, 13, 12}) {
                // The clicked place shows the hole afterwards.
                TCardPileView* view = form.CardPileView[static_cast<std::size_t>(p)];
                const double ms = ClickUntilPainted(&form, view, {20, 20}, view);
                if (ms >= 0)
                    slides.push_back(ms);
            }
        for (int line = 0; line < LineCount; ++line)
            if (form.Puzzle().Choices()[static_cast<std::size_t>(line)].Complete) {
                const double ms =
                    ClickUntilPainted(&form, form.CashIn->lblLines[static_cast<std::size_t>(line)],
                                      {5, 5}, form.Panel4->lblTotalScore);
                if (ms >= 0)
                    cashIns.push_back(ms);
            }
    }
    Report("Poker Puzzle, slide:                ", slides);
    Report("Poker Puzzle, cash-in by label:     ", cashIns);
    form.Puzzle().Close();
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    BenchElimination(hands);
    BenchPuzzle(hands);
    return 0;
}
