#include "program/print.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace program {

PrintBox PlacePrintedPicture(std::int64_t areaWidth, std::int64_t areaHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight,
                             DeviceResolution resolution) {
    assert(areaWidth > 0 && areaHeight > 0 && pictureWidth > 0 && pictureHeight > 0);
    assert(resolution.Across > 0 && resolution.Down > 0);
    // 1. The smallest block square on paper: the resolutions' ratio in lowest terms.
    const std::int32_t common = std::gcd(resolution.Across, resolution.Down);
    const std::int64_t blockWidth = resolution.Across / common;
    const std::int64_t blockHeight = resolution.Down / common;
    // 2. The picture in those blocks, and how many times that fits.
    const std::int64_t unitWidth = blockWidth * pictureWidth;
    const std::int64_t unitHeight = blockHeight * pictureHeight;
    std::int64_t width, height;
    if (const std::int64_t scale = std::min(areaWidth / unitWidth, areaHeight / unitHeight);
        scale >= 1) {
        width = scale * unitWidth;
        height = scale * unitHeight;
    } else if (areaWidth * unitHeight <= areaHeight * unitWidth) {
        // 3. Not even once: the narrower side decides, the proportions on paper kept.
        width = areaWidth;
        height = std::max<std::int64_t>(1, areaWidth * unitHeight / unitWidth);
    } else {
        height = areaHeight;
        width = std::max<std::int64_t>(1, areaHeight * unitWidth / unitHeight);
    }
    // 4. Centred, an odd dot left over going right and below.
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

} // namespace program
