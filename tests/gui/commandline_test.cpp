// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, tried on the program itself: every case runs it as a
// process of its own, headless.  A game opened from the command line reports
// its caption and is closed as a player would close it (the start-up probe),
// after which the launcher comes up and ends the run.
#include "shell/catalogue.h"
#include "store/gamedata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

class CommandLine : public ::testing::Test {
protected:
    // A copy of the program, so that its settings file is written beside it
    // in a scratch folder rather than in the build.
    static void SetUpTestSuite() {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRESSALO_PROGRAM), Program()));
    }
    static void TearDownTestSuite() { folder.reset(); }

    static QString Program() { return folder->filePath(QStringLiteral("tressalo")); }
    static QString StoreFile() { return folder->filePath(QStringLiteral("Tressalo.INI")); }

    // Runs the program with a fresh settings file.
    static TRun Run(const QStringList& args) {
        QFile::remove(StoreFile());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TRESSALO_STARTUP_PROBE"), QStringLiteral("close"));
        // The program speaks English whatever the developer's language.
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(Program(), args);
        TRun run;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.Status = process.exitCode();
        run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.Err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    // The caption of the game window the run opened, or nothing.
    static QString WindowCaption(const TRun& run) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^window (.*)$"), QRegularExpression::MultilineOption)
                .match(run.Out);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    static bool LauncherDrawn(const TRun& run) {
        return run.Out.contains(
            QRegularExpression(QStringLiteral("^drawn "), QRegularExpression::MultilineOption));
    }

    static std::unique_ptr<QTemporaryDir> folder;
};

std::unique_ptr<QTemporaryDir> CommandLine::folder;

QString Name(int game) {
    return QString::fromStdString(GameInfo(game).Name());
}

TEST_F(CommandLine, MistakesAreOneLineOnStandardErrorWithStatusTwoAndNoWindow) {
    struct TCase {
        QStringList Args;
        const char* Says;
    };
    const TCase cases[] = {
        // Options are named as they were typed, dashes and all.
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=3"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--game", "0", "-bogus"}, "unknown option '-bogus'"},
        {{"--game"}, "missing value after '--game'"},
        {{"--game", "0", "--game", "1"}, "--game is given more than once"},
        {{"--game", "0", "-game", "0"}, "--game is given more than once"},
        {{"--game", "0", "--deal", "1", "--deal", "2"}, "--deal is given more than once"},
        {{"--game", "Poker Nothing"}, "unknown game 'Poker Nothing'"},
        {{"--game", "PokerSquares"}, "unknown game 'PokerSquares'"},
        {{"--game", "7"}, "unknown game '7'"},
        {{"--game", "-1"}, "unknown game '-1'"},
        {{"--game", "+1"}, "unknown game '+1'"},
        {{"--game", ""}, "unknown game ''"},
        // The table's eighth entry names no game.
        {{"--game", "future"}, "unknown game 'future'"},
        // -1 and -2 stand for the same deal again and a new random one.
        {{"--game", "0", "--deal", "-1"}, "bad hand number '-1' after --deal"},
        {{"--game", "0", "--deal", "-2"}, "bad hand number '-2' after --deal"},
        {{"--game", "0", "--deal", "2147483648"}, "bad hand number '2147483648'"},
        {{"--game", "0", "--deal", "-2147483649"}, "bad hand number '-2147483649'"},
        {{"--game", "0", "--deal", "12a"}, "bad hand number '12a'"},
        {{"--game", "0", "--deal", " 5"}, "bad hand number ' 5'"},
        {{"--game", "0", "--deal", "+5"}, "bad hand number '+5'"},
        {{"--game", "0", "--deal", "-"}, "bad hand number '-'"},
        {{"--game", "0", "--deal", "4294967296"}, "bad hand number '4294967296'"},
        {{"--game", "0", "--deal"}, "missing value after '--deal'"},
        {{"--deal", "5"}, "--deal needs --game"},
        {{"Poker Squares"}, "unexpected argument 'Poker Squares'"},
        {{"--help=yes"}, "unexpected value after '--help'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("tressalo: "))) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Says))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.endsWith(QLatin1Char('\n')));
        // Nothing was opened: not even the settings file.
        EXPECT_FALSE(QFile::exists(StoreFile()));
    }
}

TEST_F(CommandLine, HelpAndVersionPrintOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const TRun run = Run({QString::fromLatin1(option)});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Usage: tressalo"))) << run.Out.toStdString();
        for (const char* word : {"--game", "--deal", "--help", "--version", "Tressalo.INI"})
            EXPECT_TRUE(run.Out.contains(QString::fromLatin1(word))) << word;
        for (int game = 0; game < GameCount(); ++game)
            EXPECT_TRUE(run.Out.contains(QStringLiteral("%1  %2").arg(game).arg(Name(game))));
        EXPECT_FALSE(QFile::exists(StoreFile()));
    }
    for (const char* option : {"--version", "-v"}) {
        const TRun run = Run({QString::fromLatin1(option)});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        // The version the about window shows, and the licence.
        EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Tressalo " TRESSALO_VERSION ".0\n")));
        EXPECT_TRUE(run.Out.contains(QStringLiteral("GNU GPL version 3 or later")));
    }
}

TEST_F(CommandLine, WithoutOptionsTheLauncherOpens) {
    const TRun run = Run({});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(LauncherDrawn(run)) << run.Out.toStdString();
    EXPECT_TRUE(WindowCaption(run).isEmpty());
}

// Every game by name in any case and by index: its window opens dealing the
// chosen hand (a game still without a window opens the launcher only), then
// the launcher comes up.
TEST_F(CommandLine, GameOpensItsWindowWithTheDealInTheCaption) {
    int windows = 0;
    for (int game = 0; game < GameCount(); ++game) {
        const QString deal = QString::number(game * 5000 + 1);
        for (const QString& given : {QString::number(game), Name(game).toLower()}) {
            SCOPED_TRACE(given.toStdString());
            const TRun run = Run({QStringLiteral("--game"), given, QStringLiteral("--deal"), deal});
            EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
            EXPECT_TRUE(LauncherDrawn(run)) << run.Out.toStdString();
            const QString caption = WindowCaption(run);
            if (caption.isEmpty())
                continue;
            ++windows;
            EXPECT_EQ(caption, QStringLiteral("%1 [Hand Number %2]").arg(Name(game), deal));
        }
    }
    // Poker Squares, at least, has its window.
    EXPECT_GE(windows, 2);
}

// --deal deals every number Select Hand deals: any 32-bit number but -1
// and -2.
TEST_F(CommandLine, DealRangeEndsAndRandomDeal) {
    const std::pair<const char*, const char*> deals[] = {
        {"0", "0"},
        {"32766", "32766"},
        {"32767", "32767"},
        {"00042", "42"},
        {"-3", "-3"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
    };
    for (const auto& [deal, shown] : deals) {
        const TRun run = Run({"--game", "POKER SQUARES", "--deal", QString::fromLatin1(deal)});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(WindowCaption(run),
                  QStringLiteral("Poker Squares [Hand Number %1]").arg(QString::fromLatin1(shown)));
    }
    // Without --deal the first hand is a random one.
    const TRun run = Run({"--game", "Poker Squares"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Poker Squares \\[Hand Number (\\d+)\\]$"))
            .match(WindowCaption(run));
    ASSERT_TRUE(match.hasMatch()) << WindowCaption(run).toStdString();
    EXPECT_LE(match.captured(1).toInt(), 32766);
}

} // namespace
