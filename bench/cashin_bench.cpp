// Timed harness of the cash-in game windows, headless or on a display: from
// a click to the window repainted, median and 95th percentile, for each kind
// of move (a placement, a cash-in by its label).
// Run: build/bench/cashin_bench [hands]   (QT_QPA_PLATFORM=offscreen by default)
#include "cashinpanel.h"
#include "gamedata.h"
#include "pokereliminationform.h"
#include "pokerpuzzleform.h"
#include "scoresheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes that a widget was asked to paint.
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

double Percentile(std::vector<double> v, int percent) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * static_cast<std::size_t>(percent) / 100];
}

// Clicks the widget and runs the event loop until `last` has painted;
// returns the milliseconds taken, or -1 when nothing was painted.
double ClickUntilPainted(QWidget* form, QWidget* widget, QPoint local, QWidget* last) {
    PaintWatch watch;
    last->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form, local));
    while (!watch.painted && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    last->removeEventFilter(&watch);
    return watch.painted ? ms : -1;
}

void Report(const char* what, const std::vector<double>& times) {
    std::printf("%-36s median %.3f ms, 95th percentile %.3f ms (%zu clicks)\n", what,
                Percentile(times, 50), Percentile(times, 95), times.size());
}

void BenchElimination(int hands) {
    WriteIniInteger("Poker Elimination", "State", 0);
    WriteIniInteger("Poker Elimination", "Width", 700);
    WriteIniInteger("Poker Elimination", "Height", 560);
    TPokerEliminationForm form;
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
            const double ms = ClickUntilPainted(&form, view, {20, 20}, form.DeckPileView);
            if (ms >= 0)
                placements.push_back(ms);
        }
    }
    Report("Poker Elimination, placement:", placements);
    Report("Poker Elimination, cash-in by label:", cashIns);
    form.Elimination().Close();
    form.close();
}

void BenchPuzzle(int hands) {
    WriteIniInteger("Poker Puzzle", "State", 0);
    WriteIniInteger("Poker Puzzle", "Width", 700);
    WriteIniInteger("Poker Puzzle", "Height", 560);
    TPokerPuzzleForm form;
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
    Report("Poker Puzzle, slide:", slides);
    Report("Poker Puzzle, cash-in by label:", cashIns);
    form.Puzzle().Close();
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    QTemporaryDir folder;
    InitGameData((folder.path() + "/Tressalo.INI").toStdString());
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Options", "BackgroundType", 1);
    BenchElimination(hands);
    BenchPuzzle(hands);
    CloseGameData();
    return 0;
}
