// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: a game to open straight away and the hand
// number to deal first in it, as card games on this desktop take them.  It is
// read before anything can open a window, so --help, --version and mistakes
// are answered without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct TCommandLine {
    enum TAction { Run, ShowHelp, ShowVersion, Fail };
    TAction Action = Run;
    std::optional<int> Game; // game index in the catalogue
    std::optional<int> Deal; // a hand number as Select Hand deals it (not -1, -2)
    QString Error;           // for Fail: one line, without a line break
};

// The exit status of a command line that cannot be followed.
inline constexpr int CommandLineErrorStatus = 2;

// args: the whole command line, the program's name first.  Qt's own options
// (-platform, -style, ...) are let through for the application object.
TCommandLine ParseCommandLine(const QStringList& args);

// The text --help prints.
QString CommandLineHelp();

// A game by its display name in any case, or by its index in the catalogue.
std::optional<int> GameFromArgument(const QString& text);
