// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's miniature of each game: its table in small, drawn from the
// card images in mid-game.  Each game window draws its own (Miniature())
// with these pieces.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <initializer_list>

// A large card picture by its resource number (100 to 151 the faces, 154 the
// back, 156 the ring, 157 the cross, 158 the lattice) with its key colour made
// transparent.
QImage MiniatureCardArt(int resource);

// Card numbers chosen to look like play in progress.
inline constexpr int MiniatureDeal[25] = {12, 25, 38, 51, 11, 0,  13, 26, 39, 9,  22, 35, 48,
                                          7,  20, 33, 46, 5,  18, 31, 44, 3,  16, 29, 42};

// The cells of a 5 x 5 grid of small cards in a 187 x 143 miniature.
inline constexpr double MiniatureGridW = 19, MiniatureGridH = 26.4;
QRectF MiniatureGridCell(int row, int col);

class TMiniature {
public:
    explicit TMiniature(QSize size) : image_(size, QImage::Format_RGB32), painter_(&image_) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        QRadialGradient felt(size.width() / 2.0, size.height() / 2.0, size.width() * 0.7);
        const QColor table(34, 120, 70);
        felt.setColorAt(0, table.lighter(118));
        felt.setColorAt(1, table.darker(125));
        painter_.fillRect(QRect(QPoint(0, 0), size), felt);
    }

    // A card (number 0..51, or -1 for a back) scaled to the given box.
    void Card(int number, const QRectF& box) {
        painter_.drawImage(box, MiniatureCardArt(number < 0 ? 154 : 100 + number));
    }

    void Outline(const QRectF& box) {
        painter_.setPen(QPen(QColor(255, 255, 255, 110), 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }

    void Lattice(const QRectF& box) {
        painter_.setPen(QPen(QColor(230, 230, 200, 150), 0.8));
        for (double d = -box.height(); d < box.width(); d += 4) {
            painter_.drawLine(
                QLineF(box.left() + d, box.top(), box.left() + d + box.height(), box.bottom()));
        }
        Outline(box);
    }

    // A grey score sheet with some lines, like the game windows' panels.
    void Sheet(const QRectF& box, int rows) {
        painter_.setPen(QPen(QColor(60, 60, 60), 1));
        painter_.setBrush(QColor(212, 208, 200));
        painter_.drawRect(box);
        painter_.setPen(QPen(QColor(120, 120, 120), 1));
        const double step = (box.height() - 6) / rows;
        for (int i = 0; i < rows; ++i) {
            const double y = box.top() + 4 + i * step + step / 2;
            painter_.drawLine(QPointF(box.left() + 4, y), QPointF(box.right() - 4, y));
        }
    }

    // A grey control, like a button or a hold mark.
    void Button(const QRectF& box) {
        painter_.setPen(QColor(60, 60, 60));
        painter_.setBrush(QColor(212, 208, 200));
        painter_.drawRect(box);
    }

    QImage Take() {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};





// The table of a cash-in game window (692 x 558 with large cards) drawn to
// scale: the 5 x 5 grid, the deck fanned at 4 pixels a card, and the score
// area with its toolbar, the two rows of cash-in labels and the score sheet
// of ten hands.  What lies on the grid and in the deck is the caller's.
class TCashInTable {
public:
    static constexpr double Scale = 143.0 / 558.0;
    static constexpr int CardW = 72, CardH = 100;
    static constexpr int PanelLeft = 692 - 285 - 8, PanelTop = 558 - 313 - 8;
    static constexpr int GapX = (PanelLeft - 5 * CardW) / 6, GapY = (558 - 5 * CardH) / 6;

    TCashInTable() : image_(187, 143, QImage::Format_RGB32), painter_(&image_) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.fillRect(image_.rect(), QColor(0x22, 0xB0, 0x66)); // the default table colour
        painter_.translate((187 - 692 * Scale) / 2, 0);
        painter_.scale(Scale, Scale);
    }

    static QRectF Place(int place) {
        const int row = place / 5, column = place % 5;
        return QRectF(GapX + column * (CardW + GapX), GapY + row * (CardH + GapY), CardW, CardH);
    }
    // A card face (0 .. 51) or the back (-1) on a place.
    void Card(int place, int number) { Draw(Place(place), number < 0 ? 154 : 100 + number); }
    // An empty place with its frame.
    void Framed(int place) {
        const QRectF r = Place(place);
        painter_.setPen(QPen(Qt::black, 1.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r.adjusted(0, 0, -2, -2));
        painter_.setPen(QPen(QColor(128, 128, 128), 1.5));
        painter_.drawRect(r.adjusted(1, 1, -1, -1));
    }
    // An empty place showing a mark: 157 the cross, 158 the lattice.
    void Mark(int place, int resource) { Draw(Place(place), resource); }
    // The deck: `count` cards fanned, the top one `top` (-1: face down).
    void Deck(int count, int top) {
        for (int i = 0; i < count; ++i)
            Draw(QRectF(PanelLeft + 4 * i, GapY, CardW, CardH),
                 i + 1 == count && top >= 0 ? 100 + top : 154);
    }
    // The score area: the first filledSlots hands cashed in, the labels of
    // enabledLines ready.
    void ScoreArea(int filledSlots, std::initializer_list<int> enabledLines) {
        Raised(QRectF(PanelLeft, PanelTop, 285, 313));
        Raised(QRectF(PanelLeft + 8, PanelTop + 8, 269, 33));
        const QColor icons[6] = {QColor(250, 190, 20),  QColor(30, 80, 170),  QColor(210, 60, 50),
                                 QColor(120, 128, 140), QColor(170, 110, 50), QColor(40, 90, 200)};
        const int lefts[6] = {8, 54, 99, 145, 190, 236};
        for (int i = 0; i < 6; ++i)
            painter_.fillRect(QRectF(PanelLeft + 8 + lefts[i] + 4, PanelTop + 8 + 8, 16, 16),
                              icons[i]);
        const QRectF inner(PanelLeft + 8, PanelTop + 48, 269, 257);
        painter_.fillRect(inner, Face);
        painter_.setPen(QPen(QColor(128, 128, 128), 2));
        painter_.drawLine(inner.topLeft(), inner.topRight());
        painter_.drawLine(inner.topLeft(), inner.bottomLeft());
        // The cash-in labels: dark when the line can be cashed in.
        for (int line = 0; line < 10; ++line) {
            const double left = inner.left() + (line < 5 ? 12 + 53 * line : 16 + 53 * (line - 5));
            const double top = inner.top() + (line < 5 ? 8 : 24) + 3;
            const bool enabled =
                std::find(enabledLines.begin(), enabledLines.end(), line) != enabledLines.end();
            painter_.fillRect(QRectF(left, top, 32, 8),
                              enabled ? QColor(90, 90, 90) : QColor(180, 180, 180));
        }
        const QRectF sheet(inner.left() + 8, inner.top() + 44, 253, 205);
        painter_.fillRect(sheet, QColor(128, 128, 128));
        for (int row = 1; row <= 11; ++row) {
            const double top = sheet.top() + 8 + 16 * (row < 11 ? row : 11);
            const bool filled = row <= filledSlots;
            if (row < 11)
                painter_.fillRect(QRectF(sheet.left() + 8, top, 65, 13), Face);
            painter_.fillRect(QRectF(sheet.left() + 76, top, 121, 13),
                              row == 11 ? QColor(128, 128, 128) : Face);
            painter_.fillRect(QRectF(sheet.left() + 200, top, 45, 13), Face);
            if (filled)
                painter_.fillRect(QRectF(sheet.left() + 100, top + 4, 73, 5), QColor(40, 40, 40));
        }
    }

    QImage Take() {
        painter_.end();
        return image_;
    }

private:
    static inline const QColor Face{212, 208, 200};

    void Draw(const QRectF& box, int resource) { painter_.drawImage(box, MiniatureCardArt(resource)); }
    void Raised(const QRectF& r) {
        painter_.fillRect(r, Face);
        painter_.setPen(QPen(Qt::white, 2));
        painter_.drawLine(r.topLeft(), r.topRight());
        painter_.drawLine(r.topLeft(), r.bottomLeft());
        painter_.setPen(QPen(QColor(128, 128, 128), 2));
        painter_.drawLine(r.bottomLeft(), r.bottomRight());
        painter_.drawLine(r.topRight(), r.bottomRight());
    }

    QImage image_;
    QPainter painter_;
};
