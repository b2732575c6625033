// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: what any Qt 6 Widgets program
// pays, a main window with a menu bar and a list of the seven games (the same
// rows, so the same letters to draw), timed the same way (bench/startup.sh).
// It links Qt Widgets alone.
#include "shell/startupprobe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Play"));
    game->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* list = new QListWidget(&window);
    list->addItems({QStringLiteral("Poker Squares"), QStringLiteral("Poker Shuffle"),
                    QStringLiteral("Poker Elimination"), QStringLiteral("Poker Puzzle"),
                    QStringLiteral("Poker Columns"), QStringLiteral("Poker Holdem"),
                    QStringLiteral("Poker Yacht")});
    window.setCentralWidget(list);
    window.resize(540, 407);
    WatchFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
