// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include "shell/catalogue.h"
#include "games/framework/gamebase.h"
#include "store/gamedata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdint>

namespace {

// Digits only: no sign, blank or fraction slips through.
std::optional<int> WholeNumber(const QString& text) {
    // Nine digits at most keep the value within int: 999999999 fits, and "+3", " 3", "-1" and
    // "1.0" are all refused.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

// A hand number as Select Hand deals it: any 32-bit number but -1 (the same
// again) and -2 (a new random one), written as digits after an optional minus.
std::optional<int> DealNumber(const QString& text) {
    // A lone "-" leaves no digits and "--5" leaves a '-' among them, so both are refused; ten
    // digits fit a long long, and the range and the refused values are left to IsDealNumber before
    // the cast to int.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const long long value = negative ? -digits.toLongLong() : digits.toLongLong();
    if (!IsDealNumber(value))
        return std::nullopt;
    return static_cast<int>(value);
}

// The option as it was typed (one dash or two, without a value): Qt names an
// unknown option without its dashes.
QString TypedOption(const QStringList& args, const QString& name) {
    // Starts after the program's name and stops at "--", after which nothing is an option.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--"))
            break;
        QString bare = arg;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // The dashes and any "=value" are dropped only for the comparison: with "-colour=red" and
        // name "colour" the result is "-colour". The argument must start with a dash, so a plain
        // argument of the same text is not taken.
        if (arg.startsWith(QLatin1Char('-')) && bare.section(QLatin1Char('='), 0, 0) == name)
            return arg.section(QLatin1Char('='), 0, 0);
    }
    // Without a match the name is shown with two dashes.
    return QStringLiteral("--") + name;
}

QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

TCommandLine Failure(const QString& message) {
    TCommandLine result;
    result.Action = TCommandLine::Fail;
    result.Error = QStringLiteral("tressalo: ") + message;
    // Newlines are flattened so the message stays on one line after its prefix.
    result.Error.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

// Options the application object reads itself; they stay out of the help.
void AddQtOptions(QCommandLineParser& parser) {
    // Registering these keeps the parser from refusing them as unknown; this list takes a value,
    // the next one does not.
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "display",       "geometry", "session",
        "style",       "stylesheet"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<int> GameFromArgument(const QString& text) {
    // A string of digits is always read as an index and never compared with names; WholeNumber
    // cannot return a negative, so only the upper bound is checked: with seven games "6" gives 6
    // and "7" gives nothing.
    if (const std::optional<int> index = WholeNumber(text))
        return *index < GameCount() ? index : std::nullopt;
    // Otherwise the first game whose name matches, ignoring case, wins.
    for (int game = 0; game < GameCount(); ++game)
        if (text.compare(QString::fromStdString(GameInfo(game).Name()), Qt::CaseInsensitive) == 0)
            return game;
    return std::nullopt;
}

// Checks go in order: parse errors, repeated options, stray arguments, then --help, --version,
// --game and --deal; so an unknown option fails even beside --help, while --help wins over a bad
// --game.
TCommandLine ParseCommandLine(const QStringList& args) {
    QCommandLineParser parser;
    // Qt's own options come with one dash; ours may too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption game(QStringLiteral("game"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption deal(QStringLiteral("deal"), QString(), QStringLiteral("N"));
    parser.addOptions({help, version, game, deal});
    AddQtOptions(parser);

    const QString seeHelp = QCoreApplication::translate("CommandLine", " (see tressalo --help)");
    if (!parser.parse(args)) {
        // An unknown option is reported by name; for any other parse error Qt's own text is used,
        // without its final full stop and with a small first letter.
        if (!parser.unknownOptionNames().isEmpty())
            return Failure(QCoreApplication::translate("CommandLine", "unknown option ") +
                           Quoted(TypedOption(args, parser.unknownOptionNames().constFirst())) +
                           seeHelp);
        // "Missing value after '--game'." reads as part of our line.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return Failure(error + seeHelp);
    }
    // Qt would quietly take the last of repeated values, so a repeat is refused instead.
    for (const QCommandLineOption* once : {&game, &deal})
        if (parser.values(*once).size() > 1)
            return Failure(TypedOption(args, once->names().constFirst()) +
                           QCoreApplication::translate("CommandLine", " is given more than once") +
                           seeHelp);
    if (!parser.positionalArguments().isEmpty())
        return Failure(QCoreApplication::translate("CommandLine", "unexpected argument ") +
                       Quoted(parser.positionalArguments().constFirst()) + seeHelp);

    TCommandLine result;
    if (parser.isSet(help)) {
        result.Action = TCommandLine::ShowHelp;
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = TCommandLine::ShowVersion;
        return result;
    }
    // --game is resolved before --deal, so an unknown game is reported even when --deal is also
    // wrong.
    if (parser.isSet(game)) {
        const QString name = parser.value(game);
        result.Game = GameFromArgument(name);
        if (!result.Game)
            return Failure(
                QCoreApplication::translate("CommandLine", "unknown game ") + Quoted(name) +
                QCoreApplication::translate("CommandLine",
                                            " after --game: give its name, such as \"%1\", or its "
                                            "number from 0 to %2")
                    .arg(QString::fromStdString(GameInfo(0).Name()))
                    .arg(GameCount() - 1));
    }
    if (parser.isSet(deal)) {
        const QString number = parser.value(deal);
        result.Deal = DealNumber(number);
        if (!result.Deal)
            return Failure(
                QCoreApplication::translate("CommandLine", "bad hand number ") + Quoted(number) +
                QCoreApplication::translate("CommandLine",
                                            " after --deal: give a whole number from %1 to %2, "
                                            "but not -1 or -2")
                    .arg(INT32_MIN)
                    .arg(INT32_MAX));
        // The number is checked first, so a bad number is reported even without --game.
        if (!result.Game)
            return Failure(QCoreApplication::translate(
                "CommandLine", "--deal needs --game, the game to deal it in"));
    }
    return result;
}

// The game list comes from the catalogue at run time, so added games appear too; each line is
// indented to the column where option descriptions begin. The text is translated in two pieces so
// the list can sit between them.
QString CommandLineHelp() {
    QString games;
    for (int game = 0; game < GameCount(); ++game)
        games += QStringLiteral("                         %1  %2\n")
                     .arg(game)
                     .arg(QString::fromStdString(GameInfo(game).Name()));
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: tressalo [--game NAME|INDEX [--deal N]]\n"
               "Seven one-player poker solitaire card games.\n"
               "\n"
               "Without options the launcher opens, listing the games.\n"
               "\n"
               "  --game NAME|INDEX      open this game's window straight away, as\n"
               "                         Play does: its name in any case or its index\n") +
           games +
           QCoreApplication::translate(
               "CommandLine",
               "  --deal N               deal hand number N as the game's first hand\n"
               "                         instead of a random one: any whole number\n"
               "                         but -1 and -2, as Select Hand deals\n"
               "  -h, --help             print this help and exit\n"
               "  -v, --version          print the version and exit\n"
               "\n"
               "Settings and statistics: $XDG_CONFIG_HOME/Tressalo/Tressalo.INI\n"
               "(~/.config/Tressalo/Tressalo.INI by default), or a Tressalo.INI put\n"
               "beside the program for a portable copy.\n");
}
