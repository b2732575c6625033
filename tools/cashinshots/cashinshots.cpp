// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the Poker Elimination and Poker Puzzle windows in each look (small and large cards,
// solid colour and wallpaper), plays a whole hand by simulated clicks and
// drags, and saves screenshots along the way: cashinshots OUTDIR.  Run it
// under a real display (Xvfb) to see the drag picture and the menus.
#include "shell/catalogue.h"
#include "games/framework/window/cashinpanel.h"
#include "store/gamedata.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void Save(QWidget* form, const QString& file) {
    QTest::qWait(60);
    form->grab().save(file);
    // The whole screen too, so drag pictures and menus over the window show.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QString(file).replace(".png", "-screen.png"));
    std::printf("%s\n", qPrintable(file));
}

void PlaceWindow(const char* section, int cardSize) {
    WriteIniInteger(section, "State", 0);
    WriteIniInteger(section, "Left", 20);
    WriteIniInteger(section, "Top", 40);
    WriteIniInteger(section, "Width", cardSize == 0 ? 560 : 700);
    WriteIniInteger(section, "Height", cardSize == 0 ? 440 : 560);
}

class TShooter {
public:
    TShooter(QWidget* form, QString name) : form_(form), name_(std::move(name)) {}
    void Shot(const char* what) { Save(form_, name_ + "-" + what + ".png"); }
    QPoint At(QWidget* widget, QPoint local) const { return widget->mapTo(form_, local); }
    void Click(QWidget* widget, QPoint local = {20, 20}) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, At(widget, local));
    }
    // Presses on one widget and holds the drag over another.
    void HoldDrag(QWidget* from, QPoint fromLocal, QWidget* to, QPoint toLocal) {
        QWindow* window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, At(from, fromLocal));
        QTest::mouseMove(window, At(from, fromLocal + QPoint(10, 10)));
        QTest::mouseMove(window, At(to, toLocal - QPoint(4, 4)));
        QTest::mouseMove(window, At(to, toLocal));
    }
    void Release(QWidget* to, QPoint toLocal) {
        QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, At(to, toLocal));
    }
    // The popup menu with its "Cash In" submenu open.
    void ShootCashInMenu(TGameForm& form, TCashInPanel& cashIn) {
        form.Commands().PopupMenu1()->popup(form.mapToGlobal(QPoint(120, 120)));
        QTest::qWait(100);
        form.Commands().PopupMenu1()->setActiveAction(cashIn.mnuCashInEntry);
        cashIn.mnuCashIn->popup(form.Commands().PopupMenu1()->geometry().topRight());
        QTest::qWait(100);
        Shot("menu");
        cashIn.mnuCashIn->hide();
        form.Commands().PopupMenu1()->hide();
    }

private:
    QWidget* form_;
    QString name_;
};

void ShootElimination(const QString& folder, int cardSize, int backgroundType) {
    PlaceWindow("Poker Elimination", cardSize);
    TPokerEliminationForm form(CatalogueRowOf<TPokerEliminationForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    std::printf("Poker Elimination: %d dots per inch, minimum size %d x %d\n", form.logicalDpiY(),
                form.minimumWidth(), form.minimumHeight());
    TShooter shoot(&form, QStringLiteral("%1/elimination-%2-%3")
                              .arg(folder, cardSize == 0 ? "small" : "large",
                                   backgroundType == 0 ? "colour" : "wallpaper"));
    TPokerEliminationGame& game = form.Elimination();
    form.StartNewHand(11);
    shoot.Shot("1-dealt");

    auto place = [&](int p) { return form.CardPileView[static_cast<std::size_t>(p)]; };
    for (int p : {0, 1, 2, 3, 4, 5, 10, 15, 20, 6, 7, 12})
        shoot.Click(place(p));
    shoot.Shot("2-rows-ready");
    if (cardSize == 1 && backgroundType == 0) {
        shoot.ShootCashInMenu(form, *form.CashIn);
    }
    shoot.Click(form.CashIn->lblLines[0], {5, 5});
    form.CashIn->mnuLines[5]->trigger();
    shoot.Shot("3-cashed-in");

    // A card from the deck held over an open place.
    TCardPileView* deck = form.DeckPileView();
    const QPoint top = deck->CardPosition(deck->Pile.GetCardCount() - 1) + QPoint(30, 40);
    shoot.HoldDrag(deck, top, place(18), {25, 30});
    shoot.Shot("4-dragging");
    shoot.Release(place(18), {25, 30});

    // The rest of the deck: fill the places in order, cash in a full grid's
    // fifth column, until the deck is empty.
    while (game.Deck().GetCardCount() > 0) {
        int open = -1;
        for (int p = GridPlaces - 1; p >= 0; --p)
            if (place(p)->Pile.GetCardCount() == 0)
                open = p;
        if (open < 0)
            shoot.Click(form.CashIn->lblLines[9], {5, 5});
        else
            shoot.Click(place(open));
    }
    shoot.Shot("5-rearranging");
    // A card of the grid held over an empty place.
    int empty = -1;
    for (int p = 0; p < GridPlaces; ++p)
        if (place(p)->Pile.GetCardCount() == 0 && empty < 0)
            empty = p;
    shoot.HoldDrag(place(0), {30, 40}, place(empty), {30, 40});
    shoot.Shot("6-rearranging-drag");
    shoot.Release(place(empty), {30, 40});

    // Cash in what can be cashed, gathering cards into row 1 otherwise.
    for (int guard = 0; guard < 200 && game.HandInProgress(); ++guard) {
        int line = -1;
        for (int l = 0; l < LineCount; ++l)
            if (game.Choices()[static_cast<std::size_t>(l)].Complete && line < 0)
                line = l;
        if (line >= 0) {
            shoot.Click(form.CashIn->lblLines[static_cast<std::size_t>(line)], {5, 5});
            continue;
        }
        int hole = -1, from = -1;
        for (int p = 0; p < GridSide; ++p)
            if (place(p)->Pile.GetCardCount() == 0 && hole < 0)
                hole = p;
        for (int p = GridPlaces - 1; p >= GridSide; --p)
            if (place(p)->Pile.GetCardCount() == 1 && from < 0)
                from = p;
        if (hole < 0 || from < 0)
            break;
        shoot.HoldDrag(place(from), {30, 40}, place(hole), {30, 40});
        shoot.Release(place(hole), {30, 40});
    }
    shoot.Shot("7-finished");
    form.close();
}

void ShootPuzzle(const QString& folder, int cardSize, int backgroundType) {
    PlaceWindow("Poker Puzzle", cardSize);
    TPokerPuzzleForm form(CatalogueRowOf<TPokerPuzzleForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    TShooter shoot(&form, QStringLiteral("%1/puzzle-%2-%3")
                              .arg(folder, cardSize == 0 ? "small" : "large",
                                   backgroundType == 0 ? "colour" : "wallpaper"));
    TPokerPuzzleGame& game = form.Puzzle();
    form.StartNewHand(5);
    shoot.Shot("1-dealt");
    auto place = [&](int p) { return form.CardPileView[static_cast<std::size_t>(p)]; };
    for (int p : {7, 2, 1})
        shoot.Click(place(p));
    shoot.Click(form.CashIn->lblLines[4], {5, 5});
    shoot.Shot("2-slid-and-cashed");
    if (cardSize == 1 && backgroundType == 0)
        shoot.ShootCashInMenu(form, *form.CashIn);
    // Rows 4 and 5 in turn until the deck is used up: dead places appear.
    for (int i = 0; i < 6 && game.Deck().GetCardCount() > 0; ++i) {
        const int line = i % 2 == 0 ? 3 : 4;
        if (game.Choices()[static_cast<std::size_t>(line)].Complete)
            shoot.Click(form.CashIn->lblLines[static_cast<std::size_t>(line)], {5, 5});
    }
    shoot.Shot("3-dead-places");
    // Whatever can still be cashed in.
    for (int guard = 0; guard < 10 && game.HandInProgress(); ++guard)
        for (int line = 0; line < LineCount; ++line)
            if (game.Choices()[static_cast<std::size_t>(line)].Complete) {
                shoot.Click(form.CashIn->lblLines[static_cast<std::size_t>(line)], {5, 5});
                break;
            }
    shoot.Shot("4-no-more-lines");
    game.Close(); // put away without the question
    form.close();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cashinshots OUTDIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    RegisterGamesWithStore();
    InitGameData((folder + "/Tressalo.INI").toStdString());
    for (int cardSize : {0, 1})
        for (int background : {0, 1}) {
            WriteIniInteger("Options", "CardSize", cardSize);
            WriteIniInteger("Options", "BackgroundType", background);
            ShootElimination(folder, cardSize, background);
            ShootPuzzle(folder, cardSize, background);
        }
    CloseGameData();
    return 0;
}
