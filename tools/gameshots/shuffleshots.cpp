// Opens the Poker Shuffle window in each look (small and large cards, solid
// colour and wallpaper), plays swaps by simulated drags and saves screenshots
// along the way: shuffleshots OUTDIR.  Run it under a real display (Xvfb) to
// see the drag picture in the screen shots.
#include "gamedata.h"
#include "pokershuffleform.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void Save(QWidget* form, const QString& file) {
    form->grab().save(file);
    // The whole screen too, so the drag picture over the window shows.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QString(file).replace(".png", "-screen.png"));
    std::printf("%s\n", qPrintable(file));
}

void Shoot(const QString& folder, int cardSize, int backgroundType) {
    WriteIniInteger("Options", "CardSize", cardSize);
    WriteIniInteger("Options", "BackgroundType", backgroundType);
    WriteIniInteger("Poker Shuffle", "State", 0);
    WriteIniInteger("Poker Shuffle", "Left", 20);
    WriteIniInteger("Poker Shuffle", "Top", 40);
    WriteIniInteger("Poker Shuffle", "Width", cardSize == 0 ? 560 : 700);
    WriteIniInteger("Poker Shuffle", "Height", cardSize == 0 ? 391 : 560);
    const QString name = QStringLiteral("%1/shuffle-%2-%3")
                             .arg(folder, cardSize == 0 ? "small" : "large",
                                  backgroundType == 0 ? "colour" : "wallpaper");

    TPokerShuffleForm form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(100);
    std::printf("%d dots per inch, minimum size %d x %d\n", form.logicalDpiY(), form.minimumWidth(),
                form.minimumHeight());
    form.StartNewHand(1);
    QTest::qWait(50);
    Save(&form, name + "-1-dealt.png");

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
    Save(&form, name + "-2-swapped.png");

    // A card lifted and held between two places: its place shows the ring.
    QTest::mousePress(window, Qt::LeftButton, {}, at(6, {20, 20}));
    QTest::mouseMove(window, at(6, {28, 28}));
    QTest::mouseMove(window, at(18, {10, 10}));
    QTest::mouseMove(window, at(18, {24, 34}));
    QTest::qWait(100);
    Save(&form, name + "-3-dragging.png");
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(18, {24, 34}));

    if (cardSize == 1 && backgroundType == 0) {
        form.PopupMenu1->popup(form.mapToGlobal(QPoint(200, 200)));
        QTest::qWait(100);
        Save(&form, name + "-menu.png");
        form.PopupMenu1->hide();
    }
    // Undo all but the first swap: the position the player stops at.
    for (int i = 0; i < 4; ++i)
        form.mnuUndoClick();
    QTest::qWait(50);
    Save(&form, name + "-4-undone.png");
    // A bigger window: the grid spreads out.
    form.resize(form.width() + 200, form.height() + 120);
    QTest::qWait(100);
    Save(&form, name + "-5-larger.png");
    // Leaving after a swap asks first: the question, answered Yes.
    QTimer::singleShot(200, [&] {
        Save(&form, name + "-6-question.png");
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: shuffleshots OUTDIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InitGameData((folder + "/Tressalo.INI").toStdString());
    for (int cardSize : {0, 1})
        for (int background : {0, 1})
            Shoot(folder, cardSize, background);
    CloseGameData();
    return 0;
}
