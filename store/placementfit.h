// A window's stored placement, and fitting it to the screen it opens on.
#pragma once

struct TWindowPlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int State = 2; // 0 normal, 1 minimised, 2 maximised
};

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
