// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the Poker Squares window in each look (small and large cards, solid
// colour and wallpaper), plays a whole game by simulated clicks and a drag,
// and saves screenshots along the way: gameshots OUTDIR.  Run it under a real
// display (Xvfb) to see the drag picture in the screen shots.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/framework/window/selecthand.h"
#include "tools/gameshots/shots.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QPoint InWindow(QWidget* form, QWidget* widget, QPoint local) {
    return widget->mapTo(form, local);
}

void Shoot(const QString& folder, const TLook& look) {
    PlaceShotWindow("Poker Squares", look.Small() ? 560 : 700, look.Small() ? 400 : 560);
    const QString name = folder + "/" + look.Name();

    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    ShowForShots(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    SaveShot(&form, name + "-1-dealt.png");

    QWindow* window = form.windowHandle();
    auto click = [&](int cell) {
        TCardPileView* view = form.CardPileView[static_cast<std::size_t>(cell)];
        QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(&form, view, {20, 20}));
    };
    for (int cell = 0; cell < 12; ++cell)
        click(cell);
    QTest::qWait(50);
    SaveShot(&form, name + "-2-half.png");

    // The hint mark over the suggested cell.
    form.mnuHintClick();
    (void)QTest::qWaitFor([&] { return form.HintCell() >= 0; }, 20000);
    QTest::qWait(50);
    SaveShot(&form, name + "-hint.png");

    if (look.CardSize == 1 && look.BackgroundType == 0) {
        // The popup menu, and the question before an unfinished hand is left.
        form.Commands().PopupMenu1()->popup(form.mapToGlobal(QPoint(200, 200)));
        QTest::qWait(100);
        SaveShot(&form, name + "-menu.png");
        form.Commands().PopupMenu1()->hide();
        QTimer::singleShot(200, [&] {
            SaveShot(&form, name + "-question.png");
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        form.btnNewHandClick();
    }

    // A drag from the deck, held over a free cell.
    TCardPileView* deck = form.DeckPileView();
    const int top = deck->Pile.GetCardCount() - 1;
    const QPoint grab = deck->CardPosition(top) + QPoint(20, 30);
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(&form, deck, grab));
    TCardPileView* target = form.CardPileView[18];
    QTest::mouseMove(window, InWindow(&form, target, {10, 10}));
    QTest::mouseMove(window, InWindow(&form, target, {22, 30}));
    QTest::qWait(100);
    SaveShot(&form, name + "-3-dragging.png");
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(&form, target, {22, 30}));

    for (int cell = 12; cell < GridPlaces; ++cell)
        click(cell);
    QTest::qWait(50);
    SaveShot(&form, name + "-4-full.png");
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "gameshots");
    if (!session.Ready())
        return 2;
    session.EachLook([&](const TLook& look) { Shoot(session.Folder(), look); });
    // The Select Hand dialog as the player meets it.
    TSelectHandForm select;
    select.Tag = 1234;
    select.show();
    (void)QTest::qWaitForWindowExposed(&select);
    QTest::qWait(50);
    SaveShot(&select, session.Folder() + "/select-hand.png");
    select.hide();
    return 0;
}
