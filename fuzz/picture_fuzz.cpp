// Any sequence of canvas operations, with any coordinates, pen widths and colours, paints
// only inside each operation's box and only with its colours; the rasteriser on its own
// keeps its span contract anywhere in the 32-bit plane. A slow call is the fuzzer's timeout.

#include "byte_reader.h"
#include "canvas_checks.h"
#include "span_checks.h"

#include "picture/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using fuzz::ByteReader;
using picture::TRect;

std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A clip box anywhere and of any width (maybe empty), but at most 64 rows high: the
// rasteriser visits every row of its clip.
TRect ReadClip(ByteReader& in) {
    const std::int32_t left = in.Int();
    const std::int32_t top = in.Int();
    const std::int32_t right = Clamp32(std::int64_t{left} + in.Int());
    const std::int32_t bottom = Clamp32(std::int64_t{top} + in.Byte() % 65);
    return {left, top, right, bottom};
}

// A non-empty part of clip, or clip itself when that is empty.
TRect ReadWindow(ByteReader& in, TRect clip) {
    if (picture::IsEmpty(clip)) return clip;
    const std::int64_t width = std::int64_t{clip.Right} - clip.Left;
    const std::int64_t height = std::int64_t{clip.Bottom} - clip.Top;
    const std::int64_t left = clip.Left + in.Word() % width;
    const std::int64_t right = left + 1 + in.Word() % (clip.Right - left);
    const std::int64_t top = clip.Top + in.Byte() % height;
    const std::int64_t bottom = top + 1 + in.Byte() % (clip.Bottom - top);
    return {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const std::int32_t width = in.Byte() % 65;
    const std::int32_t height = in.Byte() % 49;
    picture::TCanvas canvas(width, height);
    while (!in.Done()) {
        switch (in.Byte() % 9) {
        case 0:
            canvas.Pen.Width = in.Int();
            break;
        case 1:
            canvas.Pen.Color = picture::TColor{in.Word()};
            break;
        case 2:
            canvas.Brush.Color = picture::TColor{in.Word()};
            break;
        case 3: {
            const std::int32_t x = in.Int();
            canvas.MoveTo(x, in.Int());
            break;
        }
        case 4: {
            const std::int32_t x1 = in.Int(), y1 = in.Int(), x2 = in.Int(), y2 = in.Int();
            fuzz::CheckedEllipse(canvas, x1, y1, x2, y2);
            break;
        }
        case 5: {
            const std::int32_t x = in.Int();
            fuzz::CheckedLineTo(canvas, x, in.Int());
            break;
        }
        case 6: {
            const std::int32_t left = in.Int(), top = in.Int(), right = in.Int();
            fuzz::CheckedFillRect(canvas, {left, top, right, in.Int()});
            break;
        }
        case 7: {
            const std::int32_t x1 = in.Int(), y1 = in.Int(), x2 = in.Int(), y2 = in.Int();
            const std::int32_t pen = in.Int();
            const TRect clip = ReadClip(in);
            fuzz::CheckEllipseSpans(x1, y1, x2, y2, pen, clip, ReadWindow(in, clip));
            break;
        }
        default: {
            const std::int32_t x1 = in.Int(), y1 = in.Int(), x2 = in.Int(), y2 = in.Int();
            const std::int32_t pen = in.Int();
            const TRect clip = ReadClip(in);
            fuzz::CheckLineSpans({x1, y1}, {x2, y2}, pen, clip, ReadWindow(in, clip));
            break;
        }
        }
    }
    return 0;
}
