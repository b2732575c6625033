// Timed harness of the Poker Shuffle window, headless or on a display: from
// the release that ends a swap (the game's most expensive move: two places,
// all ten lines classified and priced again, the score sheet relabelled and
// a snapshot pushed) to the window repainted; median and 95th percentile.
// Run: build/bench/pokershuffle_bench [swaps]   (QT_QPA_PLATFORM=offscreen by default)
#include "gamedata.h"
#include "gamehost.h"
#include "pokershuffleform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Notes that a widget was asked to paint; the window's paint is over when
// the event processing that delivered it returns.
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

double Quantile(std::vector<double> v, int percent) {
    std::sort(v.begin(), v.end());
    return v[v.size() * static_cast<std::size_t>(percent) / 100];
}

// Answers Yes to the question before the hand is left.
struct TYesHost : TGameHost {
    bool Confirm(QWidget*, const QString&) override { return true; }
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int swaps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    QTemporaryDir folder;
    InitGameData((folder.path() + "/Tressalo.INI").toStdString());
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Options", "BackgroundType", 1);
    WriteIniInteger("Poker Shuffle", "State", 0);
    WriteIniInteger("Poker Shuffle", "Width", 700);
    WriteIniInteger("Poker Shuffle", "Height", 560);

    TYesHost host;
    SetGameHost(&host);
    std::vector<double> times;
    int counted = 0;
    {
        TPokerShuffleForm form;
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.StartNewHand(1000);
        QCoreApplication::processEvents();
        QWindow* window = form.windowHandle();
        auto at = [&](int place, QPoint local) {
            return form.CardPileView[static_cast<std::size_t>(place)]->mapTo(&form, local);
        };

        QElapsedTimer clock;
        clock.start();
        std::mt19937 random(5);
        for (int i = 0; i < swaps; ++i) {
            const int from = static_cast<int>(random() % GridPlaces);
            const int to = (from + 1 + static_cast<int>(random() % (GridPlaces - 1))) % GridPlaces;
            QTest::mousePress(window, Qt::LeftButton, {}, at(from, {20, 20}));
            QTest::mouseMove(window, at(from, {28, 28}));
            QTest::mouseMove(window, at(to, {20, 20}));
            QCoreApplication::processEvents();
            PaintWatch watch;
            TCardPileView* source = form.CardPileView[static_cast<std::size_t>(from)];
            source->installEventFilter(&watch);
            const qint64 start = clock.nsecsElapsed();
            QTest::mouseRelease(window, Qt::LeftButton, {}, at(to, {20, 20}));
            QElapsedTimer limit;
            limit.start();
            while (!watch.painted && limit.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const qint64 end = clock.nsecsElapsed();
            source->removeEventFilter(&watch);
            if (watch.painted)
                times.push_back(static_cast<double>(end - start) / 1e6);
        }
        counted = form.Shuffle().MoveCount;
        form.close();
    }
    SetGameHost(nullptr);

    std::printf("swap release to repainted: median %.3f ms, 95th percentile %.3f ms "
                "(%zu swaps timed, %d counted)\n",
                Quantile(times, 50), Quantile(times, 95), times.size(), counted);
    CloseGameData();
    return 0;
}
