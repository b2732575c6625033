// SPDX-License-Identifier: GPL-3.0-or-later
// A window of pile views to look at: fanned piles, framed cells and the
// empty-pile marks, on a green table and on a wallpaper table.
//   pileview_demo [--drag] [--grab FILE]
// --drag lifts the deck's top card and holds it over a cell of the wallpaper
// table; --grab saves a picture of the window and quits.
#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

// A table painted with a wallpaper from its top-left corner.
class TWallTable : public QWidget {
public:
    // Paints the wallpaper once into a 1200 x 900 pixmap. It is a checkerboard of 24-pixel squares
    // in two browns, since x and y are multiples of 24. Each square is crossed by a lighter line
    // from its bottom-left to its top-right corner.
    explicit TWallTable(QWidget* parent) : QWidget(parent), wall_(1200, 900) {
        QPainter p(&wall_);
        for (int y = 0; y < wall_.height(); y += 24)
            for (int x = 0; x < wall_.width(); x += 24) {
                const bool dark = ((x + y) / 24) % 2 != 0;
                p.fillRect(x, y, 24, 24, dark ? QColor(96, 62, 40) : QColor(128, 86, 52));
                p.setPen(QColor(150, 110, 70));
                p.drawLine(x, y + 23, x + 23, y);
            }
    }
    // Lent to the wall table's views as their BackgroundBitmap. The table is their parent, so the
    // pixmap lives as long as they do.
    const QPixmap& Wall() const { return wall_; }

protected:
    // Draws the pixmap from the table's top-left. A view in FS_BITMAP mode takes the wallpaper
    // under its own bounds in the table, so the view's pixels line up with the table's.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, wall_);
    }

private:
    QPixmap wall_;
};

// Members are destroyed in reverse order: views, then window with every view, then cards. The raw
// card pointers in the piles therefore never outlive their cards.
struct TDemo {
    std::vector<std::unique_ptr<TCard>> cards;
    QWidget window;
    std::vector<TCardPileView*> views;

    TCard* Card(int number, bool faceUp) {
        cards.push_back(std::make_unique<TCard>(number));
        cards.back()->FaceUp = faceUp;
        return cards.back().get();
    }

    // The table owns the new view. views keeps raw pointers in creation order, which main indexes
    // into.
    TCardPileView* View(QWidget* table, QRect bounds, float dx, float dy) {
        auto* view = new TCardPileView(table);
        view->setGeometry(bounds);
        view->SetXOffset(dx);
        view->SetYOffset(dy);
        views.push_back(view);
        return view;
    }

    // The same set of piles on either table.
    void Fill(QWidget* table, int firstCard) {
        // 25 cards stepped 8 pixels end at 24 * 8 + 72 = 264, the view's width; only the last card
        // is face up.
        TCardPileView* deck = View(table, {8, 8, 264, 100}, 8.0f, 0.0f);
        deck->SetAllowDrag(true);
        deck->SetState(FS_EMPTY);
        for (int i = 0; i < 25; ++i)
            deck->Pile.AddCard(Card((firstCard + i * 5) % DeckSize, i == 24));
        // Starts a drag only for a left press on the top card; any other press is refused.
        deck->OnMouseDown = [](TCardPileView* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                               int, int) {
            return button == Qt::LeftButton && sender->SelectedCard &&
                   sender->SelectedCard == sender->Pile.CardAt(TCardPile::TopIndex);
        };

        // Tall enough for five cards stepped 22: 100 + 4 * 22.
        TCardPileView* column = View(table, {8, 120, 72, 100 + 4 * 22}, 0.0f, 22.0f);
        for (int i = 0; i < 5; ++i)
            column->Pile.AddCard(Card((firstCard + 30 + i * 7) % DeckSize, true));

        const _PileBitmap marks[] = {FS_BLANK, FS_RECYCLE, FS_EMPTY, FS_LATTICE};
        for (int i = 0; i < 4; ++i) {
            // Four framed cells, one per empty-pile mark, each accepting a drag only from this
            // table's own deck.
            TCardPileView* cell = View(table, {96 + i * 80, 120, 72, 100}, 0.0f, 0.0f);
            cell->SetIsBordered(true);
            cell->SetState(marks[i]);
            cell->OnDragOver = [deck](QWidget*, TCardPileView* source, int, int, TDragState,
                                      bool& accept) {
                accept = source == deck;
            };
        }
        TCardPileView* framedCard = View(table, {96, 232, 72, 100}, 0.0f, 0.0f);
        framedCard->SetIsBordered(true);
        framedCard->Pile.AddCard(Card((firstCard + 12) % DeckSize, true));
        // 2.5-pixel steps; positions truncate toward zero.
        TCardPileView* backs = View(table, {184, 232, 150, 100}, 2.5f, 0.0f);
        for (int i = 0; i < 12; ++i)
            backs->Pile.AddCard(Card((firstCard + 40 + i) % DeckSize, i == 11));
        // The table shows the drag image and refuses every drop, so releasing over bare table
        // leaves no target.
        TDragSession::SetShowsDragImage(table, true);
        TDragSession::SetDragOverHandler(
            table, [](QWidget*, TCardPileView*, int, int, TDragState, bool& accept) { accept = false; });
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    TCardImages::SetBackIndex(1);

    TDemo demo;
    demo.window.setWindowTitle(QStringLiteral("Pile views"));
    demo.window.resize(2 * 420, 350);
    auto* green = new QWidget(&demo.window);
    green->setGeometry(0, 0, 420, 350);
    QPalette felt = green->palette();
    felt.setColor(QPalette::Window, QColor(0x22, 0xB0, 0x66));
    green->setPalette(felt);
    green->setAutoFillBackground(true);
    auto* wall = new TWallTable(&demo.window);
    wall->setGeometry(420, 0, 420, 350);
    demo.Fill(green, 0);
    // Fill adds views in a fixed order: the deck, the column, then the four cells. So
    // views[firstWallView + 3] is the wall table's second cell, the FS_RECYCLE one.
    const std::size_t firstWallView = demo.views.size();
    demo.Fill(wall, 3);
    for (std::size_t i = firstWallView; i < demo.views.size(); ++i) {
        demo.views[i]->BackgroundBitmap = &wall->Wall();
        demo.views[i]->SetBackgroundMode(FS_BITMAP);
    }
    demo.window.show();
    // The mouse input and the grab need a window on screen; the demo exits with 1 otherwise.
    if (!QTest::qWaitForWindowExposed(&demo.window))
        return 1;

    if (args.contains(QStringLiteral("--drag"))) {
        // Pick the green deck's top card and hold it over the wallpaper's
        // framed ring cell, grabbed near its top-left corner.
        QWindow* handle = demo.window.windowHandle();
        // The deck's top card starts at 24 * 8 = 192, so this presses 10 pixels into it.
        const QPoint deckTop = demo.views[0]->mapTo(&demo.window, QPoint(192 + 10, 12));
        QTest::mousePress(handle, Qt::LeftButton, {}, deckTop);
        TCardPileView* ring = demo.views[firstWallView + 3];
        // A second small move follows, so the cell receives a drag move as well as the enter.
        QTest::mouseMove(handle, ring->mapTo(&demo.window, QPoint(30, 30)));
        QTest::mouseMove(handle, ring->mapTo(&demo.window, QPoint(34, 34)));
    }
    const int grabAt = static_cast<int>(args.indexOf(QStringLiteral("--grab")));
    // --grab needs a file name after it; without one the window runs as usual.
    if (grabAt >= 0 && grabAt + 1 < args.size()) {
        return demo.window.grab().save(args[grabAt + 1]) ? 0 : 1;
    }
    return QApplication::exec();
}
