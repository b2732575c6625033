// Timed harness of the Poker Columns window, headless or on a display: from a
// click to the window repainted, for the game's most expensive move (cashing
// in the bottom row of a full grid: five cards leave, twenty fall, every cell,
// the score sheet and the ten cash-in choices change) and for a placement
// (a press on the top row: the card falls to the bottom of its column).
// Run: build/bench/columns_bench [games]   (QT_QPA_PLATFORM=offscreen by default)
#include "cashinpanel.h"
#include "gamedata.h"
#include "gamehost.h"
#include "pokercolumnsform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes that a widget was asked to paint; the paint is over when the event
// processing that delivered it returns.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile95(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
}

qint64 WaitForPaint(PaintWatch& watch, const QElapsedTimer& clock) {
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return clock.nsecsElapsed();
}

// Presses at a widget's point and returns the milliseconds until `painted`
// has repainted.
double Timed(TPokerColumnsForm& form, QWidget* widget, QWidget* painted,
             const QElapsedTimer& clock) {
    PaintWatch watch;
    painted->installEventFilter(&watch);
    const QPoint at = widget->mapTo(&form, QPoint(5, 5));
    const qint64 start = clock.nsecsElapsed();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    const qint64 end = WaitForPaint(watch, clock);
    painted->removeEventFilter(&watch);
    return watch.painted ? static_cast<double>(end - start) / 1e6 : -1;
}

// Leaves each unfinished hand without a question box.
struct TYesHost : TGameHost {
    bool Confirm(QWidget*, const QString&) override { return true; }
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TYesHost host;
    SetGameHost(&host);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    QTemporaryDir folder;
    InitGameData((folder.path() + "/Tressalo.INI").toStdString());
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Options", "BackgroundType", 1);
    WriteIniInteger("Poker Columns", "State", 0);
    WriteIniInteger("Poker Columns", "Width", 700);
    WriteIniInteger("Poker Columns", "Height", 560);

    QElapsedTimer clock;
    clock.start();
    std::vector<double> cashIns;
    std::vector<double> placements;
    TPokerColumnsForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int i = 0; i < GridPlaces; ++i) {
            TCardPileView* top = form.CardPileView[static_cast<std::size_t>(i % GridSide)];
            // The cell the card falls to repaints with the deck.
            const double ms = Timed(form, top, form.DeckPileView, clock);
            if (ms >= 0)
                placements.push_back(ms);
        }
        // Row 5 cashed in: the top row, emptied by the fall, repaints last.
        const double ms = Timed(form, form.CashIn->lblLines[4], form.CardPileView[0], clock);
        if (ms >= 0)
            cashIns.push_back(ms);
    }
    form.close();

    std::printf("cash-in of the bottom row (full grid) to repainted: median %.3f ms, "
                "95th percentile %.3f ms (%zu cash-ins)\n",
                Median(cashIns), Percentile95(cashIns), cashIns.size());
    std::printf("placement to repainted: median %.3f ms, 95th percentile %.3f ms (%zu clicks)\n",
                Median(placements), Percentile95(placements), placements.size());
    CloseGameData();
    SetGameHost(nullptr);
    return 0;
}
