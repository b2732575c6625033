// SPDX-License-Identifier: GPL-3.0-or-later
// The card artwork: every picture of the card set, drawn from vector shapes.
// Resource numbers: 100 + card number for the 52 faces (clubs, spades,
// diamonds, hearts, each ace to king), 152 the joker, 153-155 the backs,
// 156-158 the empty-pile marks (ring, cross, lattice).
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace cardart {

inline constexpr int FirstResource = 100;
inline constexpr int JokerResource = 152;
inline constexpr int FirstBackResource = 153;
inline constexpr int FirstMarkResource = 156;
inline constexpr int LastResource = 158;

// The two card sizes, in logical pixels, and the measures that follow them.
struct CardSpec {
    QSizeF size;
    bool small;
    double radius; // of the rounded corners
    double border; // width of the dark edge
};
CardSpec SpecFor(bool small);

// The white card with its dark edge and rounded corners.
void DrawCardBlank(QPainter& p, const CardSpec& spec);
// Value and suit in the top-left corner and, turned, in the bottom-right.
void DrawCornerIndex(QPainter& p, const CardSpec& spec, int suit, int value);
// Ace to ten: pips; jack, queen and king: court figures.
void DrawFace(QPainter& p, const CardSpec& spec, int suit, int value);
void DrawCourt(QPainter& p, const CardSpec& spec, int suit, int value);
void DrawJoker(QPainter& p, const CardSpec& spec);
void DrawBack(QPainter& p, const CardSpec& spec, int index);
void DrawMark(QPainter& p, const CardSpec& spec, int index);

// One picture of the set at the given pixel ratio (1 and 2 are stored at
// build time; any other for a scaled screen): fuchsia where transparent,
// device pixel ratio set.  Its pixel size is the logical size times the
// ratio, rounded, as Qt sizes a widget of that logical size.
QImage RenderArt(int resource, bool small, double scale);

// One picture drawn for any card size (logical pixels, about 72 : 100) on a
// screen of any pixel ratio: the design nearest in size, scaled, so every
// size is drawn from the shapes themselves.  At 72 x 100 and ratio 1 it is
// the built-in large picture, pixel for pixel.
QImage RenderArtSized(int resource, QSize size, double pixelRatio);

// The same picture ready to show: premultiplied, transparent where the keyed
// picture has the key colour and opaque elsewhere, in one pass.  Safe to call
// from several threads at once after WarmUp.
QImage RenderArtMasked(int resource, QSize size, double pixelRatio);
// Loads what the drawing shares (fonts, suit shapes); call it on the main
// thread before drawing in others.
void WarmUp();

} // namespace cardart
