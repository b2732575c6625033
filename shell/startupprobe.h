// SPDX-License-Identifier: GPL-3.0-or-later
// For the start-up timing harness (bench/startup.sh): when the environment
// variable TRESSALO_STARTUP_PROBE is set, the first paint of the watched
// window prints "drawn <clock ns> rss <kB>" and ends the program: with the
// value "close" by closing the window as a player would, with "exit" at once
// (so an instruction count stops there), with "late" after printing
// "settled rss <kB>" three seconds later; any other value quits normally.
#pragma once

class QWidget;

void WatchFirstPaint(QWidget* window);

// For a game opened from the command line, with the same variable set: once
// the game window is showing, prints "window <its caption>" and closes it as a
// player would; the launcher then comes up and its first paint ends the run.
// Call it just before the game is opened.
void ProbeGameWindow();
