#include "program/print.h"

#include <algorithm>
#include <cassert>

namespace program {

PrintBox PlacePrintedPicture(std::int64_t areaWidth, std::int64_t areaHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight) {
    assert(areaWidth > 0 && areaHeight > 0 && pictureWidth > 0 && pictureHeight > 0);
    std::int64_t width, height;
    if (const std::int64_t scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
        scale >= 1) {
        width = scale * pictureWidth;
        height = scale * pictureHeight;
    } else if (areaWidth * pictureHeight <= areaHeight * pictureWidth) {
        // Smaller than the picture: the narrower side decides.
        width = areaWidth;
        height = std::max<std::int64_t>(1, areaWidth * pictureHeight / pictureWidth);
    } else {
        height = areaHeight;
        width = std::max<std::int64_t>(1, areaHeight * pictureWidth / pictureHeight);
    }
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

} // namespace program
