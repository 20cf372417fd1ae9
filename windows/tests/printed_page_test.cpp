// The printed page drawn into a printer-like device of known size: the picture centred, each
// picture pixel a sharp square block of its colour, and no other ink on the page.

#include "printing/printed_page.h"

#include "picture/butterfly.h"
#include "picture/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// A device of width x height pixels that starts white, as paper does, and whose pixels can
// be read back.
class Paper {
public:
    Paper(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels_ = static_cast<const std::uint32_t*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    Paper(const Paper&) = delete;
    Paper& operator=(const Paper&) = delete;
    ~Paper() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    bool Ready() const { return dc_ && pixels_; }
    HDC Dc() const { return dc_; }
    // The colour at (x, y) as 0xRRGGBB.
    std::uint32_t At(int x, int y) const {
        GdiFlush();
        return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFFu;
    }

private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
};

// A picture with no white in its background, so its edge shows on white paper.
picture::TCanvas SomeButterflies() {
    picture::TCanvas canvas(518, 407);
    canvas.Brush.Color = picture::TColor{0xA0C0E0};
    canvas.FillRect(canvas.Bounds());
    picture::TRandom rng;
    rng.RandSeed = 11;
    for (int i = 0; i < 6; ++i) {
        const picture::TPoint at = picture::NextAnchor(rng, 518, 407, 100);
        picture::DrawButterfly(canvas, rng, at.X, at.Y);
    }
    return canvas;
}

struct PageCase {
    const char* paper;
    int width, height;
    // Where the picture must go, and how large each of its pixels.
    int left, top, scale;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.paper;
}

class PrintedPage : public testing::TestWithParam<PageCase> {};

TEST_P(PrintedPage, ShowsEachPicturePixelAsASharpBlockCentredWithNoOtherInk) {
    const PageCase& c = GetParam();
    const picture::TCanvas canvas = SomeButterflies();
    Paper paper(c.width, c.height);
    ASSERT_TRUE(paper.Ready());
    ASSERT_TRUE(DrawPrintedPage(paper.Dc(), c.width, c.height, canvas));
    const int right = c.left + 518 * c.scale, bottom = c.top + 407 * c.scale;
    int wrong = 0;
    for (int y = 0; y < c.height && wrong < 5; ++y) {
        for (int x = 0; x < c.width && wrong < 5; ++x) {
            const bool inside = x >= c.left && x < right && y >= c.top && y < bottom;
            const std::uint32_t expected =
                inside ? canvas.PixelAt((x - c.left) / c.scale, (y - c.top) / c.scale) & 0xFFFFFFu
                       : 0xFFFFFFu;
            if (paper.At(x, y) != expected) {
                ++wrong;
                ADD_FAILURE() << "device pixel (" << x << ", " << y << ") is " << std::hex
                              << paper.At(x, y) << ", not " << expected;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintedPage,
    testing::Values(PageCase{"A4 landscape at 300 dpi", 3259, 2255, 334, 110, 5},
                    PageCase{"A4 portrait at 300 dpi", 2255, 3259, 91, 815, 4},
                    PageCase{"a device hardly larger than the picture", 600, 500, 41, 46, 1}));

} // namespace
