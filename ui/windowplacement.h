// SPDX-License-Identifier: GPL-3.0-or-later
// Stored window placements and the windows they place.  A placement in the
// store is in screen pixels: Left and Top are the frame's position (the
// window as the window manager places it), Width and Height the client
// area's size of the normal (restored) window.  Qt places windows in its own
// units, which are larger than a screen pixel when the interface is scaled
// (by 1.25 at 120 dots per inch), so every value is converted on the way in
// and out.
#pragma once

#include "store/gamedata.h"

#include <string_view>

class QWidget;

// Screen pixels per Qt unit on the window's screen (1 when unscaled).
double ScreenScale(const QWidget* window);

// The density the window layouts go by where they tell 96 dots per inch from
// others.  When Qt scales the interface it has already enlarged everything
// in proportion to the screen's real density, which is what the larger
// layouts were for, so they count as 96; unscaled, the screen's density
// decides.
int LayoutDotsPerInch(const QWidget* window);

// The window's placement as it is stored: its normal bounds and its state
// (0 normal, 1 minimised, 2 maximised).  Minimised or maximised, the bounds
// are those the window had when it was last normal, or those it was placed
// with when it has not been normal since.
TWindowPlacement WindowPlacementOf(const QWidget* window);

// Places the window: state 0 sets its bounds and makes it normal; states 1
// and 2 keep the bounds as the normal ones (restoring the window returns
// there) and minimise or maximise it; any other state changes nothing.
void ApplyWindowPlacement(QWidget* window, const TWindowPlacement& placement);

// The part of a screen windows may use (without panels and docks).
struct TScreenArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A stored placement made safe to apply: never larger than the area, and
// wholly inside it so the window can always be reached; a placement that meets
// the area nowhere (a screen that is no longer there) is centred on it.  The
// state is kept.  Any stored numbers, however large, give a sound result.
TWindowPlacement FitPlacementToScreen(const TWindowPlacement& placement, const TScreenArea& area);

// The placement's centre point, without overflow, for finding its screen.
void PlacementCentre(const TWindowPlacement& placement, int& x, int& y);

// LoadWindowPlacement, fitted to the available area of the screen the
// placement lies on (the window's own screen when it lies on none).
TWindowPlacement LoadPlacementOnScreen(std::string_view section, int defaultWidth,
                                       int defaultHeight, const QWidget* window);
