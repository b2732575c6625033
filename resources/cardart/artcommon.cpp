// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/cardart/artcommon.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QTransform>
#include <mutex>

namespace cardart {

namespace {

// Boolean operations flatten curves at a fixed tolerance, so shapes one unit
// tall are joined at a thousand times their size and scaled back.
QPainterPath Unite(const QPainterPath& a, const QPainterPath& b) {
    const QTransform up = QTransform::fromScale(1000, 1000);
    const QTransform down = QTransform::fromScale(0.001, 0.001);
    // Both shapes are mapped up, united, and the result is mapped back down by the inverse scale.
    return down.map(up.map(a).united(up.map(b)));
}

// Spans -0.5 to 0.5 both ways, with y growing downward: the lobes are at the top, the cleft at (0,
// -0.3) and the point at (0, 0.5).
QPainterPath Heart() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.13, 0.33, -0.5, 0.12, -0.5, -0.18);
    path.cubicTo(-0.5, -0.38, -0.36, -0.5, -0.25, -0.5);
    path.cubicTo(-0.12, -0.5, -0.03, -0.42, 0, -0.3);
    path.cubicTo(0.03, -0.42, 0.12, -0.5, 0.25, -0.5);
    path.cubicTo(0.36, -0.5, 0.5, -0.38, 0.5, -0.18);
    path.cubicTo(0.5, 0.12, 0.13, 0.33, 0, 0.5);
    path.closeSubpath();
    return path;
}

// The flared stem shared by spades and clubs, from the body down to the foot.
QPainterPath Stem(double top) {
    // The stem is 0.07 wide at top and flares to 0.42 at the foot. Callers pass a top inside the
    // body so that the union is one piece.
    QPainterPath path;
    path.moveTo(0.035, top);
    path.cubicTo(0.045, 0.37, 0.12, 0.46, 0.21, 0.5);
    path.lineTo(-0.21, 0.5);
    path.cubicTo(-0.12, 0.46, -0.045, 0.37, -0.035, top);
    path.closeSubpath();
    return path;
}

QPainterPath Spade() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.13, -0.32, 0.5, -0.15, 0.5, 0.1);
    body.cubicTo(0.5, 0.27, 0.37, 0.36, 0.25, 0.36);
    body.cubicTo(0.13, 0.36, 0.05, 0.3, 0.0, 0.2);
    body.cubicTo(-0.05, 0.3, -0.13, 0.36, -0.25, 0.36);
    body.cubicTo(-0.37, 0.36, -0.5, 0.27, -0.5, 0.1);
    body.cubicTo(-0.5, -0.15, -0.13, -0.32, 0, -0.5);
    body.closeSubpath();
    // The stem starts at 0.15, above the cleft between the lobes at 0.2, so it overlaps the body.
    return Unite(body, Stem(0.15));
}

QPainterPath Club() {
    const double r = 0.235;
    QPainterPath path;
    // Radius 0.235 puts the top leaf against y = -0.5 and the side leaves against x = ±0.5.
    path.addEllipse(QPointF(0, -0.5 + r), r, r);
    path.addEllipse(QPointF(-0.5 + r, 0.08), r, r);
    path.addEllipse(QPointF(0.5 - r, 0.08), r, r);
    path.addEllipse(QPointF(0, 0.02), 0.13, 0.13);
    // Winding fill keeps the overlaps of the four circles filled; under odd-even fill they would
    // show as holes.
    path.setFillRule(Qt::WindingFill);
    return Unite(path, Stem(0.1));
}

QPainterPath Diamond() {
    QPainterPath path;
    // The points reach x = ±0.39, which is where SuitAspect's 0.78 comes from.
    path.moveTo(0, -0.5);
    path.quadTo(0.17, -0.21, 0.39, 0);
    path.quadTo(0.17, 0.21, 0, 0.5);
    path.quadTo(-0.17, 0.21, -0.39, 0);
    path.quadTo(-0.17, -0.21, 0, -0.5);
    path.closeSubpath();
    return path;
}

QString LoadFamily(const char* file, const char* fallback) {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(file));
    // A failed load (id -1) or a font file naming no family falls back to the family name, left to
    // the system's font matching.
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    return QLatin1String(fallback);
}

} // namespace

QPainterPath SuitPath(int suit) {
    // Built once, on the first call; masking with 3 maps any int onto 0 to 3, so 5 draws a spade.
    static const QPainterPath paths[4] = {Club(), Spade(), Diamond(), Heart()};
    return paths[suit & 3];
}

double SuitAspect(int suit) {
    // Diamonds are 0.78 wide (±0.39); the other three suits span a full unit.
    return suit == Diamonds ? 0.78 : 1.0;
}

void DrawSuit(QPainter& p, int suit, QPointF centre, double height, bool turned) {
    // The order is translate, rotate, then scale: the turn is about centre, and the unit-tall path
    // ends up height tall. The restore leaves the caller's painter as it was.
    p.save();
    p.translate(centre);
    if (turned)
        p.rotate(180);
    p.scale(height, height);
    p.fillPath(SuitPath(suit), SuitColour(suit));
    p.restore();
}

QFont IndexFont() {
    // The family is looked up once per process. The 100-pixel size only sets the outline's
    // resolution, since FittedText rescales to the asked cap height.
    static const QString family = LoadFamily("DejaVuSerif-Bold.ttf", "DejaVu Serif");
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(true);
    return font;
}

QFont TitleFont() {
    static const QString family = LoadFamily("DejaVuSans-Bold.ttf", "DejaVu Sans");
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(true);
    return font;
}

QPainterPath FittedText(const QString& text, const QFont& font, double centreX, double top,
                        double capHeight, double maxWidth) {
    // Outlines of text are made once per font and text: the same few indexes
    // and letters come back for every card.  Cards are drawn on several
    // threads at once.
    static std::mutex guard;
    static QHash<QString, QPainterPath> outlines;
    auto outline = [&](const QString& words) {
        // The key holds the font's key, so the same words in two fonts get separate outlines.
        const QString key = font.key() + QLatin1Char('\n') + words;
        {
            const std::lock_guard<std::mutex> lock(guard);
            const auto known = outlines.constFind(key);
            if (known != outlines.constEnd())
                return known.value();
        }
        // The outline is built outside the lock so that other threads are not held up by addText.
        // Two threads may both build the same key; the later insert replaces an equal path.
        QPainterPath path;
        path.addText(0, 0, font, words);
        const std::lock_guard<std::mutex> lock(guard);
        outlines.insert(key, path);
        return path;
    };
    const double capital = outline(QStringLiteral("H")).boundingRect().height();
    const QPainterPath path = outline(text);
    const QRectF bounds = path.boundingRect();
    // The scale comes from the height of "H": with capHeight 10 and an "H" 73 units tall, sy is
    // about 0.137. Only sx shrinks further, when the text would be wider than maxWidth.
    const double sy = capHeight / capital;
    double sx = sy;
    if (bounds.width() * sx > maxWidth)
        sx = maxWidth / bounds.width();
    QTransform t;
    // addText puts the baseline at y = 0, so after scaling, capitals rise to -capHeight; moving
    // down by top + capHeight brings their tops to top. The scale applies before the move.
    t.translate(centreX - bounds.center().x() * sx, top + capHeight);
    t.scale(sx, sy);
    return t.map(path);
}

QImage KeyedImage(const QImage& layer) {
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(source.size(), QImage::Format_RGB32);
    const QRgb key = KeyColour.rgb();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // For example, alpha 200 over premultiplied red 100 unpremultiplies to about 127 and
            // is stored opaque.
            if (qAlpha(in[x]) < 128) {
                line[x] = key;
                continue;
            }
            QRgb colour = qUnpremultiply(in[x]) | 0xFF000000u;
            if (colour == key)
                colour = qRgb(254, 0, 255);
            line[x] = colour;
        }
    }
    // Kept so that a high-density layer is drawn at the same logical size.
    out.setDevicePixelRatio(layer.devicePixelRatio());
    return out;
}

QImage MaskedImage(QImage layer) {
    QImage out = std::move(layer).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = KeyColour.rgb();
    const int width = out.width();
    const int height = out.height();
    // Rows are walked by bytesPerLine, since a scan line can be longer than width pixels.
    const qsizetype stride = out.bytesPerLine();
    uchar* bits = out.bits();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255) { // opaque: already what KeyedImage keeps
                if (pixel == key)
                    line[x] = qRgb(254, 0, 255);
            } else if (alpha < 128) {
                // Zero is transparent black in premultiplied form, the place where KeyedImage
                // would put the key.
                line[x] = 0;
            } else {
                QRgb colour = qUnpremultiply(pixel) | 0xFF000000u;
                if (colour == key)
                    colour = qRgb(254, 0, 255);
                line[x] = colour;
            }
        }
    }
    return out;
}

QPainterPath CardOutline(QSizeF size, double radius) {
    QPainterPath path;
    // The radius is in the same units as size.
    path.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return path;
}

} // namespace cardart
