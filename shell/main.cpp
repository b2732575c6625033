// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "cards/views/cardimages.h"
#include "shell/commandline.h"
#include "games/context.h"
#include "store/gamedata.h"
#include "games/framework/window/gameform.h"
#include "shell/pokermain.h"
#include "resources/programresources.h"
#include "ui/screenmetrics.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "shell/startupprobe.h"
#include "translations/translations.h"
#include "ui/logictexts.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace {

// The store learns the display from the screen: its first-run defaults and
// window placements depend on it.
void TellStoreTheDisplay() {
    const TScreenMetrics screen = CurrentScreenMetrics();
    SetDisplayInfo({screen.Width, screen.Height, screen.BitsPerPixel, screen.Planes});
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The version the about window shows, then the licence the program is under.
QString VersionText() {
    return QStringLiteral("Tressalo ") +
           QueryVersionValue(QStringLiteral("\\StringFileInfo\\040904E4\\FileVersion"))
               .value_or(QStringLiteral("?")) +
           QLatin1Char('\n') +
           QCoreApplication::translate(
               "CommandLine",
               "Licence GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.");
}

// The language of the desktop's locale, where the program speaks it.
QString PlayersLanguage() {
    return ChooseLanguage(ProcessEnvironment, TranslatedLanguages());
}

// --help, --version and a command line that cannot be followed end here,
// before anything opens a window, in the player's language.  Returns the exit
// status, or nothing to go on.
std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
    if (ParseCommandLine(ArgumentList(argc, argv)).Action == TCommandLine::Run)
        return std::nullopt;
    // The answer needs the translators, and they an application (without
    // windows, so that no display is needed).
    QCoreApplication words(argc, argv);
    InstallTranslations(PlayersLanguage());
    const TCommandLine command = ParseCommandLine(ArgumentList(argc, argv));
    switch (command.Action) {
    case TCommandLine::ShowHelp: std::fputs(qPrintable(CommandLineHelp()), stdout); return 0;
    case TCommandLine::ShowVersion: std::puts(qPrintable(VersionText())); return 0;
    case TCommandLine::Fail:
        std::fprintf(stderr, "%s\n", qPrintable(command.Error));
        return CommandLineErrorStatus;
    default: return std::nullopt;
    }
}

// --game: once the program runs, the launcher plays the game as its Play
// button does, the game dealing --deal's hand first.  The launcher appears
// when the game window closes, or at once for a game without a window.
void PlayAtStart(TPokerMainForm& launcher, int game, std::optional<int> deal) {
    QTimer::singleShot(0, &launcher, [&launcher, game, deal] {
        TGameForm::SetFirstHand(deal.value_or(NewRandomHand));
        ProbeGameWindow();
        launcher.lstGames->setCurrentRow(game);
        launcher.btnPlayClick();
        TGameForm::SetFirstHand(NewRandomHand);
        if (!launcher.isVisible())
            launcher.show();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    const TCommandLine command = ParseCommandLine(ArgumentList(argc, argv));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tressalo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tressalo"));
    // The windows are laid out in pixels for a small, compact font.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    InstallTranslations(PlayersLanguage());
    // The launcher ends the program; a game window closing while the launcher
    // is hidden must not.
    QApplication::setQuitOnLastWindowClosed(false);

    TellStoreTheDisplay();
    TCardImages::Install();
    ConnectGameWindows();

    try {
        TPokerMainForm mainForm(
            DefaultGameDataPath(QCoreApplication::applicationDirPath().toStdString()));
        TSharedForms sharedForms;
        QObject::connect(&mainForm, &TPokerMainForm::Closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        WatchFirstPaint(mainForm.Client);
        if (command.Game)
            PlayAtStart(mainForm, *command.Game, command.Deal);
        else
            mainForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Tressalo"), StoreMessageText(error.what()));
        return 1;
    }
}
