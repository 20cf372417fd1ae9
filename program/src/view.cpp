/*
 * Default answers for a view: the picture library's clock, and no picture memory.
 */
#include "program/view.h"

#include "picture/random.h"

namespace program {

std::uint32_t View::GetTickCount() {
    return picture::TRandom::GetTickCount();
}

std::span<picture::Pixel> View::PictureMemory(std::int32_t, std::int32_t) {
    return {};
}

} // namespace program
