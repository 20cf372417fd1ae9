#pragma once
// Printing the picture: one page with the picture alone, centred on the printable area and
// as large as fits, each picture pixel a sharp square block.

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

// A box in a page's device pixels, from the printable area's top-left corner.
struct PrintBox {
    std::int64_t Left, Top, Width, Height;
    friend bool operator==(const PrintBox&, const PrintBox&) = default;
};

// Where a picture of `pictureWidth` x `pictureHeight` pixels goes on a printable area of
// `areaWidth` x `areaHeight` device pixels (all > 0): centred (an odd pixel left over goes
// right and below), and scaled by the largest whole number of device pixels a picture pixel
// that fits, so every picture pixel is a square block of the same size; where not even one
// device pixel a picture pixel fits, as large as fits with the picture's proportions kept.
PrintBox PlacePrintedPicture(std::int64_t areaWidth, std::int64_t areaHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight);

} // namespace program
