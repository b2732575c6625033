// SPDX-License-Identifier: GPL-3.0-or-later
// Timed harness of the history window over 100,000 hands, headless or on a
// display: from asking for the window (made on first use, then kept) to its
// first picture, the hands read from the file, sorted newest first, the
// chart drawn and the table's rows painted.  Every hand, then one game's.
// Run: build/bench/historywindow_bench   (QT_QPA_PLATFORM=offscreen by default)
#include "bench/windowtiming.h"
#include "shell/historychart.h"
#include "shell/historywindow.h"
#include "shell/sharedforms.h"
#include "store/gamedata.h"
#include "store/history/history.h"
#include "tests/logic/historyfill.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>
#include <vector>

namespace {

constexpr int Hands = 100'000;

// Opens the window on `game` (-1: every game) and waits for the chart and
// the table to be painted; the milliseconds taken.
double OpenUntilPainted(int game) {
    QElapsedTimer clock;
    clock.start();
    THistoryWindow* window = SharedHistoryWindow();
    TPaintWatch chart, table;
    window->chtTotals->installEventFilter(&chart);
    window->tblHands->viewport()->installEventFilter(&table);
    window->Load(game);
    window->show();
    WaitForPaint(chart);
    WaitForPaint(table);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window->hide();
    return chart.Painted && table.Painted ? ms : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    TWindowBench bench;
    QApplication app(argc, argv);
    bench.OpenStore();
    FillHistory(HistoryPathBeside(GameDataPath()), Hands);
    TSharedForms forms;

    const double first = OpenUntilPainted(-1);
    std::vector<double> everyGame, oneGame;
    for (int i = 0; i < 8; ++i) {
        everyGame.push_back(OpenUntilPainted(-1));
        oneGame.push_back(OpenUntilPainted(0));
    }
    std::printf("history window, %d hands: first opening %.1f ms\n", Hands, first);
    Report("  every game:", everyGame, "openings");
    Report("  Poker Squares with its chart:", oneGame, "openings");
    CloseHandHistory();
    return 0;
}
