// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/generator/pictures.h"

#include "resources/cardart/cardart.h"
#include "resources/suitshape.h"
#include "resources/titleline.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>

namespace {


// Suits numbered 2 and above are drawn red; all others are drawn near-black.
QColor SuitColour(int suit) {
    return suit >= 2 ? QColor(200, 20, 30) : QColor(20, 20, 20);
}

// The image has size × scale pixels, and its device pixel ratio is set to `scale`. Painters on it
// therefore work in picture units, so a 16-unit picture at scale 2 is 32 pixels wide but is still
// drawn with 16-unit coordinates. It starts fully transparent.
QImage NewImage(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    return image;
}

// A plain white card with a rounded border, in picture units.
void DrawBlankCard(QPainter& p, const QRectF& r, double radius) {
    p.setPen(QPen(QColor(40, 40, 40), 0.9));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(r, radius, radius);
}

// ---- small pictures, drawn in 16 x 16 units -------------------------------

void DrawNewHand(QPainter& p) {
    // Both cards turn about (8, 9). The first is turned -14°, and the rotations add up, so the
    // second is at -14 + 26 = +12°. The suit is drawn after the second card so that it lies on
    // that card's face.
    p.save();
    p.translate(8, 9);
    p.rotate(-14);
    DrawBlankCard(p, QRectF(-6.5, -6.5, 8, 11), 1.2);
    p.rotate(26);
    DrawBlankCard(p, QRectF(-2.5, -6.5, 8, 11), 1.2);
    DrawSuit(p, 3, QRectF(-0.5, -3.0, 4, 4), SuitColour(3));
    p.restore();
    // A small star: fresh cards.
    QPainterPath star;
    // Eight points alternate between radius 3.2 (the tips) and 1.2 (the notches), 45° apart,
    // around (12.5, 3.5), which gives four tips. Point 0 is straight up because y subtracts the
    // cosine.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 3.14159265 / 4;
        const double r = (i % 2 == 0) ? 3.2 : 1.2;
        const QPointF point(12.5 + r * std::sin(angle), 3.5 - r * std::cos(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(250, 190, 20));
    p.setPen(QPen(QColor(150, 100, 0), 0.5));
    p.drawPath(star);
}

// The arrowhead is filled after the arc is stroked, so it covers the arc's start at (4.5, 6.5).
void DrawUndo(QPainter& p) {
    QPainterPath arc;
    arc.moveTo(4.5, 6.5);
    arc.cubicTo(8, 3.5, 14.5, 4.5, 13.5, 10);
    arc.cubicTo(13, 13, 10, 14, 7.5, 13.5);
    p.setPen(QPen(QColor(30, 80, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(1.0, 6.8);
    head.lineTo(7.0, 2.6);
    head.lineTo(7.2, 10.0);
    head.closeSubpath();
    p.fillPath(head, QColor(30, 80, 170));
}

void DrawStats(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
    const QColor colours[3] = {QColor(210, 60, 50), QColor(240, 170, 30), QColor(40, 150, 70)};
    const double heights[3] = {5, 9, 12};
    // The bars stand on y = 14 at x = 3.5, 7.5 and 11.5 and rise by 5, 9 and 12 units. Each bar is
    // outlined in a darker tone of its own colour.
    for (int i = 0; i < 3; ++i) {
        const QRectF bar(3.5 + i * 4, 14 - heights[i], 3, heights[i]);
        p.fillRect(bar, colours[i]);
        p.setPen(QPen(colours[i].darker(150), 0.6));
        p.drawRect(bar);
    }
}

void DrawOptions(QPainter& p) {
    // A gear wheel.
    QPainterPath gear;
    const int teeth = 8;
    // The loop makes 16 steps of π/8. Even steps lie at radius 7.2 (tooth tips) and odd steps at
    // 5.4 (the gaps between teeth). Each step adds two points 0.18 rad to either side of its
    // angle, which flattens both the tips and the gaps.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * 3.14159265 / teeth;
        const double r = (i % 2 == 0) ? 7.2 : 5.4;
        const QPointF p0(8 + r * std::cos(a0 - 0.18), 8 + r * std::sin(a0 - 0.18));
        const QPointF p1(8 + r * std::cos(a0 + 0.18), 8 + r * std::sin(a0 + 0.18));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 2.3, 2.3);
    // Because the hole is subtracted from the path instead of painted over, the centre stays
    // transparent.
    gear = gear.subtracted(hole);
    QLinearGradient shade(0, 0, 16, 16);
    shade.setColorAt(0, QColor(190, 196, 206));
    shade.setColorAt(1, QColor(90, 98, 112));
    p.fillPath(gear, shade);
    p.setPen(QPen(QColor(50, 55, 65), 0.7));
    p.drawPath(gear);
}

void DrawExit(QPainter& p) {
    // A door with an arrow leaving it.
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    p.setBrush(QColor(230, 200, 60));
    p.drawEllipse(QPointF(7.8, 8.5), 0.8, 0.8);
    p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(13, 8));
    QPainterPath head;
    head.moveTo(15.5, 8);
    head.lineTo(11.5, 4.5);
    head.lineTo(11.5, 11.5);
    head.closeSubpath();
    p.fillPath(head, QColor(200, 30, 30));
}

// The radial gradient's centre is off to the upper left, so the ball looks lit from there. The
// text box is moved 0.5 down from the circle's box.
void DrawHelp(QPainter& p) {
    QRadialGradient ball(6, 5, 10);
    ball.setColorAt(0, QColor(120, 170, 250));
    ball.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 0.7));
    p.setBrush(ball);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1.5, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawPlay(QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(3, 1.5);
    triangle.lineTo(14, 8);
    triangle.lineTo(3, 14.5);
    triangle.closeSubpath();
    QLinearGradient shade(0, 0, 0, 16);
    shade.setColorAt(0, QColor(110, 220, 110));
    shade.setColorAt(1, QColor(20, 130, 40));
    p.fillPath(triangle, shade);
    p.setPen(QPen(QColor(10, 80, 20), 0.8));
    p.drawPath(triangle);
}

void DrawRules(QPainter& p) {
    // An open book.
    p.setPen(QPen(QColor(40, 40, 90), 0.8));
    p.setBrush(QColor(250, 248, 235));
    QPainterPath left;
    left.moveTo(8, 4);
    left.cubicTo(6, 2.5, 3, 2.5, 1, 3.5);
    left.lineTo(1, 13.5);
    left.cubicTo(3, 12.5, 6, 12.5, 8, 14);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(8, 4);
    right.cubicTo(10, 2.5, 13, 2.5, 15, 3.5);
    right.lineTo(15, 13.5);
    right.cubicTo(13, 12.5, 10, 12.5, 8, 14);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(120, 120, 150), 0.6));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(2.5, 6 + i * 2.2), QPointF(6.5, 6 + i * 2.2));
        p.drawLine(QPointF(9.5, 6 + i * 2.2), QPointF(13.5, 6 + i * 2.2));
    }
}

// 10 x 11 units.
void DrawSpeaker(QPainter& p) {
    QPainterPath body;
    body.moveTo(0.5, 3.5);
    body.lineTo(2.5, 3.5);
    body.lineTo(5.5, 0.8);
    body.lineTo(5.5, 10.2);
    body.lineTo(2.5, 7.5);
    body.lineTo(0.5, 7.5);
    body.closeSubpath();
    p.fillPath(body, QColor(40, 40, 40));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(Qt::NoBrush);
    // The start angle and span are given in sixteenths of a degree, so each arc runs from -60° to
    // +60°: the right-hand part of its ellipse, in front of the cone.
    p.drawArc(QRectF(4.5, 3.0, 3.5, 5.0), -60 * 16, 120 * 16);
    p.drawArc(QRectF(4.0, 1.2, 5.5, 8.6), -60 * 16, 120 * 16);
}

// 32 x 32 units: three cards being dealt.
void DrawDeal(QPainter& p) {
    // All three cards turn about (16, 18), at -20°, 0° and +20°. The last one drawn lies on top,
    // and only it is face up with a suit.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(16, 18);
        p.rotate(-20 + i * 20);
        p.setPen(QPen(QColor(20, 20, 60), 1));
        p.setBrush(i == 2 ? QColor(252, 252, 248) : QColor(40, 80, 170));
        p.drawRoundedRect(QRectF(-6, -11, 12, 17), 2, 2);
        if (i == 2)
            DrawSuit(p, 1, QRectF(-3.5, -7, 7, 7), SuitColour(1));
        p.restore();
    }
}

// 32 x 32 units: a stack of gold coins.
void DrawCashIn(QPainter& p) {
    // The coins are drawn from the bottom up, each 5 units higher than the one before, so each
    // coin covers the top of the coin below. The last coin's box, (6, 7, 20, 8), is the box given
    // to the "$".
    for (int i = 0; i < 4; ++i) {
        const QRectF coin(6, 22 - i * 5, 20, 8);
        QLinearGradient gold(coin.topLeft(), coin.bottomLeft());
        gold.setColorAt(0, QColor(255, 230, 110));
        gold.setColorAt(1, QColor(200, 150, 20));
        p.setPen(QPen(QColor(140, 100, 0), 0.9));
        p.setBrush(gold);
        p.drawEllipse(coin);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(7);
    p.setFont(font);
    p.setPen(QColor(140, 100, 0));
    p.drawText(QRectF(6, 7, 20, 8), Qt::AlignCenter, QStringLiteral("$"));
}

// `Size` is in picture units and becomes the image size for `NewImage`; `Draw` paints in those
// units.
struct TSmallPicture {
    QSize Size;
    std::function<void(QPainter&)> Draw;
};

// The map is keyed by base name, without "_DISABLED". Looking up a name that is not listed makes
// `at` throw `std::out_of_range`.
const std::map<QString, TSmallPicture>& SmallPictures() {
    static const std::map<QString, TSmallPicture> pictures = {
        {QStringLiteral("TB_NEWHAND"), {QSize(16, 16), DrawNewHand}},
        {QStringLiteral("TB_UNDO"), {QSize(16, 16), DrawUndo}},
        {QStringLiteral("TB_STATS"), {QSize(16, 16), DrawStats}},
        {QStringLiteral("TB_OPTIONS"), {QSize(16, 16), DrawOptions}},
        {QStringLiteral("TB_EXIT"), {QSize(16, 16), DrawExit}},
        {QStringLiteral("TB_HELP"), {QSize(16, 16), DrawHelp}},
        {QStringLiteral("BTN_PLAY"), {QSize(16, 16), DrawPlay}},
        {QStringLiteral("BTN_RULES"), {QSize(16, 16), DrawRules}},
        {QStringLiteral("SPEAKER"), {QSize(10, 11), DrawSpeaker}},
        {QStringLiteral("BTN_DEAL"), {QSize(32, 32), DrawDeal}},
        {QStringLiteral("BTN_CASHIN"), {QSize(32, 32), DrawCashIn}},
    };
    return pictures;
}

// Greyed: the luminance, lightened and half transparent, as a disabled
// button shows it.
QImage Disabled(const QImage& image) {
    // The image is converted to non-premultiplied ARGB32, so each pixel holds its full colour and
    // `qGray` is not darkened by transparency.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int a = qAlpha(line[x]);
            // The grey level maps 0..255 onto 110..210, and the alpha is halved. For example,
            // opaque black becomes (110, 110, 110, 127).
            const int g = 110 + qGray(line[x]) * 100 / 255;
            line[x] = qRgba(g, g, g, a / 2);
        }
    }
    // The ratio is copied from the source image, so a scale-2 picture still draws at its unit
    // size.
    grey.setDevicePixelRatio(image.devicePixelRatio());
    return grey;
}

} // namespace

QImage MakeSmallPicture(const QString& name, int scale) {
    const bool disabled = name.endsWith(QLatin1String("_DISABLED"));
    // `chopped(9)` removes the nine characters of "_DISABLED" from the end.
    const QString base = disabled ? name.chopped(9) : name;
    const TSmallPicture& picture = SmallPictures().at(base);
    QImage image = NewImage(picture.Size, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter must be ended before the image is copied or greyed, so that all painting has
    // reached it.
    picture.Draw(p);
    p.end();
    return disabled ? Disabled(image) : image;
}

// The icon is drawn in 64 × 64 units, and `scale` fits those units to `size`. Unlike the small
// pictures, it has no device pixel ratio.
QImage MakeProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // A round green table with a fan of three cards.
    QRadialGradient felt(28, 26, 40);
    felt.setColorAt(0, QColor(60, 170, 100));
    felt.setColorAt(1, QColor(18, 90, 50));
    p.setPen(QPen(QColor(90, 55, 20), 3));
    p.setBrush(felt);
    p.drawEllipse(QRectF(3, 3, 58, 58));
    const int suits[3] = {2, 1, 3};
    // The cards turn about (32, 44), which lies below their bodies, at -24°, 0° and +24°, and
    // carry suits 2, 1 and 3 in that order.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(32, 44);
        p.rotate(-24 + i * 24);
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.setBrush(QColor(252, 252, 246));
        p.drawRoundedRect(QRectF(-10, -30, 20, 28), 2.5, 2.5);
        DrawSuit(p, suits[i], QRectF(-6, -23, 12, 12), SuitColour(suits[i]));
        p.restore();
    }
    p.end();
    return image;
}

namespace {

// A large card drawn at twice its size, its key colour made transparent.
QImage CardArt(int resource) {
    // The comparison sets the alpha bits on the pixel first, so any pixel whose RGB matches `Key`
    // is cleared whatever its alpha. In non-premultiplied ARGB32, setting it to 0 makes it fully
    // transparent.
    constexpr QRgb Key = 0xFFFF00FFu;
    QImage art = cardart::RenderArt(resource, false, 2).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if ((line[x] | 0xFF000000u) == Key)
                line[x] = 0;
    }
    // After the reset, the image's logical size equals its pixel size.
    art.setDevicePixelRatio(1);
    return art;
}

} // namespace

QImage MakeTitlePicture(bool withLine) {
    QImage image(490, 93, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A fan of five cards at the left: a royal flush in spades.
    const int fan[5] = {22, 23, 24, 25, 13};
    // The five card images are for resources 122, 123, 124, 125 and 113. Each turns about (70,
    // 114), below the picture, in 16° steps from -32° to +32°. Each is drawn 44 × 61 with its top
    // 104 units above the pivot, so the cards fan out upward.
    for (int i = 0; i < 5; ++i) {
        const QImage clean = CardArt(100 + fan[i]);
        p.save();
        p.translate(70, 114);
        p.rotate(-32 + i * 16);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(-22, -104, 44, 61), clean);
        p.restore();
    }
    // The name, in a warm gold with a dark outline and shadow.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(62);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath text;
    text.addText(128, 62, font, QStringLiteral("Tressalo"));
    // The shadow is the same text filled in translucent black 3 units down and to the right. The
    // offset is then undone before the gold text is drawn over it.
    p.translate(3, 3);
    p.fillPath(text, QColor(0, 0, 0, 110));
    p.translate(-3, -3);
    // The gradient runs from y = 14 to y = 64, about the height of the letters above their
    // baseline at 62.
    QLinearGradient gold(0, 14, 0, 64);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.5, QColor(232, 180, 40));
    gold.setColorAt(1, QColor(160, 100, 10));
    p.setPen(QPen(QColor(70, 35, 0), 2));
    p.setBrush(gold);
    p.drawPath(text);
    if (withLine)
        DrawTitleLine(p, QStringLiteral("SEVEN POKER SOLITAIRES"));
    p.end();
    return image;
}

