// SPDX-License-Identifier: GPL-3.0-or-later
// Cards fitted to the window: Poker Squares and Poker Holdem maximised on the
// screen they run on (under a window manager), dealt and half played, and
// the other five game windows dealt, saved as screenshots with the card size
// they show: fitshots OUTDIR.  Run it on a screen of the size wanted, with
// QT_SCALE_FACTOR for a scaled screen.
#include "shell/catalogue.h"
#include "cards/views/cardimages.h"
#include "store/gamedata.h"
#include "games/framework/window/gameform.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "tools/gameshots/shots.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <string>

namespace {

void Save(QWidget* form, const QString& file) {
    // Past the settling of the last resize: the cards drawn for the size.
    QTest::qWait(3 * TTableLayout::CardSettleMilliseconds);
    form->grab().save(file);
    const QSize card = TCardImages::CardPixelSize();
    std::printf("%s  window %d x %d (ratio %.2f), cards %d x %d, drawn %s\n", qPrintable(file),
                form->width(), form->height(), form->devicePixelRatioF(), card.width(),
                card.height(), TCardImages::FittedSetPending() ? "later" : "for the size");
}

template <typename TForm> void Shoot(const QString& name, const std::function<void(TForm&)>& play) {
    TForm form(CatalogueRowOf<TForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(500); // the window manager maximises it
    form.StartNewHand(1);
    Save(&form, name + "-1-dealt.png");
    if (play) {
        play(form);
        Save(&form, name + "-2-midgame.png");
    }
    form.hide(); // no question about the unfinished hand
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "fitshots");
    if (!session.Ready())
        return 2;
    const QString& folder = session.Folder();
    TCardImages::Install();
    WriteIniInteger("Options", "CardSize", 2);
    for (const TGameInfo& game : GameCatalogue()) // every game window maximised
        WriteIniInteger(game.Name(), "State", 2);
    Shoot<TPokerSquaresForm>(folder + "/squares", [](TPokerSquaresForm& form) {
        for (int cell = 0; cell < 12; ++cell) {
            TCardPileView* view = form.CardPileView[static_cast<std::size_t>(cell)];
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              view->mapTo(&form, QPoint(20, 20)));
        }
    });
    Shoot<TPokerHoldemForm>(folder + "/holdem", [](TPokerHoldemForm& form) {
        form.btnHold[0]->click();
        form.btnHold[3]->click();
        form.btnDeal->click();
        form.btnCashIn->click();
        form.btnHold[1]->click();
        form.btnDeal->click();
    });
    Shoot<TPokerShuffleForm>(folder + "/shuffle", {});
    Shoot<TPokerColumnsForm>(folder + "/columns", {});
    Shoot<TPokerEliminationForm>(folder + "/elimination", {});
    Shoot<TPokerPuzzleForm>(folder + "/puzzle", {});
    Shoot<TPokerYachtForm>(folder + "/yacht", {});
    return 0;
}
