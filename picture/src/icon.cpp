#include "picture/icon.h"

#include <algorithm>

namespace picture {

TCanvas PaintIcon(std::int32_t size) {
    TCanvas c(size, size);
    // The figure's box is 90 x 90 (x 68..158, y 160..250); map it onto the square less a
    // margin of about 3%, rounding to the nearest pixel corner.
    const std::int64_t margin = std::max<std::int64_t>(1, size / 32);
    const std::int64_t span = std::max<std::int64_t>(1, size - 2 * margin);
    const auto X = [&](std::int64_t x) {
        return static_cast<std::int32_t>(margin + ((x - 68) * span * 2 + 90) / 180);
    };
    const auto Y = [&](std::int64_t y) {
        return static_cast<std::int32_t>(margin + ((y - 160) * span * 2 + 90) / 180);
    };
    c.Pen.Width = static_cast<std::int32_t>(std::max<std::int64_t>(1, (span + 30) / 45));
    c.Pen.Color = 0x301020;   // dark plum outline
    c.Brush.Color = 0xFF00FF; // fuchsia upper wing
    c.Ellipse(X(77), Y(185), X(153), Y(208));
    c.Brush.Color = 0xFFFF00; // aqua lower wing
    c.Ellipse(X(68), Y(205), X(158), Y(235));
    c.Brush.Color = 0x301020; // body in the outline's colour
    c.Ellipse(X(108), Y(175), X(122), Y(250));
    c.MoveTo(X(110), Y(160));
    c.LineTo(X(115), Y(175));
    c.LineTo(X(120), Y(160));
    return c;
}

} // namespace picture
