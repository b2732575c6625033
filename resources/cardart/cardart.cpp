// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/cardart/cardart.h"

#include "resources/cardart/artcommon.h"

#include <QPainter>

namespace cardart {

CardSpec SpecFor(bool small) {
    if (small)
        return {QSizeF(45, 63), true, 3.5, 1.0};
    return {QSizeF(72, 100), false, 5.0, 1.0};
}

namespace {

// Draws one design into pixels of the given size, on transparency.
QImage Layer(int resource, CardSpec spec, QSize pixels) {
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // The whole card fills the rounded pixel size, edges included.  The
        // scale stays the same both ways (Qt strokes many times slower under
        // a stretched one); the design's height gives the fraction of a pixel
        // that rounding added or took.
        const double scale = pixels.width() / spec.size.width();
        spec.size.setHeight(pixels.height() / scale);
        p.scale(scale, scale);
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
    return layer;
}

QSize SizedPixels(QSize size, double pixelRatio) {
    return {qMax(1, qRound(size.width() * pixelRatio)),
            qMax(1, qRound(size.height() * pixelRatio))};
}

// Below the midpoint of the two designs the small one (bolder for its size)
// draws better.
CardSpec SpecForWidth(int width) {
    return SpecFor(width < (45 + 72) / 2);
}

} // namespace

QImage RenderArt(int resource, bool small, double scale) {
    const CardSpec spec = SpecFor(small);
    QImage image = KeyedImage(Layer(resource, spec, (spec.size * scale).toSize()));
    image.setDevicePixelRatio(scale);
    return image;
}

QImage RenderArtSized(int resource, QSize size, double pixelRatio) {
    QImage image =
        KeyedImage(Layer(resource, SpecForWidth(size.width()), SizedPixels(size, pixelRatio)));
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

QImage RenderArtMasked(int resource, QSize size, double pixelRatio) {
    QImage image =
        MaskedImage(Layer(resource, SpecForWidth(size.width()), SizedPixels(size, pixelRatio)));
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

void WarmUp() {
    // Fonts are registered once, before any drawing thread asks for them.
    (void)IndexFont();
    (void)TitleFont();
    (void)SuitPath(Clubs);
}

} // namespace cardart
