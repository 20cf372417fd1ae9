#pragma once
// The anchors one command can draw.

#include <cstdint>

namespace picture::detail {

// X in [X0, X1], Y in [Y0, Y1], bounds included.
struct AnchorRange {
    std::int32_t X0, X1, Y0, Y1;
    std::int32_t Width() const noexcept { return X1 - X0 + 1; }
    std::int32_t Height() const noexcept { return Y1 - Y0 + 1; }
    bool Contains(std::int32_t X, std::int32_t Y) const noexcept {
        return X0 <= X && X <= X1 && Y0 <= Y && Y <= Y1;
    }
};

} // namespace picture::detail
