#pragma once
// Printing the picture: one page with the picture alone, centred on the printable area and
// as large as fits, each picture pixel a sharp square block.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace program {

// What the print dialog and the printer are given.
struct PrintJob {
    // The job's name in the printer's queue.
    std::string_view DocumentName;
    // The page's orientation the dialog starts with; the user may change it there.
    bool Landscape;
    friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

inline constexpr PrintJob kPrintJob{"Motýle", true};

// How long the window waits for the print service to name its printers before it gives up
// with FailureReason::PrintServiceSilent; the window keeps answering meanwhile.
inline constexpr std::chrono::milliseconds kPrintServiceWait{3000};

// A device's dots per inch across and down; they differ on some printers (600 x 300).
struct DeviceResolution {
    std::int32_t Across = 1, Down = 1;
};

// A box in a page's device pixels, from the printable area's top-left corner.
struct PrintBox {
    std::int64_t Left, Top, Width, Height;
    friend bool operator==(const PrintBox&, const PrintBox&) = default;
};

// Where a picture of `pictureWidth` x `pictureHeight` pixels goes on a printable area of
// `areaWidth` x `areaHeight` device pixels (all > 0) of a device with `resolution` (both
// > 0; square dots unless given): centred (an odd pixel left over goes right and below),
// and scaled so every picture pixel is a block of the same whole number of dots, square on
// paper, as large as fits (600 x 300 dpi: blocks twice as many dots wide as high). Where not
// even the smallest such block fits, as large as fits with the picture's proportions on
// paper kept.
PrintBox PlacePrintedPicture(std::int64_t areaWidth, std::int64_t areaHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight,
                             DeviceResolution resolution = {});

} // namespace program
