/*
 * Checks how a wanted window rectangle is fitted into a screen area, with a fallback rectangle
 * supplying position or size where the wanted one is unusable. Rectangles read as left, top,
 * width, height.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/screen_place.h"

using namespace tmk;

TEST(ScreenPlace, AWindowOpensWholeAndOnTheScreen) {
    const ScreenRect area{0, 0, 1280, 1000};
    const ScreenRect fallback{6, 6, 966, 700};
    struct Case {
        const char* name;
        ScreenRect wanted, placed;
    };
    // Moving in keeps the size: a width of 900 on 1280 gives left 380, a height of 600 on 1000
    // gives top 400. The INT_MIN and INT_MAX rows would overflow an int if edges were simply added
    // up.
    const Case cases[] = {
        {"inside: kept", {30, 40, 900, 600}, {30, 40, 900, 600}},
        {"larger than the screen: cut to it", {0, 0, INT_MAX / 15, INT_MAX / 15}, {0, 0, 1280, 1000}},
        {"far off the top left: the default place", {INT_MIN / 15, INT_MIN / 15, 900, 600}, {6, 6, 900, 600}},
        {"far off the bottom right: the default place", {INT_MAX, INT_MAX, 900, 600}, {6, 6, 900, 600}},
        {"partly off the right edge: moved in", {1000, 500, 900, 600}, {380, 400, 900, 600}},
        {"partly above the top: moved in", {100, -50, 400, 300}, {100, 0, 400, 300}},
        {"no size: the default size", {10, 10, 0, -5}, {10, 10, 966, 700}},
        {"extreme everything", {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {0, 6, 1280, 700}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitOnScreen(c.wanted, area, fallback), c.placed) << c.name;
    // An area that does not start at the origin (a second screen, a panel on the left).
    EXPECT_EQ(FitOnScreen({-3000, 0, 300, 200}, {1280, 30, 1024, 738}, {6, 6, 300, 200}),
              (ScreenRect{1280, 30, 300, 200}));
}
