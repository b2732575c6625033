// A window's stored placement as it may be applied on this display.
#pragma once

#include "placementfit.h"

#include <string_view>

class QWidget;

// LoadWindowPlacement, fitted to the available area of the screen the
// placement lies on (the window's own screen when it lies on none).
TWindowPlacement LoadPlacementOnScreen(std::string_view section, int defaultWidth,
                                       int defaultHeight, const QWidget* window);
