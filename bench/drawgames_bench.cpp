// Timed harness of the draw game windows, headless or on a display: from a
// click on the most expensive move to the window repainted, median and 95th
// percentile.  Poker Holdem: Cash In (the hand scored, five new cards, the
// fanned stock of up to 99 cards and the sheet repainted).  Poker Yacht: a
// category scored (a new turn deck, five new cards, the score card and its
// hints).
// Run: build/bench/drawgames_bench [games]   (QT_QPA_PLATFORM=offscreen by default)
#include "gamedata.h"
#include "pokerholdemform.h"
#include "pokeryachtform.h"

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile95(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
}

// Clicks the widget and waits (at most a second) until `last` has painted;
// returns the milliseconds taken, or a negative number if it never painted.
double ClickToPaint(QWidget* form, QWidget* target, QWidget* last) {
    PaintWatch watch;
    last->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(form, target->rect().center()));
    while (!watch.painted && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    last->removeEventFilter(&watch);
    return watch.painted ? ms : -1;
}

void Report(const char* what, const std::vector<double>& times) {
    std::printf("%s: median %.3f ms, 95th percentile %.3f ms (%zu clicks)\n", what, Median(times),
                Percentile95(times), times.size());
}

void PlaceWindow(const char* section, int width, int height) {
    WriteIniInteger(section, "State", 0);
    WriteIniInteger(section, "Width", width);
    WriteIniInteger(section, "Height", height);
}

void BenchHoldem(int games) {
    PlaceWindow("Poker Holdem", 720, 440);
    TPokerHoldemForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::vector<double> cashIns;
    for (int game = 0; game < games; ++game) {
        form.StartNewHand(1000 + game);
        QCoreApplication::processEvents();
        for (int hand = 0; hand < 10; ++hand) {
            const double ms = ClickToPaint(&form, form.btnCashIn, form.DeckPileView);
            if (ms >= 0)
                cashIns.push_back(ms);
        }
    }
    form.close();
    Report("Poker Holdem, Cash In to repainted", cashIns);
}

void BenchYacht(int games) {
    PlaceWindow("Poker Yacht", 610, 480);
    TPokerYachtForm form;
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
    Report("Poker Yacht, category scored to repainted", turns);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir folder;
    InitGameData((folder.path() + "/Tressalo.INI").toStdString());
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Options", "BackgroundType", 1);
    BenchHoldem(games);
    BenchYacht(games);
    CloseGameData();
    return 0;
}
