// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

int ToPixels(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

int ToUnits(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels / scale));
}

// Follows a window's normal bounds, in Qt units: the frame's position and
// the client area's size while the window is shown normal.  Qt's own normal
// geometry names the client area once the window has been shown but the
// frame's position before, so it cannot serve here.
class TNormalBounds : public QObject {
public:
    explicit TNormalBounds(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("TNormalBounds"));
        window->installEventFilter(this);
    }

    QPoint FramePos;
    QSize ClientSize;

    static TNormalBounds* Of(const QWidget* window) {
        return window->findChild<TNormalBounds*>(QStringLiteral("TNormalBounds"),
                                                 Qt::FindDirectChildrenOnly);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Note();
        return false;
    }

private:
    void Note() {
        if (!window_->isVisible() ||
            window_->windowState() &
                (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        FramePos = window_->frameGeometry().topLeft();
        ClientSize = window_->size();
    }

    QWidget* window_;
};

TNormalBounds& BoundsOf(QWidget* window) {
    if (TNormalBounds* bounds = TNormalBounds::Of(window))
        return *bounds;
    return *new TNormalBounds(window);
}

} // namespace

double ScreenScale(const QWidget* window) {
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

int LayoutDotsPerInch(const QWidget* window) {
    if (ScreenScale(window) != 1.0)
        return 96;
    if (window != nullptr)
        return window->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

TWindowPlacement WindowPlacementOf(const QWidget* window) {
    TWindowPlacement placement;
    placement.State = window->isMinimized() ? 1 : window->isMaximized() ? 2 : 0;
    QPoint framePos = window->frameGeometry().topLeft();
    QSize clientSize = window->size();
    if (placement.State != 0) {
        if (const TNormalBounds* bounds = TNormalBounds::Of(window)) {
            framePos = bounds->FramePos;
            clientSize = bounds->ClientSize;
        } else {
            clientSize = window->normalGeometry().size();
        }
    }
    const double scale = ScreenScale(window);
    placement.Left = ToPixels(framePos.x(), scale);
    placement.Top = ToPixels(framePos.y(), scale);
    placement.Width = ToPixels(clientSize.width(), scale);
    placement.Height = ToPixels(clientSize.height(), scale);
    return placement;
}

void ApplyWindowPlacement(QWidget* window, const TWindowPlacement& placement) {
    if (placement.State < 0 || placement.State > 2)
        return;
    const double scale = ScreenScale(window);
    const QPoint framePos(ToUnits(placement.Left, scale), ToUnits(placement.Top, scale));
    const QSize clientSize(ToUnits(placement.Width, scale), ToUnits(placement.Height, scale));
    TNormalBounds& bounds = BoundsOf(window);
    const Qt::WindowState state = placement.State == 1   ? Qt::WindowMinimized
                                  : placement.State == 2 ? Qt::WindowMaximized
                                                         : Qt::WindowNoState;
    if (state != Qt::WindowNoState && window->windowState() & state) {
        // Already so: resizing a maximised window would take it out of that
        // state, so only the normal bounds to come back to are noted.
        bounds.FramePos = framePos;
        bounds.ClientSize = clientSize;
        return;
    }
    if (state == Qt::WindowNoState)
        window->setWindowState(Qt::WindowNoState);
    // A top-level window's move places its frame.
    window->resize(clientSize);
    window->move(framePos);
    bounds.FramePos = framePos;
    bounds.ClientSize = window->size(); // within the window's size limits
    if (state != Qt::WindowNoState)
        window->setWindowState(state);
}

// ---- fitting a stored placement to a screen ----

namespace {

// Whether [start, start + extent) overlaps [areaStart, areaStart + areaExtent).
bool Meets(std::int64_t start, std::int64_t extent, std::int64_t areaStart,
           std::int64_t areaExtent) {
    return extent > 0 && start < areaStart + areaExtent && start + extent > areaStart;
}

// One axis: the extent clamped to [1, room], then the start moved inside the
// area, or to its middle.
void FitSpan(int& start, int& extent, int areaStart, int areaExtent, bool centre) {
    const std::int64_t room = std::max(areaExtent, 1);
    const std::int64_t size = std::clamp<std::int64_t>(extent, 1, room);
    const std::int64_t spare = room - size;
    const std::int64_t fitted = centre
                                    ? areaStart + spare / 2
                                    : std::clamp<std::int64_t>(start, areaStart, areaStart + spare);
    start = static_cast<int>(fitted);
    extent = static_cast<int>(size);
}

int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

TWindowPlacement FitPlacementToScreen(const TWindowPlacement& placement, const TScreenArea& area) {
    const bool onScreen = Meets(placement.Left, placement.Width, area.Left, area.Width) &&
                          Meets(placement.Top, placement.Height, area.Top, area.Height);
    TWindowPlacement fitted = placement;
    FitSpan(fitted.Left, fitted.Width, area.Left, area.Width, !onScreen);
    FitSpan(fitted.Top, fitted.Height, area.Top, area.Height, !onScreen);
    return fitted;
}

void PlacementCentre(const TWindowPlacement& placement, int& x, int& y) {
    x = Clamped(std::int64_t{placement.Left} + placement.Width / 2);
    y = Clamped(std::int64_t{placement.Top} + placement.Height / 2);
}

// ---- a stored placement on this display ----
TWindowPlacement LoadPlacementOnScreen(std::string_view section, int defaultWidth,
                                       int defaultHeight, const QWidget* window) {
    const TWindowPlacement placement = LoadWindowPlacement(section, defaultWidth, defaultHeight);
    // Stored placements are in the screen's own pixels; Qt's screens are in
    // its units, larger by the interface scale.
    const double scale = ScreenScale(window);
    auto pixels = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
    int x = 0;
    int y = 0;
    PlacementCentre(placement, x, y);
    const QScreen* screen =
        QGuiApplication::screenAt(QPoint(static_cast<int>(x / scale), static_cast<int>(y / scale)));
    if (screen == nullptr && window != nullptr)
        screen = window->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return placement;
    const QRect area = screen->availableGeometry();
    return FitPlacementToScreen(placement, {pixels(area.left()), pixels(area.top()),
                                            pixels(area.width()), pixels(area.height())});
}
