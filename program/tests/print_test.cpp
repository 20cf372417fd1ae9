/*
 * Checks where a 518 x 407 picture lands on a printable area, first with square dots and then with
 * a printer resolution that differs by axis. Both tests walk a table of areas and compare the
 * whole box: left, top, width and height. The first also pins the print job's settings.
 */
#include "program/print.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

TEST(PrintedPicture, IsCentredAsLargeAsWholeBlocksAllow) {
    // At 300 dpi, 3259 / 518 gives 6 whole blocks and 2255 / 407 gives 5; the smaller makes 2590 x
    // 2035, and half the spare 669 dots rounds down to 334. Below one block the picture shrinks by
    // a fraction instead: 259 wide gives 203 high.
    const struct {
        const char* what;
        std::int64_t areaWidth, areaHeight;
        program::PrintBox box;
    } rows[] = {
        {"exactly the picture", 518, 407, {0, 0, 518, 407}},
        {"A4 landscape at 300 dpi", 3259, 2255, {334, 110, 2590, 2035}},
        {"A4 landscape at 600 dpi", 6518, 4510, {410, 16, 5698, 4477}},
        {"A4 portrait at 600 dpi", 4510, 6518, {183, 1631, 4144, 3256}},
        {"an odd pixel left over goes right and below", 519, 408, {0, 0, 518, 407}},
        {"narrower than the picture", 259, 1000, {0, 398, 259, 203}},
        {"lower than the picture", 1000, 200, {373, 0, 254, 200}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(program::PlacePrintedPicture(r.areaWidth, r.areaHeight, 518, 407), r.box);
    }
    EXPECT_EQ(program::kPrintJob.DocumentName, "Motýle");
    EXPECT_TRUE(program::kPrintJob.Landscape);
    EXPECT_EQ(program::kPrintServiceWait, std::chrono::seconds(3));
}

// A printer whose dots are not square gets blocks as many dots wide and high as keeps each
// picture pixel square on paper.
TEST(PrintedPicture, StaysSquareOnPaperWhenTheDotsAreNot) {
    // At 600 x 300 a block is twice as wide as high: 12 x 6 dots fit, giving 6216 x 2442. For 601
    // x 300 the smallest exact block is too big, so height fills 2480 and width follows.
    const struct {
        const char* what;
        std::int64_t areaWidth, areaHeight;
        program::DeviceResolution resolution;
        program::PrintBox box;
    } rows[] = {
        {"A4 landscape at 600 x 300 dpi", 7015, 2480, {600, 300}, {399, 19, 6216, 2442}},
        {"A4 portrait at 300 x 600 dpi", 2480, 7015, {300, 600}, {204, 1879, 2072, 3256}},
        {"the same dots either way", 3259, 2255, {600, 600}, {334, 110, 2590, 2035}},
        {"smaller than one block a pixel", 700, 300, {600, 300}, {0, 12, 700, 275}},
        {"a ratio with no small whole blocks", 7015, 2480, {601, 300}, {346, 0, 6323, 2480}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(program::PlacePrintedPicture(r.areaWidth, r.areaHeight, 518, 407, r.resolution),
                  r.box);
    }
}

} // namespace
