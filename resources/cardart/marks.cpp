// SPDX-License-Identifier: GPL-3.0-or-later
// The empty-pile marks: a green ring, a red cross and a lattice.  Only the
// shape is drawn; the rest of the picture stays transparent.
#include "resources/cardart/artcommon.h"
#include "resources/cardart/cardart.h"

#include <QPainter>

namespace cardart {

namespace {

// The same circle is stroked twice at one radius: first with the wide dark pen, then with a
// narrower light pen on top, so a dark rim shows on both sides of the light band. Large: 7.5 dark
// and 4.3 light leave 1.6 units of dark on each side.
void Ring(QPainter& p, const CardSpec& spec) {
    const QPointF centre(spec.size.width() / 2, spec.size.height() / 2);
    const double radius = spec.size.width() * 0.34;
    const double thickness = spec.small ? 5.0 : 7.5;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 84, 34), thickness));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(96, 214, 118), thickness - (spec.small ? 2.4 : 3.2)));
    p.drawEllipse(centre, radius, radius);
}

// One rounded bar is built around the origin. Each pass maps it to the card centre turned by ±45°
// and unites it into `cross`, so the outline pen follows only the joined shape and draws no edges
// inside the overlap.
void Cross(QPainter& p, const CardSpec& spec) {
    const QPointF centre(spec.size.width() / 2, spec.size.height() / 2);
    const double arm = spec.size.width() * 0.36;
    const double thickness = spec.small ? 5.5 : 8.0;
    QPainterPath bar;
    bar.addRoundedRect(QRectF(-arm, -thickness / 2, 2 * arm, thickness), 1.5, 1.5);
    QPainterPath cross;
    for (double angle : {45.0, -45.0}) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(angle);
        cross = cross.united(t.map(bar));
    }
    p.setPen(QPen(QColor(110, 0, 12), spec.small ? 1.1 : 1.4));
    p.setBrush(Crimson);
    p.drawPath(cross);
}

// Two sets of diagonals run across the inset rounded box and are clipped to it; the box outline is
// then stroked in the same pen.
void Lattice(QPainter& p, const CardSpec& spec) {
    const double inset = spec.small ? 2.0 : 3.0;
    const QRectF box(inset, inset, spec.size.width() - 2 * inset, spec.size.height() - 2 * inset);
    const double radius = spec.small ? 3.0 : 4.0;
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);
    const double step = spec.small ? 7.5 : 12.0;
    const double span = box.width() + box.height();
    QPainterPath lines;
    // `d` runs from -span to span so the lines that start left of the box still cross its lower
    // and right parts. Each line moves `span` along both axes, which is enough to cross the whole
    // box. Small: step 7.5, so the first `d` is -span + 3.75.
    for (double d = -span + step / 2; d < span; d += step) {
        lines.moveTo(box.left() + d, box.top());
        lines.lineTo(box.left() + d + span, box.top() + span);
        lines.moveTo(box.left() + d, box.bottom());
        lines.lineTo(box.left() + d + span, box.bottom() - span);
    }
    // Dark under light, so the lattice shows on any table.
    const double dark = spec.small ? 2.2 : 2.8;
    const double light = spec.small ? 1.0 : 1.2;
    // Pass 0 strokes wide and dark, and pass 1 strokes narrow and light on top. The clip is
    // restored before the outline is stroked so that the outer half of the border is not cut off.
    for (int pass = 0; pass < 2; ++pass) {
        const QPen pen(pass == 0 ? QColor(36, 40, 44) : QColor(236, 236, 222),
                       pass == 0 ? dark : light);
        p.save();
        p.setClipPath(outline);
        p.strokePath(lines, pen);
        p.restore();
        p.strokePath(outline, pen);
    }
}

} // namespace

// An index of 0 gives the ring and 1 gives the cross; any other value gives the lattice.
void DrawMark(QPainter& p, const CardSpec& spec, int index) {
    if (index == 0)
        Ring(p, spec);
    else if (index == 1)
        Cross(p, spec);
    else
        Lattice(p, spec);
}

} // namespace cardart
