#pragma once
// The picture: a fixed-size pixel buffer with a lasting pen, brush and current position.
//
// Guarantees:
// - Pixels are 32-bit words 0xffRRGGBB (see colour.h), row-major, `Stride()` words a row.
// - Only the low 24 bits of a colour reach the pixels.
// - Every coordinate may be any 32-bit value; whatever falls outside the picture is lost.
// - Painting is opaque: a pixel shows the last shape that covered it.
// - Pen, brush and current position are changed only by the caller or by LineTo/MoveTo;
//   no operation resets them.

#include "picture/colour.h"
#include "picture/geometry.h"

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace picture {

// A solid pen for outlines and lines. Width <= 0 draws like width 1 (see rasterise.h).
struct TPen {
    std::int32_t Width = 1;
    TColor Color = clBlack;
    friend bool operator==(TPen, TPen) = default;
};

enum class TBrushStyle : std::uint8_t { bsSolid };
using enum TBrushStyle;

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(TBrush, TBrush) = default;
};

class TCanvas {
public:
    // A picture of width x height pixels (each clamped to 0 or more), every pixel white,
    // with the default pen (width 1, black) and brush (white, solid).
    TCanvas(std::int32_t width, std::int32_t height);
    // The same, painting into `memory` (at least width x height pixels, row-major, no
    // padding), which the caller keeps alive: for a toolkit bitmap the picture is shown from.
    TCanvas(std::int32_t width, std::int32_t height, std::span<Pixel> memory);
    // Copies own their pixels, whoever holds the original's.
    TCanvas(const TCanvas& other);
    TCanvas& operator=(const TCanvas& other);
    TCanvas(TCanvas&& other) noexcept;
    TCanvas& operator=(TCanvas&& other) noexcept;
    ~TCanvas() = default;

    std::int32_t Width() const noexcept { return width_; }
    std::int32_t Height() const noexcept { return height_; }
    std::int32_t Stride() const noexcept { return width_; }
    const Pixel* Pixels() const noexcept { return pixels_; }
    Pixel* Pixels() noexcept { return pixels_; }
    // The pixel at (x, y); both must be inside the picture.
    Pixel PixelAt(std::int32_t x, std::int32_t y) const noexcept {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    TRect Bounds() const noexcept { return {0, 0, width_, height_}; }

    // The ellipse inscribed in the box with opposite corners (x1, y1), (x2, y2), in either
    // order: inside filled with the brush, edge drawn with the pen. Leaves PenPos alone.
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Sets the current position; draws nothing.
    void MoveTo(std::int32_t x, std::int32_t y) noexcept { PenPos = {x, y}; }
    // Draws a line with the pen from PenPos to (x, y), then moves PenPos there.
    void LineTo(std::int32_t x, std::int32_t y);
    // Fills the pixels of r (half-open, never reordered) that lie in the picture with the
    // brush. Draws no outline.
    void FillRect(TRect r);
    // Paints pixels x0 <= x < x1 of row y, which the caller has clipped to the picture.
    void FillSpan(std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel p) noexcept;

    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    // Same size, pixels, pen, brush and position.
    friend bool operator==(const TCanvas& a, const TCanvas& b) noexcept;

private:
    std::size_t PixelCount() const noexcept {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Pixel> own_; // empty when the pixels are the caller's
    Pixel* pixels_;
};

} // namespace picture
