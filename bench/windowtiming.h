// SPDX-License-Identifier: GPL-3.0-or-later
// What the timed harnesses of the game windows share: a headless start with
// a store of their own, a host that answers Yes, and the clock from a click
// to the window repainted.
#pragma once

#include "games/framework/window/gamehost.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

class QWidget;

// Made first in main, before the QApplication: offscreen unless a platform is
// asked for, and a store of its own with large cards on a plain colour, so
// that every run draws the same.
class TWindowBench {
public:
    TWindowBench();
    ~TWindowBench();
    TWindowBench(const TWindowBench&) = delete;
    TWindowBench& operator=(const TWindowBench&) = delete;

    // Opens the store; call once the QApplication is made.
    void OpenStore();

private:
    QTemporaryDir* folder_ = nullptr;
};

// A normal window of this client size for the game's section.
void PlaceWindow(const char* section, int width, int height);

// Answers Yes to every question (leaving an unfinished hand).
struct TYesHost : TGameHost {
    bool Confirm(QWidget*, const QString&) override { return true; }
};

// Notes that a widget was asked to paint; the paint is over when the event
// processing that delivered it returns.
class TPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

// Runs the event loop until the watch has seen a paint, at most a second.
void WaitForPaint(const TPaintWatch& watch);

// Runs `act`, then the event loop until `last` (the widget painted last) has
// painted; returns the milliseconds taken, or -1 when it never painted.
double MillisecondsUntilPainted(QWidget* last, const std::function<void()>& act);
// The same for a click on `target` at `local` in the window.
double ClickUntilPainted(QWidget* window, QWidget* target, QPoint local, QWidget* last);

// The value below which `percent` of the times fall (0 for none).
double Quantile(std::vector<double> times, int percent);
// "what median M ms, 95th percentile P ms (N unit)".
void Report(const char* what, const std::vector<double>& times, const char* unit = "clicks");
