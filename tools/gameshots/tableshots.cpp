// SPDX-License-Identifier: GPL-3.0-or-later
// Every game window in play at each card size (small, large, fitted) on a dark
// wallpaper and on a light colour, saved as screenshots:
//   tableshots OUTDIR [WIDTH HEIGHT [GAME]]
//   tableshots OUTDIR --dialogs
//   tableshots OUTDIR --hints
//   tableshots OUTDIR --keys
// Without a size each window has its base size for the card size (fitted
// cards: the large cards' base size); with one, every window has that client
// size.  GAME (0 to 6) shoots that game alone.  With --dialogs, the
// statistics, Select Hand and options windows and a question opened over a
// game window, the whole screen each (run it under a window manager to see
// their title bars).  With --hints, every game a few moves in with its
// Hint shown, at small and large cards; with --keys, with the keyboard's
// mark (and, where a card can be carried, a card lifted by Space).  Run it under Xvfb with a screen larger than the size
// asked.
#include "cards/views/cardimages.h"
#include "games/framework/gamebase.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/gamehint.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "shell/catalogue.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "store/gamedata.h"
#include "tools/gameshots/shots.h"

#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// A table: its name, background type, wallpaper and colour.
struct TTable {
    const char* Name;
    int BackgroundType;
    int ImageNum;
    int Color;
};
// Rocks, Cracked Earth and Brown Tile have the darkest lines; the light
// colour is where light text and grey frames are faintest.
constexpr TTable Tables[] = {{"rocks", 1, 11, 0},
                             {"crackedearth", 1, 6, 0},
                             {"browntile", 1, 7, 0},
                             {"light", 0, 0, 0xF0F0F0},
                             {"black", 0, 0, 0}};

const char* const SizeNames[] = {"small", "large", "fitted"};

// A few moves, so that filled and empty places, enabled and disabled
// choices and scores all show.
void Play(TGameForm& form) {
    if (auto* squares = dynamic_cast<TPokerSquaresForm*>(&form)) {
        for (int cell : {0, 6, 12, 13, 18, 24, 3})
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              squares->CardPileView[static_cast<std::size_t>(cell)]->mapTo(
                                  &form, QPoint(10, 10)));
    } else if (auto* holdem = dynamic_cast<TPokerHoldemForm*>(&form)) {
        holdem->btnHold[0]->click();
        holdem->btnHold[3]->click();
        holdem->btnDeal->click();
        holdem->btnCashIn->click();
    } else if (auto* yacht = dynamic_cast<TPokerYachtForm*>(&form)) {
        yacht->btnDeal->click();
        for (int index : {5, 2, 8})
            yacht->Input().Make(TMove::ScoreCategory(index));
    }
}

void Shoot(const QString& folder, const TGameInfo& game, const TTable& table, int cardSize,
           int width, int height) {
    WriteIniInteger("Options", "BackgroundType", table.BackgroundType);
    WriteIniInteger("Options", "ImageNum", table.ImageNum);
    WriteIniInteger("Options", "BGColor", table.Color);
    WriteIniInteger("Options", "CardSize", cardSize);
    GameHost().RebuildWallpaper();
    PlaceShotWindow(game.Name().c_str(), width > 0 ? width : 700, height > 0 ? height : 560);
    std::unique_ptr<TGameForm> form = game.MakeWindow(game.Traits, nullptr);
    if (width <= 0) {
        const TSize base = form->Table().BaseWindowSize();
        form->resize(base.Width, base.Height);
    }
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    form->StartNewHand(1);
    Play(*form);
    // Past the settling of the last resize: the cards drawn for the size.
    QTest::qWait(3 * TTableLayout::CardSettleMilliseconds);
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(folder, QString::number(game.Traits.Index),
                                  QLatin1String(SizeNames[cardSize]), QLatin1String(table.Name));
    form->grab().save(file);
    const QSize card = TCardImages::CardPixelSize();
    std::printf("%s  %s, window %d x %d, cards %d x %d\n", qPrintable(file), game.Name().c_str(),
                form->width(), form->height(), card.width(), card.height());
    form->hide(); // no question about the unfinished hand
}

// Each dialog a game window opens, over it, as the screen shows it.
void ShootDialogs(const QString& folder) {
    TSharedForms forms;
    WriteIniInteger("Options", "BackgroundType", 1);
    WriteIniInteger("Options", "ImageNum", 11);
    WriteIniInteger("Options", "CardSize", 1);
    PlaceShotWindow("Poker Squares", 700, 560);
    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(300);
    Play(form);
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"statistics", [&] { form.btnStatsClick(); }},
        {"selecthand", [&] { form.mnuSelectHandClick(); }},
        {"options", [&] { form.btnOptionsClick(); }},
        {"question", [&] { form.btnNewHandClick(); }},
    };
    for (const auto& [name, open] : dialogs) {
        const QString file = QStringLiteral("%1/dialog-%2.png").arg(folder, QLatin1String(name));
        QTimer::singleShot(600, [file] {
            if (QScreen* screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(file);
            std::printf("%s\n", qPrintable(file));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        open();
    }
    form.hide();
}

// The game's window at its base size for the stored card size, dealing
// hand.
std::unique_ptr<TGameForm> OpenAtBaseSize(const TGameInfo& game, int hand) {
    PlaceShotWindow(game.Name().c_str(), 700, 560);
    std::unique_ptr<TGameForm> form = game.MakeWindow(game.Traits, nullptr);
    const TSize base = form->Table().BaseWindowSize();
    form->resize(base.Width, base.Height);
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    form->StartNewHand(hand);
    return form;
}

// Each game a few moves into a hand with the hint it gives then.
void ShootHints(const QString& folder) {
    WriteIniInteger("Options", "BackgroundType", 1);
    WriteIniInteger("Options", "ImageNum", 11);
    for (const TGameInfo& game : GameCatalogue()) {
        for (int cardSize : {0, 1}) {
            WriteIniInteger("Options", "CardSize", cardSize);
            GameHost().RebuildWallpaper();
            std::unique_ptr<TGameForm> form = OpenAtBaseSize(game, 3);
            for (int i = 0; i < 3; ++i)
                form->Game().MakeMove(form->Game().LegalMoves().front());
            form->mnuHintClick();
            (void)QTest::qWaitFor([&] { return form->Hint().Shown().has_value(); }, 5000);
            QTest::qWait(3 * TTableLayout::CardSettleMilliseconds);
            const QString file = QStringLiteral("%1/hint-%2-%3.png")
                                     .arg(folder, QString::number(game.Traits.Index),
                                          QLatin1String(SizeNames[cardSize]));
            form->grab().save(file);
            std::printf("%s  %s: %s\n", qPrintable(file), game.Name().c_str(),
                        form->Hint().Shown() ? MoveText(form->Hint().Shown()->Move).c_str()
                                             : "no hint");
            form->hide();
        }
    }
}

// Each game with the keyboard's mark moved a little way, and a card carried
// where the game has one to carry.
void ShootKeys(const QString& folder) {
    WriteIniInteger("Options", "CardSize", 1);
    for (const auto& [tableName, type, image] :
         {std::tuple{"rocks", 1, 11}, std::tuple{"light", 0, 0}}) {
        WriteIniInteger("Options", "BackgroundType", type);
        WriteIniInteger("Options", "ImageNum", image);
        WriteIniInteger("Options", "BGColor", 0xF0F0F0);
        GameHost().RebuildWallpaper();
        for (const TGameInfo& game : GameCatalogue()) {
            std::unique_ptr<TGameForm> form = OpenAtBaseSize(game, 3);
            for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space,
                                Qt::Key_Right})
                QTest::keyClick(form.get(), key);
            QTest::qWait(3 * TTableLayout::CardSettleMilliseconds);
            const QString file = QStringLiteral("%1/keys-%2-%3.png")
                                     .arg(folder, QString::number(game.Traits.Index),
                                          QLatin1String(tableName));
            form->grab().save(file);
            std::printf("%s  %s\n", qPrintable(file), game.Name().c_str());
            form->hide();
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "tableshots");
    if (!session.Ready())
        return 2;
    const int width = argc > 3 ? std::atoi(argv[2]) : 0;
    const int height = argc > 3 ? std::atoi(argv[3]) : 0;
    const int only = argc > 4 ? std::atoi(argv[4]) : -1;
    TCardImages::Install();
    // The wallpaper is made at the screen's size, as the program makes it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        SetDisplayInfo({screen->size().width(), screen->size().height(), 24, 1});
    ConnectGameWindows();
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--dialogs")) {
        ShootDialogs(session.Folder());
        return 0;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--keys")) {
        ShootKeys(session.Folder());
        return 0;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--hints")) {
        ShootHints(session.Folder());
        return 0;
    }
    for (const TGameInfo& game : GameCatalogue()) {
        if (only >= 0 && game.Traits.Index != only)
            continue;
        for (const TTable& table : Tables)
            for (int cardSize : {0, 1, 2})
                Shoot(session.Folder(), game, table, cardSize, width, height);
    }
    return 0;
}
