// Poker Squares with cards fitted to the window: maximised and at a small
// size, dealt and half played, saved as screenshots; and the time to draw a
// fitted set for a maximised 1920 x 1080 window: fitshots OUTDIR.
#include "cardimages.h"
#include "gamedata.h"
#include "gridlayout.h"
#include "pokersquaresform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

void Save(QWidget* form, const QString& file) {
    form->grab().save(file);
    std::printf("%s  %d x %d, cards %d x %d\n", qPrintable(file), form->width(), form->height(),
                TCardImages::CardPixelSize().width(), TCardImages::CardPixelSize().height());
}

void Shoot(const QString& name, int state, int width, int height) {
    WriteIniInteger("Poker Squares", "State", state);
    WriteIniInteger("Poker Squares", "Left", 20);
    WriteIniInteger("Poker Squares", "Top", 40);
    WriteIniInteger("Poker Squares", "Width", width);
    WriteIniInteger("Poker Squares", "Height", height);
    TPokerSquaresForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(200);
    form.StartNewHand(1);
    QTest::qWait(50);
    Save(&form, name + "-1-dealt.png");
    for (int cell = 0; cell < 12; ++cell) {
        TCardPileView* view = form.CardPileView[static_cast<std::size_t>(cell)];
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          view->mapTo(&form, QPoint(20, 20)));
    }
    QTest::qWait(50);
    Save(&form, name + "-2-half.png");
    form.hide(); // no question about the unfinished hand
}

void TimeFittedSet() {
    TGridLayoutInput in;
    in.ClientWidth = 1920;
    in.ClientHeight = 1080 - 30;
    in.Panel = {285, 277};
    const TSize card = FitGridCard(in);
    for (const double ratio : {1.0, 2.0}) {
        QElapsedTimer timer;
        timer.start();
        const int rounds = 5;
        for (int i = 0; i < rounds; ++i)
            (void)TCardImages::DrawImageSet(QSize(card.Width, card.Height), ratio);
        std::printf("fitted set %d x %d at ratio %.0f: %.1f ms\n", card.Width, card.Height, ratio,
                    static_cast<double>(timer.elapsed()) / rounds);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fitshots OUTDIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InitGameData((folder + "/Tressalo.INI").toStdString());
    TCardImages::Install();
    WriteIniInteger("Options", "CardSize", 2);
    // A maximised 1280 x 1024 screen (no window manager under Xvfb: its size).
    Shoot(folder + "/fit-1280x1024", 0, 1280, 1024);
    Shoot(folder + "/fit-small", 0, 640, 430);
    TimeFittedSet();
    return 0;
}
