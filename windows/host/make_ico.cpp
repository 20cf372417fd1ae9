// Writes the program's icon file: the core's butterfly painted at each size, 32-bit with
// alpha, the white the figure leaves made transparent.
// Usage: make_ico OUT.ico SIZE...   (each 1 ... 256)

#include "picture/icon.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One icon image: a BITMAPINFOHEADER of twice the height, BGRA rows bottom-up, then the
// 1-bit AND mask (set where transparent), rows padded to 32 bits.
Bytes IconImage(std::int32_t size) {
    const picture::TCanvas canvas = picture::PaintIcon(size);
    const picture::Pixel white = picture::ToPixel(picture::clWhite);
    const auto n = static_cast<std::uint32_t>(size);
    const std::uint32_t maskStride = (n + 31) / 32 * 4;
    Bytes out;
    Put32(out, 40);
    Put32(out, n);
    Put32(out, 2 * n);
    Put16(out, 1);  // planes
    Put16(out, 32); // bits per pixel
    Put32(out, 0);  // BI_RGB
    Put32(out, n * n * 4 + maskStride * n);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (std::int32_t y = size - 1; y >= 0; --y)
        for (std::int32_t x = 0; x < size; ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y);
            Put32(out, p == white ? 0u : p); // 0xAARRGGBB is B, G, R, A in memory
        }
    for (std::int32_t y = size - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (std::int32_t x = 0; x < size; ++x)
            if (canvas.PixelAt(x, y) == white)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.ico SIZE...\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> images;
    std::vector<std::int32_t> sizes;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 256) {
            std::fprintf(stderr, "bad size: %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
        images.push_back(IconImage(size));
    }
    Bytes out;
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF)); // 256 is written as 0
        out.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
