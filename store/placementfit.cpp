/*
 * Fits a saved window placement to a screen area, axis by axis: the size is clamped to between 1
 * and the area's extent, then a window that overlapped the area on both axes is slid just inside
 * it, and any other is centred. Sums are taken in 64 bits, and PlacementCentre clamps its results
 * to the int range.
 */
#include "placementfit.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whether [start, start + extent) overlaps [areaStart, areaStart + areaExtent).
bool Meets(std::int64_t start, std::int64_t extent, std::int64_t areaStart,
           std::int64_t areaExtent) {
    // A zero or negative extent never meets the area, so such a placement counts as off screen and
    // is centred.
    return extent > 0 && start < areaStart + areaExtent && start + extent > areaStart;
}

// One axis: the extent clamped to [1, room], then the start moved inside the
// area, or to its middle.
void FitSpan(int& start, int& extent, int areaStart, int areaExtent, bool centre) {
    // An area of zero or negative extent is treated as 1 wide. E.g. area 0..1000, start 900, width
    // 300: size 300, spare 700, start clamped to 700.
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
