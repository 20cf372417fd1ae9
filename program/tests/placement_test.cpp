/*
 * Checks that a stored window rectangle is moved, not resized, to lie on a work area. One
 * table-driven test passes the same stored box with different areas and compares the returned
 * edges.
 */
#include "program/window.h"

#include <gtest/gtest.h>

namespace {

using program::PlaceOnWorkArea;
using program::ScreenBox;

// The window's frame at 96 dpi is a little larger than its 852 x 524 client area.
constexpr ScreenBox kStored{398, 229, 398 + 868, 229 + 563};

struct PlacementCase {
    const char* name;
    ScreenBox workArea;
    ScreenBox expected;
};

TEST(PlaceOnWorkArea, KeepsTheStoredPlaceWhenItFitsAndPullsItOnOtherwise) {
    // The narrow screen ends at 1024, 242 short of the stored right edge 1266, so left becomes 398
    // - 242 = 156. At 800 wide that shift would give -68, so the area's left edge wins.
    const PlacementCase cases[] = {
        {"a large screen keeps it", {0, 0, 1920, 1040}, kStored},
        {"an exact fit keeps it", {398, 229, 1266, 792}, kStored},
        {"a narrow screen pulls it left", {0, 0, 1024, 1040}, {156, 229, 1024, 792}},
        {"a short screen pulls it up", {0, 0, 1920, 700}, {398, 137, 1266, 700}},
        {"a screen too small for it shows its top-left", {0, 0, 800, 500}, {0, 0, 868, 563}},
        {"a taskbar on the left pushes it right", {500, 0, 1920, 1040}, {500, 229, 1368, 792}},
        {"a monitor left of the primary", {-1920, 0, 0, 1040}, {-868, 229, 0, 792}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenBox placed = PlaceOnWorkArea(kStored, c.workArea);
        EXPECT_EQ(placed, c.expected);
        // Never resized.
        EXPECT_EQ(placed.Right - placed.Left, 868);
        EXPECT_EQ(placed.Bottom - placed.Top, 563);
    }
}

} // namespace
