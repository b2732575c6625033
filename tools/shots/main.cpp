// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the shell's windows for a look and for the README:
//   tressalo_shots OUTPUT_FOLDER
// Each window is opened on a fresh store of its own, drawn, grabbed and
// saved as a PNG.  With --looks, the launcher, the options window and a Poker
// Squares game in play on four tables (Chalk, Burlap, white, black) instead;
// run it with QT_SCALE_FACTOR=1.25 to see them at 125%.
#include "shell/aboutbox.h"
#include "ui/application.h"
#include "cards/views/cardimages.h"
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "ui/helpviewer.h"
#include "shell/optionsdialog.h"
#include "shell/pokermain.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/framework/window/selecthand.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "shell/statsdialog.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QDir output;

void Save(QWidget* window, const QString& name) {
    window->raise();
    window->activateWindow();
    QTest::qWait(150);
    const QString path = output.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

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
constexpr TLook Looks[] = {
    {"chalk", 1, 1, 0}, {"burlap", 1, 0, 0}, {"white", 0, 0, 0xFFFFFF}, {"black", 0, 0, 0}};

void ShootLooks(const std::filesystem::path& store) {
    const QString scale = QString::number(qRound(qApp->devicePixelRatio() * 100));
    TPokerMainForm launcher(store);
    TSharedForms forms;
    WriteIniInteger("Main", "State", 0);
    WriteIniInteger("Main", "Width", 540);
    WriteIniInteger("Main", "Height", 407);
    WriteIniInteger("Main", "Left", 10);
    WriteIniInteger("Main", "Top", 10);
    for (const TLook& look : Looks) {
        const QString suffix = QStringLiteral("-%1-%2").arg(QLatin1String(look.Name), scale);
        WriteIniInteger("Options", "BackgroundType", look.BackgroundType);
        WriteIniInteger("Options", "ImageNum", look.ImageNum);
        WriteIniInteger("Options", "BGColor", look.Color);
        WriteIniInteger("Options", "CardSize", 1);
        launcher.show();
        Save(&launcher, QStringLiteral("launcher") + suffix);

        OptionsDialogForm->show();
        OptionsDialogForm->pageBackground->setCurrentIndex(1);
        Save(OptionsDialogForm, QStringLiteral("options") + suffix);
        OptionsDialogForm->reject();
        launcher.hide();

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
            game.StartNewHand(7);
            for (int cell : {0, 6, 12, 13, 18, 24, 3})
                QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {},
                                  game.CardPileView[static_cast<std::size_t>(cell)]->mapTo(
                                      &game, QPoint(10, 10)));
            Save(&game, QStringLiteral("game-%1").arg(cardSize == 0 ? "small" : "large") + suffix);
            game.hide();
        }
    }
    StatsDialogForm->show();
    Save(StatsDialogForm, QStringLiteral("statistics-") + scale);
    StatsDialogForm->hide();
    TSelectHandForm selectHand;
    selectHand.show();
    Save(&selectHand, QStringLiteral("selecthand-") + scale);
    selectHand.hide();
    launcher.close();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool looks = argc == 3 && QLatin1String(argv[2]) == QLatin1String("--looks");
    if (argc != 2 && !looks) {
        std::fprintf(stderr, "usage: tressalo_shots OUTPUT_FOLDER [--looks]\n");
        return 2;
    }
    output.setPath(QString::fromLocal8Bit(argv[1]));
    output.mkpath(QStringLiteral("."));
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    TCardImages::Install();
    SetDisplayInfo({1280, 1024, 24, 1});
    ConnectGameWindows();

    QTemporaryDir folder;
    const std::filesystem::path store = QDir(folder.path()).filePath("Tressalo.INI").toStdString();
    if (looks) {
        ShootLooks(store);
        return 0;
    }
    {
        TPokerMainForm launcher(store);
        TSharedForms forms;
        SetApplicationHelpFile(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("../../shell/Tressalo.hlp")));
        // A few results so the numbers show.
        RecordGameResult(0, 0);
        LoadGameStats(0);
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
        if (THelpViewerForm* viewer = THelpViewerForm::Instance())
            Save(viewer, QStringLiteral("help"));
        ShowHelpTopic(HelpTopic::ScoringSystems);
        if (THelpViewerForm* viewer = THelpViewerForm::Instance())
            Save(viewer, QStringLiteral("help-scoring"));
        // Poker Squares opened from the launcher, on the wallpaper.
        launcher.lstGames->setCurrentRow(0);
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
