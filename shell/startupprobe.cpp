// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startupprobe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Reads the resident set size in kilobytes from the VmRSS line of /proc/self/status, e.g. "VmRSS:
// 51234 kB" gives 51234; the result is -1 when the file cannot be opened or has no such line.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class TFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // done_ makes only the first paint event of the watched object send the report; later
        // paints pass straight through.
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Report once the paint has gone out.
            auto* window = static_cast<QWidget*>(watched);
            // singleShot(0) queues the report behind the current paint, so it runs once control is
            // back in the event loop.
            QTimer::singleShot(0, [window] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                // Nanoseconds since the epoch from the real-time clock, so the time can be
                // compared with wall-clock times taken outside the process.
                std::printf("drawn %lld rss %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                            ResidentKilobytes());
                std::fflush(stdout);
                const QString mode = qEnvironmentVariable("TRESSALO_STARTUP_PROBE");
                // "close" ends the way a player does, through the window.
                if (mode == QLatin1String("close")) {
                    window->window()->close();
                } else if (mode == QLatin1String("exit")) {
                    // Nothing after the first paint is counted (instruction counts).
                    std::_Exit(0);
                } else if (mode == QLatin1String("late")) {
                    // The resident memory once the program has settled.
                    QTimer::singleShot(3000, [] {
                        std::printf("settled rss %ld\n", ResidentKilobytes());
                        std::fflush(stdout);
                        std::_Exit(0);
                    });
                } else {
                    QCoreApplication::exit(0);
                }
            });
        }
        // The filter never consumes the event, so the window paints as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

void WatchFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("TRESSALO_STARTUP_PROBE"))
        return;
    // The filter is parented to the window, so it is deleted with it.
    window->installEventFilter(new TFirstPaint(window));
}

void ProbeGameWindow() {
    if (qEnvironmentVariableIsEmpty("TRESSALO_STARTUP_PROBE"))
        return;
    // Runs inside the game window's modal loop, after it was shown and dealt.
    QTimer::singleShot(0, [] {
        // Whichever modal widget is active at that moment is the one closed; with none, or a
        // hidden one, nothing happens.
        QWidget* game = QApplication::activeModalWidget();
        if (game == nullptr || !game->isVisible())
            return;
        std::printf("window %s\n", qPrintable(game->windowTitle()));
        std::fflush(stdout);
        game->close();
    });
}
