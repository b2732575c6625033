// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the Poker Shuffle window in each look (small and large cards, solid
// colour and wallpaper), plays swaps by simulated drags and saves screenshots
// along the way: shuffleshots OUTDIR.  Run it under a real display (Xvfb) to
// see the drag picture in the screen shots.
#include "shell/catalogue.h"
#include "store/gamedata.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "tools/gameshots/shots.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void Shoot(const QString& folder, const TLook& look) {
    PlaceShotWindow("Poker Shuffle", look.Small() ? 560 : 700, look.Small() ? 391 : 560);
    const QString name = folder + "/shuffle-" + look.Name();

    TPokerShuffleForm form(CatalogueRowOf<TPokerShuffleForm>().Traits);
    ShowForShots(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    SaveShot(&form, name + "-1-dealt.png");

    QWindow* window = form.windowHandle();
    auto at = [&](int place, QPoint local) {
        return form.CardPileView[static_cast<std::size_t>(place)]->mapTo(&form, local);
    };
    auto swap = [&](int from, int to) {
        QTest::mousePress(window, Qt::LeftButton, {}, at(from, {20, 20}));
        QTest::mouseMove(window, at(from, {28, 28}));
        QTest::mouseMove(window, at(to, {20, 20}));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(to, {20, 20}));
    };
    // Gather hand 1's cards a little: a few swaps.
    const int swaps[][2] = {{0, 12}, {3, 21}, {7, 9}, {16, 4}};
    for (const auto& s : swaps)
        swap(s[0], s[1]);
    QTest::qWait(50);
    SaveShot(&form, name + "-2-swapped.png");

    // A card lifted and held between two places: its place shows the ring.
    QTest::mousePress(window, Qt::LeftButton, {}, at(6, {20, 20}));
    QTest::mouseMove(window, at(6, {28, 28}));
    QTest::mouseMove(window, at(18, {10, 10}));
    QTest::mouseMove(window, at(18, {24, 34}));
    QTest::qWait(100);
    SaveShot(&form, name + "-3-dragging.png");
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(18, {24, 34}));

    if (look.CardSize == 1 && look.BackgroundType == 0) {
        form.Commands().PopupMenu1()->popup(form.mapToGlobal(QPoint(200, 200)));
        QTest::qWait(100);
        SaveShot(&form, name + "-menu.png");
        form.Commands().PopupMenu1()->hide();
    }
    // Undo all but the first swap: the position the player stops at.
    for (int i = 0; i < 4; ++i)
        form.mnuUndoClick();
    QTest::qWait(50);
    SaveShot(&form, name + "-4-undone.png");
    // A bigger window: the grid spreads out.
    form.resize(form.width() + 200, form.height() + 120);
    QTest::qWait(100);
    SaveShot(&form, name + "-5-larger.png");
    // Leaving after a swap asks first: the question, answered Yes.
    QTimer::singleShot(200, [&] {
        SaveShot(&form, name + "-6-question.png");
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    TShotSession session(argc, argv, "shuffleshots");
    if (!session.Ready())
        return 2;
    session.EachLook([&](const TLook& look) { Shoot(session.Folder(), look); });
    return 0;
}
