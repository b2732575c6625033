#include "screenplacement.h"

#include "gamedata.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TWindowPlacement LoadPlacementOnScreen(std::string_view section, int defaultWidth,
                                       int defaultHeight, const QWidget* window) {
    const TWindowPlacement placement = LoadWindowPlacement(section, defaultWidth, defaultHeight);
    int x = 0;
    int y = 0;
    PlacementCentre(placement, x, y);
    const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (screen == nullptr && window != nullptr)
        screen = window->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return placement;
    const QRect area = screen->availableGeometry();
    return FitPlacementToScreen(placement, {area.left(), area.top(), area.width(), area.height()});
}
