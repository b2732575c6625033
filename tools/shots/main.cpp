// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the shell's windows for a look and for the README:
//   tressalo_shots OUTPUT_FOLDER
// Each window is opened on a fresh store of its own, drawn, grabbed and
// saved as a PNG.  With --looks, the launcher, the options window and a Poker
// Squares game in play on four tables (Chalk, Burlap, white, black) instead;
// run it with QT_SCALE_FACTOR=1.25 to see them at 125%.  With --history, the
// history window (every game, one game's chart, 100,000 hands), the menus
// that lead to it and a deal played again from it, at both card sizes.
#include "shell/aboutbox.h"
#include "ui/application.h"
#include "cards/views/cardimages.h"
#include "shell/catalogue.h"
#include "shell/historywindow.h"
#include "shell/historymodel.h"
#include "store/history/history.h"
#include "tests/logic/historyfill.h"
#include "store/gamedata.h"
#include "ui/helpviewer.h"
#include "shell/optionsdialog.h"
#include "shell/pokermain.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/framework/window/selecthand.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "shell/statsdialog.h"
#include "translations/translations.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// The output folder, set in main before any Save.
QDir output;

// Raising and activating the window, then waiting 150 ms, lets it come to the front and repaint
// before the grab; a failed write is reported on stderr and the run goes on.
void Save(QWidget* window, const QString& name) {
    window->raise();
    window->activateWindow();
    QTest::qWait(150);
    const QString path = output.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Only these two options change; colour and card size keep their stored values.
void SetOptions(int backgroundType, int imageNum) {
    WriteIniInteger("Options", "BackgroundType", backgroundType);
    WriteIniInteger("Options", "ImageNum", imageNum);
}

// The four tables of --looks: name, background type, wallpaper, colour.
struct TLook {
    const char* Name;
    int BackgroundType;
    int ImageNum;
    int Color;
};
// Color counts only for the solid tables (BackgroundType 0); the wallpapers use ImageNum.
constexpr TLook Looks[] = {
    {"chalk", 1, 1, 0}, {"burlap", 1, 0, 0}, {"white", 0, 0, 0xFFFFFF}, {"black", 0, 0, 0}};

void ShootLooks(const std::filesystem::path& store) {
    // The device pixel ratio as a percentage, e.g. 1.25 gives "125", goes into every file name so
    // runs at different scales don't overwrite each other.
    const QString scale = QString::number(qRound(qApp->devicePixelRatio() * 100));
    TPokerMainForm launcher(store);
    TSharedForms forms;
    // The launcher's placement is stored before its first show below.
    WriteIniInteger("Main", "State", 0);
    WriteIniInteger("Main", "Width", 540);
    WriteIniInteger("Main", "Height", 407);
    WriteIniInteger("Main", "Left", 10);
    WriteIniInteger("Main", "Top", 10);
    for (const TLook& look : Looks) {
        // E.g. the chalk table at 125% gives the suffix "-chalk-125".
        const QString suffix = QStringLiteral("-%1-%2").arg(QLatin1String(look.Name), scale);
        WriteIniInteger("Options", "BackgroundType", look.BackgroundType);
        WriteIniInteger("Options", "ImageNum", look.ImageNum);
        WriteIniInteger("Options", "BGColor", look.Color);
        // Set back to large on every table, since the inner loop leaves it at small.
        WriteIniInteger("Options", "CardSize", 1);
        launcher.show();
        Save(&launcher, QStringLiteral("launcher") + suffix);

        OptionsDialogForm->show();
        // Page 1 is the background page, the one the tables change.
        OptionsDialogForm->pageBackground->setCurrentIndex(1);
        Save(OptionsDialogForm, QStringLiteral("options") + suffix);
        OptionsDialogForm->reject();
        launcher.hide();

        // Large cards first, then small; the Poker Squares section is written each time before its
        // form is made, 700 x 560 for large and 560 x 400 for small.
        for (const int cardSize : {1, 0}) {
            WriteIniInteger("Options", "CardSize", cardSize);
            WriteIniInteger("Poker Squares", "State", 0);
            WriteIniInteger("Poker Squares", "Left", 20);
            WriteIniInteger("Poker Squares", "Top", 20);
            WriteIniInteger("Poker Squares", "Width", cardSize == 0 ? 560 : 700);
            WriteIniInteger("Poker Squares", "Height", cardSize == 0 ? 400 : 560);
            TPokerSquaresForm game(CatalogueRowOf<TPokerSquaresForm>().Traits);
            game.show();
            (void)QTest::qWaitForWindowExposed(&game);
            // A fixed hand, then clicks on seven cells at (10, 10) inside each pile view, mapped
            // into the form because the clicks go to the form's window.
            game.StartNewHand(7);
            for (int cell : {0, 6, 12, 13, 18, 24, 3})
                QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {},
                                  game.CardPileView[static_cast<std::size_t>(cell)]->mapTo(
                                      &game, QPoint(10, 10)));
            Save(&game, QStringLiteral("game-%1").arg(cardSize == 0 ? "small" : "large") + suffix);
            game.hide();
        }
    }
    // The statistics and Select Hand windows are shot once per scale, after every table.
    StatsDialogForm->show();
    Save(StatsDialogForm, QStringLiteral("statistics-") + scale);
    StatsDialogForm->hide();
    TSelectHandForm selectHand;
    selectHand.show();
    Save(&selectHand, QStringLiteral("selecthand-") + scale);
    selectHand.hide();
    launcher.close();
}

// A player's history: Poker Squares getting better over 240 hands, some
// hands of the other games, a few left unfinished.
void RecordSomeHands() {
    // The same 240 hands on every run: the noise generator starts from a fixed seed.
    THandHistory* history = ProgramHistory();
    std::uint32_t noise = 12345;
    // A linear congruential step; the upper bits, after the shift by 16, are used as the random
    // number.
    const auto next = [&noise] { return (noise = noise * 1103515245u + 12345u) >> 16; };
    std::int64_t ended = 1'767'225'600; // a winter's day
    for (int i = 0; i < 240; ++i) {
        THistoryHand hand;
        // Every fifth hand (i = 4, 9, ...) is one of FillGames[1] to FillGames[6]; the others are
        // FillGames[0].
        hand.Game = FillGames[i % 5 == 4 ? 1 + next() % 6 : 0];
        hand.HandNumber = static_cast<int>(next() % 32767);
        // Every seventeenth hand (i = 16, 33, ...) uses score system 0, the rest system 2.
        hand.ScoreSystem = i % 17 == 16 ? 0 : 2;
        // For FillGames[0] the total climbs with i: 110 to 269 at i = 0, 229 to 388 at i = 238.
        hand.Total = hand.Game == FillGames[0] ? static_cast<int>(150 + i / 2 + next() % 160) - 40
                                               : static_cast<int>(next() % 400);
        hand.Moves = 25;
        hand.Seconds = 40 + next() % 200;
        // Each hand ends its own seconds plus 30 to 629 more after the one before, so hands never
        // overlap and stay in order.
        ended += hand.Seconds + 30 + next() % 600;
        hand.Ended = ended;
        // Hands with i % 13 == 7 (i = 7, 20, ...) are left unfinished.
        hand.Finished = i % 13 != 7;
        history->Add(hand);
    }
}

void ShootHistory(const std::filesystem::path& store) {
    TPokerMainForm launcher(store);
    TSharedForms forms;
    RecordSomeHands();
    WriteIniInteger("Main", "State", 0);
    WriteIniInteger("Main", "Width", 640);
    WriteIniInteger("Main", "Height", 480);
    WriteIniInteger("Main", "Left", 40);
    WriteIniInteger("Main", "Top", 40);
    SetOptions(0, 0);
    launcher.show();
    // The Game menu, open.
    launcher.Game1->popup(launcher.mapToGlobal(launcher.menuBar()->geometry().bottomLeft()));
    QTest::qWait(150);
    Save(launcher.Game1, QStringLiteral("history-launcher-menu"));
    launcher.Game1->hide();
    // The statistics window's context menu.
    TStatsDialogForm* stats = SharedStatsDialog();
    stats->show();
    QMenu context;
    // The context menu is built from the statistics window's own actions.
    context.addActions(stats->actions());
    context.popup(stats->mapToGlobal(QPoint(60, 60)));
    QTest::qWait(150);
    Save(&context, QStringLiteral("history-statistics-menu"));
    context.hide();
    stats->hide();

    THistoryWindow* window = SharedHistoryWindow();
    for (const int cardSize : {1, 0}) {
        const QString size = cardSize == 0 ? QStringLiteral("small") : QStringLiteral("large");
        WriteIniInteger("Options", "CardSize", cardSize);
        window->Load();
        // After Load(), entry 0 of the game box is the view saved as "history-all"; Load(0) then
        // gives the Poker Squares view.
        window->cboGame->setCurrentIndex(0);
        window->show();
        Save(window, QStringLiteral("history-all-") + size);
        window->Load(0);
        // Selecting the row also makes it current, so the row read back below is row 2 of what is
        // shown.
        window->tblHands->selectRow(2);
        Save(window, QStringLiteral("history-squares-") + size);
        window->hide();

        // The deal of the row chosen, played again under its system.
        const THistoryRow& row = window->Model->Shown(window->tblHands->currentIndex().row());
        // The hand and system are handed to TGameForm before the form is made; no StartNewHand
        // call follows here.
        TGameForm::SetFirstHand(row.HandNumber, row.ScoreSystem);
        WriteIniInteger("Poker Squares", "State", 0);
        WriteIniInteger("Poker Squares", "Left", 20);
        WriteIniInteger("Poker Squares", "Top", 20);
        WriteIniInteger("Poker Squares", "Width", cardSize == 0 ? 560 : 700);
        WriteIniInteger("Poker Squares", "Height", cardSize == 0 ? 400 : 560);
        TPokerSquaresForm game(CatalogueRowOf<TPokerSquaresForm>().Traits);
        game.show();
        (void)QTest::qWaitForWindowExposed(&game);
        Save(&game, QStringLiteral("history-replayed-") + size);
        game.hide();
    }
    // The launcher closes before the store is switched below.
    launcher.close();

    // 100,000 hands.
    QTemporaryDir many;
    // A second store in its own temporary folder, so the 100,000 hands stay apart from the first
    // store.
    InitGameData(QDir(many.path()).filePath("Tressalo.INI").toStdString());
    FillHistory(HistoryPathBeside(GameDataPath()), 100'000);
    window->Load(0);
    window->show();
    Save(window, QStringLiteral("history-squares-100000"));
    window->hide();
    // The history and the store are closed here, before the temporary folder is deleted as the
    // function returns.
    CloseHandHistory();
    CloseGameData();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The windows speak the locale's language, as the program's do.
    InstallTranslations(ChooseLanguage(ProcessEnvironment, TranslatedLanguages()));
    // Either flag counts only as the second argument with nothing after it; with no flag exactly
    // one argument is allowed, and anything else gets the usage and exit code 2.
    const bool looks = argc == 3 && QLatin1String(argv[2]) == QLatin1String("--looks");
    const bool history = argc == 3 && QLatin1String(argv[2]) == QLatin1String("--history");
    if (argc != 2 && !looks && !history) {
        std::fprintf(stderr, "usage: tressalo_shots OUTPUT_FOLDER [--looks | --history]\n");
        return 2;
    }
    output.setPath(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder itself, with any parents.
    output.mkpath(QStringLiteral("."));
    QFont font = QApplication::font();
    // An 11-pixel font keeps the pictures the same whatever the system's font is.
    font.setPixelSize(11);
    QApplication::setFont(font);
    TCardImages::Install();
    // A fixed display description in place of the real screen's, so the pictures don't depend on
    // the screen the run uses.
    SetDisplayInfo({1280, 1024, 24, 1});
    ConnectGameWindows();

    // The store lives in a temporary folder, removed when main returns.
    QTemporaryDir folder;
    const std::filesystem::path store = QDir(folder.path()).filePath("Tressalo.INI").toStdString();
    if (looks) {
        ShootLooks(store);
        return 0;
    }
    if (history) {
        ShootHistory(store);
        return 0;
    }
    {
        // Inside the block, the launcher and shared forms are destroyed before the store's
        // temporary folder and the application.
        TPokerMainForm launcher(store);
        TSharedForms forms;
        // The help in the language the pictures speak, from the build's shell/.
        SetApplicationHelpFile(HelpFilePathFor(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../shell")),
            InstalledLanguage()));
        // A few results so the numbers show.
        RecordGameResult(0, 0);
        LoadGameStats(0);
        // The comma operator records each score and then saves game 0's statistics.
        for (int score : {412, 388, 530})
            RecordGameResult(0, score), SaveGameStats(0);
        LoadGameStats(2);
        RecordGameResult(2, 1210);
        SaveGameStats(2);

        WriteIniInteger("Main", "State", 0);
        WriteIniInteger("Main", "Width", 640);
        WriteIniInteger("Main", "Height", 480);
        WriteIniInteger("Main", "Left", 40);
        WriteIniInteger("Main", "Top", 40);
        SetOptions(0, 0);
        launcher.show();
        launcher.lstGamesClick();
        Save(&launcher, QStringLiteral("launcher-solid"));
        launcher.hide();
        SetOptions(1, 5);
        launcher.show();
        Save(&launcher, QStringLiteral("launcher-wallpaper"));
        // The list row wraps at 7, e.g. wallpaper 8 goes with row 1 and wallpaper 11 with row 4.
        for (int n : {0, 3, 4, 8, 11}) {
            launcher.hide();
            SetOptions(1, n);
            launcher.lstGames->setCurrentRow(n % 7);
            launcher.show();
            Save(&launcher, QStringLiteral("launcher-wallpaper-%1").arg(n));
        }

        SharedOptionsDialog()->show();
        OptionsDialogForm->pageBackground->setCurrentIndex(0);
        Save(OptionsDialogForm, QStringLiteral("options-general"));
        OptionsDialogForm->pageBackground->setCurrentIndex(1);
        Save(OptionsDialogForm, QStringLiteral("options-background"));
        // Row 1 of the wallpaper list is the one saved as chalk.
        OptionsDialogForm->ListBoxWallpaper->setCurrentRow(1);
        Save(OptionsDialogForm, QStringLiteral("options-background-chalk"));
        OptionsDialogForm->reject();

        SharedStatsDialog()->show();
        Save(StatsDialogForm, QStringLiteral("statistics"));
        StatsDialogForm->hide();

        TAboutBoxForm about(&launcher);
        about.show();
        Save(&about, QStringLiteral("about"));
        about.hide();

        ShowHelpTopic(GameInfo(0).Traits.HelpTopic);
        // Without a help viewer, the picture is skipped.
        if (THelpViewerForm* viewer = THelpViewerForm::Instance())
            Save(viewer, QStringLiteral("help"));
        ShowHelpTopic(HelpTopic::ScoringSystems);
        if (THelpViewerForm* viewer = THelpViewerForm::Instance())
            Save(viewer, QStringLiteral("help-scoring"));
        // Poker Squares opened from the launcher, on the wallpaper.
        launcher.lstGames->setCurrentRow(0);
        // The timer is set before the launch so that it fires while LaunchGame runs; it grabs and
        // closes whichever modal window is active, and saves nothing if none is.
        QTimer::singleShot(800, [] {
            if (QWidget* game = QApplication::activeModalWidget()) {
                Save(game, QStringLiteral("game-from-launcher"));
                game->close();
            }
        });
        launcher.LaunchGame(0);
        launcher.close();
    }
    return 0;
}
