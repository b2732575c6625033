// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the Poker Columns window in each look (small and large cards, solid
// colour and wallpaper), plays a whole hand by simulated presses, drags and
// cash-ins, and saves screenshots along the way: columnshots OUTDIR.  Run it
// under a real display (Xvfb) to see the drag picture in the screen shots.
#include "shell/catalogue.h"
#include "games/framework/window/cashinpanel.h"
#include "store/gamedata.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "tools/gameshots/shots.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

class Player {
public:
    explicit Player(TPokerColumnsForm& form) : form_(form) {}

    QPoint In(QWidget* widget, QPoint local) const { return widget->mapTo(&form_, local); }
    TCardPileView* Cell(int cell) const {
        return form_.CardPileView[static_cast<std::size_t>(cell)];
    }
    void Press(int cell) {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, In(Cell(cell), {20, 20}));
    }
    void CashIn(int line) {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                          In(form_.CashIn->lblLines[static_cast<std::size_t>(line)], {5, 5}));
    }
    // Presses the top row from the left, cashing in the bottom row whenever
    // the grid is full, while cards remain and at most `cards` times.
    void Place(int cards) {
        TPokerColumnsGame& game = form_.Columns();
        for (int placed = 0; placed < cards && game.DeckHoldsCards();) {
            int cell = 0;
            while (cell < GridSide && !(game.IsOpen(cell) && game.IsEmpty(cell)))
                ++cell;
            if (cell == GridSide) {
                CashIn(4);
                continue;
            }
            Press(cell);
            ++placed;
        }
    }
    // Holds a card lifted from one view over another.
    void HoldDrag(TCardPileView* from, QPoint grab, TCardPileView* over) {
        QWindow* window = form_.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, In(from, grab));
        QTest::mouseMove(window, In(from, grab + QPoint(8, 8)));
        QTest::mouseMove(window, In(over, {10, 10}));
        QTest::mouseMove(window, In(over, {22, 30}));
        QTest::qWait(100);
    }
    void Release(TCardPileView* over) {
        QTest::mouseRelease(form_.windowHandle(), Qt::LeftButton, {}, In(over, {22, 30}));
    }

private:
    TPokerColumnsForm& form_;
};

void Shoot(const QString& folder, const TLook& look) {
    PlaceShotWindow("Poker Columns", look.Small() ? 560 : 700, look.Small() ? 440 : 560);
    const QString name = folder + "/columns-" + look.Name();

    TPokerColumnsForm form(CatalogueRowOf<TPokerColumnsForm>().Traits);
    ShowForShots(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    SaveShot(&form, name + "-1-dealt.png");

    Player player(form);
    player.Place(14);
    QTest::qWait(50);
    SaveShot(&form, name + "-2-mid.png");

    // A drag from the deck, held over an upper empty cell.
    TCardPileView* deck = form.DeckPileView();
    const QPoint grab = deck->CardPosition(deck->Pile.GetCardCount() - 1) + QPoint(20, 30);
    player.HoldDrag(deck, grab, player.Cell(3));
    SaveShot(&form, name + "-3-dragging.png");
    player.Release(player.Cell(3));

    player.Place(10);
    QTest::qWait(50);
    if (look.CardSize == 1 && look.BackgroundType == 0) {
        // The popup menu with its Cash In submenu open.
        form.Commands().PopupMenu1()->popup(form.mapToGlobal(QPoint(150, 150)));
        QTest::qWait(100);
        form.Commands().PopupMenu1()->setActiveAction(form.CashIn->mnuCashInEntry);
        form.CashIn->mnuCashIn->popup(
            form.Commands().PopupMenu1()->mapToGlobal(QPoint(form.Commands().PopupMenu1()->width(), 0)));
        QTest::qWait(150);
        SaveShot(&form, name + "-menu.png");
        form.CashIn->mnuCashIn->hide();
        form.Commands().PopupMenu1()->hide();
    }
    SaveShot(&form, name + "-4-full.png");

    // The deck runs out; a card of the grid dragged over another column.
    player.Place(60);
    QTest::qWait(50);
    SaveShot(&form, name + "-5-deck-empty.png");
    TPokerColumnsGame& game = form.Columns();
    int from = 0;
    while (from < GridPlaces && game.IsEmpty(from))
        ++from;
    int to = 0;
    while (to < GridPlaces &&
           (!(game.IsOpen(to) && game.IsEmpty(to)) || to % GridSide == from % GridSide))
        ++to;
    if (from < GridPlaces && to < GridPlaces) {
        player.HoldDrag(player.Cell(from), {30, 40}, player.Cell(to));
        SaveShot(&form, name + "-6-rearranging.png");
        player.Release(player.Cell(to));
    }

    // Cash in what can be cashed until the hand is over.
    for (int guard = 0; guard < 20 && game.HandInProgress(); ++guard) {
        int line = 0;
        while (line < LineCount && !game.CanCashIn(line))
            ++line;
        if (line == LineCount)
            break;
        player.CashIn(line);
    }
    QTest::qWait(50);
    SaveShot(&form, name + "-7-finished.png");
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "columnshots");
    if (!session.Ready())
        return 2;
    session.EachLook([&](const TLook& look) { Shoot(session.Folder(), look); });
    return 0;
}
