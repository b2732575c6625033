// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
std::function<TScreenMetrics()> metricsSource;
} // namespace

TScreenMetrics CurrentScreenMetrics() {
    if (metricsSource)
        return metricsSource();
    TScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt gives sizes and densities in its own units, which are larger
        // than a pixel when it scales the interface; the screen's own are
        // these times the scale.
        const double scale = screen->devicePixelRatio();
        metrics.Width = static_cast<int>(std::lround(screen->size().width() * scale));
        metrics.Height = static_cast<int>(std::lround(screen->size().height() * scale));
        metrics.BitsPerPixel = screen->depth();
        metrics.Planes = 1;
        metrics.DotsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInch() * scale));
    }
    return metrics;
}

void SetScreenMetricsSource(std::function<TScreenMetrics()> source) {
    metricsSource = std::move(source);
}
