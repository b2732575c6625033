// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the draw games (Poker Holdem, Poker Yacht) in each look (small and
// large cards, solid colour and wallpaper) by simulated clicks and keys, and
// saves screenshots along the way: drawshots OUTDIR.  Run it under Xvfb.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "shell/shellgamehost.h"
#include "tools/gameshots/shots.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

// Maps the widget-local point into the form's coordinates and clicks on the form's window, so the
// click reaches whatever widget lies there.
void Click(QWidget* form, QWidget* widget, QPoint local = {10, 10}) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form, local));
}

void ShootHoldem(const QString& name, bool small) {
    // The window's place and size are stored before the form is built, with one size for small
    // cards and another for large.
    PlaceShotWindow("Poker Holdem", small ? 576 : 699, small ? 392 : 427);
    TPokerHoldemForm form(CatalogueRowOf<TPokerHoldemForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    // Starts the hand from the fixed value 1, so every look shows the same deal.
    form.StartNewHand(1);
    QTest::qWait(50);
    SaveShot(&form, name + "-1-dealt.png", false);

    // Holds the first and fourth cards, deals, cashes in, then goes on with a few key presses
    // before the middle shot.
    Click(&form, form.btnHold[0]);
    Click(&form, form.btnHold[3]);
    Click(&form, form.btnDeal, {40, 30});
    Click(&form, form.btnCashIn, {40, 30});
    QTest::keyClick(&form, '2');
    QTest::keyClick(&form, 'd');
    QTest::keyClick(&form, 'C');
    QTest::keyClick(&form, '1');
    QTest::keyClick(&form, '4');
    QTest::qWait(50);
    SaveShot(&form, name + "-2-mid.png", false);

    // Deals by key until the deal button turns disabled.
    while (form.btnDeal->isEnabled())
        QTest::keyClick(&form, 'd');
    QTest::qWait(50);
    SaveShot(&form, name + "-3-drawing-over.png", false);

    for (int hand = 0; hand < 10; ++hand)
        QTest::keyClick(&form, 'c');
    QTest::qWait(50);
    SaveShot(&form, name + "-4-finished.png", false);
    form.close();
}

void ShootYacht(const QString& name, bool small) {
    // Sizes the window for small or large cards, as for Poker Holdem.
    PlaceShotWindow("Poker Yacht", small ? 486 : 598, small ? 464 : 468);
    TPokerYachtForm form(CatalogueRowOf<TPokerYachtForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    SaveShot(&form, name + "-1-dealt.png", false);

    Click(&form, form.btnHold[1]);
    Click(&form, form.btnHold[2]);
    Click(&form, form.btnDeal, {40, 30});
    // Scores these categories through the form's input, without clicking the card table.
    for (int index : {5, 2, 8, 11, 15, 0})
        form.Input().Make(TMove::ScoreCategory(index));
    // Holds a card and deals twice more, so a new hand stands ready to point at.
    Click(&form, form.btnHold[0]);
    Click(&form, form.btnDeal, {40, 30});
    Click(&form, form.btnDeal, {40, 30});
    // Pointing at an open category shows what the hand would score there.
    QLabel* hint = form.lblHand[9];
    QTest::mouseMove(form.windowHandle(), hint->mapTo(&form, QPoint(20, 6)));
    // The hint needs time to show before the shot.
    QTest::qWait(900);
    SaveShot(&form, name + "-2-mid.png", false);

    // Offers every category index in turn, which ends the game for the last shot.
    for (int index = 0; index < CategoryCount; ++index)
        form.Input().Make(TMove::ScoreCategory(index));
    QTest::qWait(50);
    SaveShot(&form, name + "-3-finished.png", false);
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "drawshots");
    // Exits with 2 when the session is not ready to shoot.
    if (!session.Ready())
        return 2;
    // The program's own pictures and wallpaper.
    ConnectGameWindows();
    // For each look, both games are played, and their files are named by folder, game and look.
    session.EachLook([&](const TLook& look) {
        ShootHoldem(session.Folder() + "/holdem-" + look.Name(), look.Small());
        ShootYacht(session.Folder() + "/yacht-" + look.Name(), look.Small());
    });
    return 0;
}
