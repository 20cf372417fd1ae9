#pragma once
// What a screen reader says of the picture.

#include <cstdint>
#include <string>

namespace program {

// The picture's accessible description for `count` butterflies painted on it since it was
// last white, in Slovak with the right plural and digits grouped in threes by a no-break
// space (U+00A0): "0 motýľov", "1 motýľ", "2 motýle" … "4 motýle", "5 motýľov",
// "2 147 483 647 motýľov".
std::string PictureDescription(std::uint64_t count);

} // namespace program
