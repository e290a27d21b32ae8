/*
 * Fits a wanted window rectangle into an area in a fixed order. The size is settled first, because
 * both the overlap test and the final shift depend on it. Sums are 64-bit, so extreme int
 * coordinates cannot overflow.
 */
#include "platform/screen_place.h"

#include <algorithm>
#include <cstdint>

namespace tmk {

namespace {

int64_t SizeIn(int64_t wanted, int64_t fallback, int64_t room) {
    if (wanted < 1) wanted = fallback;
    // The upper bound is kept at 1 or more, since std::clamp is undefined when it lies below the
    // lower one.
    return std::clamp<int64_t>(wanted, 1, std::max<int64_t>(room, 1));
}

// The start of a span of `size` within [areaStart, areaStart + room).
int64_t StartIn(int64_t start, int64_t size, int64_t areaStart, int64_t room) {
    // With an area of 0 to 1920, a 400-wide window at 1800 moves to 1520.
    return std::max(areaStart, std::min(start, areaStart + room - size));
}

}  // namespace

ScreenRect FitOnScreen(const ScreenRect& wanted, const ScreenRect& area, const ScreenRect& fallback) {
    const int64_t width = SizeIn(wanted.width, fallback.width, area.width);
    const int64_t height = SizeIn(wanted.height, fallback.height, area.height);
    int64_t left = wanted.left, top = wanted.top;
    const bool onScreen = left < int64_t{area.left} + area.width && left + width > area.left &&
                          top < int64_t{area.top} + area.height && top + height > area.top;
    if (!onScreen) {
        left = fallback.left;
        top = fallback.top;
    }
    left = StartIn(left, width, area.left, area.width);
    top = StartIn(top, height, area.top, area.height);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace tmk
