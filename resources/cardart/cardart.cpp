#include "cardart.h"

#include "artcommon.h"

#include <QPainter>

namespace cardart {

CardSpec SpecFor(bool small) {
    if (small)
        return {QSizeF(45, 63), true, 3.5, 1.0};
    return {QSizeF(72, 100), false, 5.0, 1.0};
}

namespace {

// Draws the picture of one design into pixels of the given size.
QImage Render(int resource, const CardSpec& spec, QSize pixels, double pixelRatio) {
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // The whole card fills the rounded pixel size, edges included.
        p.scale(pixels.width() / spec.size.width(), pixels.height() / spec.size.height());
        if (resource < JokerResource) {
            const int number = resource - FirstResource;
            DrawCardBlank(p, spec);
            DrawFace(p, spec, number / 13, number % 13);
        } else if (resource == JokerResource) {
            DrawCardBlank(p, spec);
            DrawJoker(p, spec);
        } else if (resource < FirstMarkResource) {
            DrawBack(p, spec, resource - FirstBackResource);
        } else {
            DrawMark(p, spec, resource - FirstMarkResource);
        }
    }
    QImage image = KeyedImage(layer);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace

QImage RenderArt(int resource, bool small, double scale) {
    const CardSpec spec = SpecFor(small);
    return Render(resource, spec, (spec.size * scale).toSize(), scale);
}

QImage RenderArtSized(int resource, QSize size, double pixelRatio) {
    // Below the midpoint of the two designs the small one (bolder for its
    // size) draws better.
    const CardSpec spec = SpecFor(size.width() < (45 + 72) / 2);
    const QSize pixels(qMax(1, qRound(size.width() * pixelRatio)),
                       qMax(1, qRound(size.height() * pixelRatio)));
    return Render(resource, spec, pixels, pixelRatio);
}

} // namespace cardart
