#pragma once
// Where a window opens on the screen: a kept or computed place is never
// trusted blindly, so a window always opens whole and on the screen.
namespace tmk {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The wanted place fitted into the screen's available area: a size below 1
// takes the default's, a size larger than the area is cut to it; a window
// that would lie wholly outside the area opens at its default place, and one
// that lies partly outside is moved in.
ScreenRect FitOnScreen(const ScreenRect& wanted, const ScreenRect& area, const ScreenRect& fallback);

}  // namespace tmk
