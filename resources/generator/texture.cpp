// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/generator/texture.h"

#include <algorithm>
#include <cmath>

namespace Texture {

// This is the xorshift32 step, with shifts of 13, 17 and 5. A state of zero stays zero, so every
// call would then return 0.
std::uint32_t TRandom::Next() {
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

namespace {

// The cell coordinates and the seed are hashed, and the low 24 bits are scaled to 0..1. The same
// inputs always give the same value.
double LatticeValue(int ix, int iy, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 374761393u +
                      static_cast<std::uint32_t>(iy) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

// This is a smoothstep curve: 0 gives 0, 0.5 gives 0.5 and 1 gives 1, with zero slope at both
// ends, so the blend has no corners at cell edges.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// The result always falls in 0..n-1, even for negative `i`: Wrap(-1, 4) = (-1 + 4) % 4 = 3.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

} // namespace

// The point is scaled into a grid of cellsX × cellsY cells spanning w × h, and the four corner
// values are blended. Corner indices are wrapped, so x = w reads the same values as x = 0 and the
// noise tiles seamlessly. For w = 64 and cellsX = 4, x = 40 gives fx = 2.5, so x0 = 2 and tx =
// 0.5.
double PeriodicNoise(double x, double y, int w, int h, int cellsX, int cellsY, std::uint32_t seed) {
    const double fx = x * cellsX / w;
    const double fy = y * cellsY / h;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    const double a = LatticeValue(Wrap(x0, cellsX), Wrap(y0, cellsY), seed);
    const double b = LatticeValue(Wrap(x0 + 1, cellsX), Wrap(y0, cellsY), seed);
    const double c = LatticeValue(Wrap(x0, cellsX), Wrap(y0 + 1, cellsY), seed);
    const double d = LatticeValue(Wrap(x0 + 1, cellsX), Wrap(y0 + 1, cellsY), seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fractal(double x, double y, int w, int h, int cellsX, int cellsY, int octaves,
               std::uint32_t seed) {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the cells, halves the amplitude and moves the seed by 97. Dividing
        // by the total amplitude keeps the sum in 0..1; three octaves give a total of 1.75.
        sum += amplitude * PeriodicNoise(x, y, w, h, cellsX << o, cellsY << o, seed + 97u * o);
        total += amplitude;
        amplitude *= 0.5;
    }
    return sum / total;
}

// The points are spread over w × h by a generator seeded with `seed`, so the same seed always
// gives the same pattern.
TCellPattern::TCellPattern(int w, int h, int count, std::uint32_t seed) : w_(w), h_(h) {
    TRandom random(seed);
    for (int i = 0; i < count; ++i)
        points_.append(QPointF(random.Unit() * w, random.Unit() * h));
}

TCellular TCellPattern::At(double x, double y) const {
    // Both distances start far above any real distance. With a single point, F2 keeps that value.
    TCellular result{1e9, 1e9, 0};
    for (int i = 0; i < points_.size(); ++i) {
        // The nearest copy of the point in the wrapped plane.
        double dx = std::abs(points_[i].x() - x);
        double dy = std::abs(points_[i].y() - y);
        // Distances wrap around the w × h area, so points near opposite edges count as neighbours
        // and the pattern tiles.
        dx = std::min(dx, w_ - dx);
        dy = std::min(dy, h_ - dy);
        const double d = std::sqrt(dx * dx + dy * dy);
        // A new nearest point moves the old nearest into second place. Only a point nearer than
        // the current F1 changes `CellId`.
        if (d < result.F1) {
            result.F2 = result.F1;
            result.F1 = d;
            result.CellId = i;
        } else if (d < result.F2) {
            result.F2 = d;
        }
    }
    return result;
}

// `t` is clamped to 0..1, and each channel moves linearly from a to b. Alpha is not mixed, so the
// result is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Each channel is scaled, rounded and clamped to 0..255: a factor of 1.5 turns 200 into 300, which
// is clamped to 255. The result is opaque.
QRgb Shade(const QColor& base, double factor) {
    auto channel = [factor](int v) {
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
}

} // namespace Texture
