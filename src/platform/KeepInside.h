#pragma once
// The one rule that keeps a window, a box or a notice on the screen: along one axis, moved back
// inside an area where it would reach past the area's end or start before it.

#include <algorithm>

namespace orvanta {

/// A start on one axis that keeps [start, start + size) inside [areaStart, areaStart + areaSize)
/// where it fits (the area's start wins where it does not); an area of no size (a window or a
/// screen not known yet) keeps the start as it is.
constexpr int KeepInside(int start, int size, int areaStart, int areaSize) {
    if (areaSize <= 0)
        return start;
    return std::max(areaStart, std::min(start, areaStart + areaSize - size));
}

} // namespace orvanta
