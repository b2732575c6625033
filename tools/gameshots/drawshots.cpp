// Plays the draw games (Poker Holdem, Poker Yacht) in each look (small and
// large cards, solid colour and wallpaper) by simulated clicks and keys, and
// saves screenshots along the way: drawshots OUTDIR.  Run it under Xvfb.
#include "gamedata.h"
#include "pokerholdemform.h"
#include "pokeryachtform.h"
#include "shellgamehost.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

void Save(QWidget* form, const QString& file) {
    form->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

void Click(QWidget* form, QWidget* widget, QPoint local = {10, 10}) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form, local));
}

void PlaceWindow(const char* section, int width, int height) {
    WriteIniInteger(section, "State", 0);
    WriteIniInteger(section, "Left", 20);
    WriteIniInteger(section, "Top", 40);
    WriteIniInteger(section, "Width", width);
    WriteIniInteger(section, "Height", height);
}

void ShootHoldem(const QString& name, bool small) {
    PlaceWindow("Poker Holdem", small ? 576 : 699, small ? 392 : 427);
    TPokerHoldemForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    Save(&form, name + "-1-dealt.png");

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
    Save(&form, name + "-2-mid.png");

    while (form.btnDeal->isEnabled())
        QTest::keyClick(&form, 'd');
    QTest::qWait(50);
    Save(&form, name + "-3-drawing-over.png");

    for (int hand = 0; hand < 10; ++hand)
        QTest::keyClick(&form, 'c');
    QTest::qWait(50);
    Save(&form, name + "-4-finished.png");
    form.close();
}

void ShootYacht(const QString& name, bool small) {
    PlaceWindow("Poker Yacht", small ? 486 : 598, small ? 464 : 468);
    TPokerYachtForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.StartNewHand(1);
    QTest::qWait(50);
    Save(&form, name + "-1-dealt.png");

    Click(&form, form.btnHold[1]);
    Click(&form, form.btnHold[2]);
    Click(&form, form.btnDeal, {40, 30});
    for (int index : {5, 2, 8, 11, 15, 0})
        form.CategoryClick(index);
    Click(&form, form.btnHold[0]);
    Click(&form, form.btnDeal, {40, 30});
    Click(&form, form.btnDeal, {40, 30});
    // Pointing at an open category shows what the hand would score there.
    QLabel* hint = form.lblHand[9];
    QTest::mouseMove(form.windowHandle(), hint->mapTo(&form, QPoint(20, 6)));
    QTest::qWait(900);
    Save(&form, name + "-2-mid.png");

    for (int index = 0; index < CategoryCount; ++index)
        form.CategoryClick(index);
    QTest::qWait(50);
    Save(&form, name + "-3-finished.png");
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawshots OUTDIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InitGameData((folder + "/Tressalo.INI").toStdString());
    // The program's own pictures and wallpaper.
    ConnectGameWindows();
    for (int cardSize : {0, 1})
        for (int background : {0, 1}) {
            WriteIniInteger("Options", "CardSize", cardSize);
            WriteIniInteger("Options", "BackgroundType", background);
            const QString look = QStringLiteral("%1-%2").arg(
                cardSize == 0 ? "small" : "large", background == 0 ? "colour" : "wallpaper");
            ShootHoldem(folder + "/holdem-" + look, cardSize == 0);
            ShootYacht(folder + "/yacht-" + look, cardSize == 0);
        }
    CloseGameData();
    return 0;
}
