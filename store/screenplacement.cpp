/*
 * Loads a window's stored placement and fits it to the available area of the screen that holds its
 * centre. The centre is turned from stored pixels into Qt units to find that screen. The screen's
 * area is then turned back into pixels, so both sides of the fit use the same units.
 */
#include "screenplacement.h"

#include "gamedata.h"
#include "windowplacement.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TWindowPlacement LoadPlacementOnScreen(std::string_view section, int defaultWidth,
                                       int defaultHeight, const QWidget* window) {
    const TWindowPlacement placement = LoadWindowPlacement(section, defaultWidth, defaultHeight);
    // Stored placements are in the screen's own pixels; Qt's screens are in
    // its units, larger by the interface scale.
    const double scale = ScreenScale(window);
    // std::lround rounds halves away from zero: at scale 1.5, a width of 1365 units gives 2047.5,
    // which becomes 2048 pixels.
    auto pixels = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
    int x = 0;
    int y = 0;
    PlacementCentre(placement, x, y);
    const QScreen* screen =
        QGuiApplication::screenAt(QPoint(static_cast<int>(x / scale), static_cast<int>(y / scale)));
    // If the centre lies on no screen, the window's own screen is used, then the primary screen;
    // with no screen at all the placement is returned unfitted.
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
