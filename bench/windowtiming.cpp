// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"
#include "bench/windowtiming.h"

#include "store/gamedata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

TWindowBench::TWindowBench() {
    // The platform is read when the QApplication is made, which is why TWindowBench has to be made
    // first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

TWindowBench::~TWindowBench() {
    // folder_ is set only by OpenStore, so CloseGameData runs only when a store was opened.
    if (folder_ != nullptr)
        CloseGameData();
    // Deleting the QTemporaryDir removes the folder together with its store file.
    delete folder_;
}

void TWindowBench::OpenStore() {
    folder_ = new QTemporaryDir;
    RegisterGamesWithStore();
    InitGameData((folder_->path() + "/Tressalo.INI").toStdString());
    // These options are written the same way on every run so that every run draws the same.
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Options", "BackgroundType", 1);
}

void PlaceWindow(const char* section, int width, int height) {
    WriteIniInteger(section, "State", 0);
    WriteIniInteger(section, "Width", width);
    WriteIniInteger(section, "Height", height);
}

bool TPaintWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint)
        Painted = true;
    // Returning false passes the paint on to the widget; the filter only watches.
    return false;
}

void WaitForPaint(const TPaintWatch& watch) {
    QElapsedTimer limit;
    limit.start();
    // Each processEvents call runs for at most 1 ms; after 1000 ms the loop gives up and Painted
    // stays false.
    while (!watch.Painted && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double MillisecondsUntilPainted(QWidget* last, const std::function<void()>& act) {
    TPaintWatch watch;
    // The filter is installed before `act` so that the paint `act` causes is seen, and it is
    // removed before the local watch goes away.
    last->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    act();
    WaitForPaint(watch);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    last->removeEventFilter(&watch);
    return watch.Painted ? ms : -1;
}

double ClickUntilPainted(QWidget* window, QWidget* target, QPoint local, QWidget* last) {
    // QTest takes positions in window coordinates, so the point is mapped from the target's own.
    const QPoint at = target->mapTo(window, local);
    return MillisecondsUntilPainted(
        last, [&] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); });
}

// The vector is taken by value so sorting it leaves the caller's copy as it was; the index is size
// * percent / 100, so for 8 times 50 gives index 4 and 95 gives index 7.
double Quantile(std::vector<double> times, int percent) {
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() * static_cast<std::size_t>(percent) / 100];
}

void Report(const char* what, const std::vector<double>& times, const char* unit) {
    std::printf("%s median %.3f ms, 95th percentile %.3f ms (%zu %s)\n", what, Quantile(times, 50),
                Quantile(times, 95), times.size(), unit);
}
