#include "program/print.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintedPicture, IsCentredAsLargeAsWholeBlocksAllow) {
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
}

} // namespace
