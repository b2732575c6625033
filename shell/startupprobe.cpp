#include "startupprobe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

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
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Report once the paint has gone out.
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, [window] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("drawn %lld rss %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                            ResidentKilobytes());
                std::fflush(stdout);
                // "close" ends the way a player does, through the window.
                if (qEnvironmentVariable("TRESSALO_STARTUP_PROBE") == QLatin1String("close"))
                    window->window()->close();
                else
                    QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

void WatchFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("TRESSALO_STARTUP_PROBE"))
        return;
    window->installEventFilter(new TFirstPaint(window));
}

void ProbeGameWindow() {
    if (qEnvironmentVariableIsEmpty("TRESSALO_STARTUP_PROBE"))
        return;
    // Runs inside the game window's modal loop, after it was shown and dealt.
    QTimer::singleShot(0, [] {
        QWidget* game = QApplication::activeModalWidget();
        if (game == nullptr || !game->isVisible())
            return;
        std::printf("window %s\n", qPrintable(game->windowTitle()));
        std::fflush(stdout);
        game->close();
    });
}
