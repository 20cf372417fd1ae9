#include "picture/at_once.h"

#include "picture/butterfly.h"

namespace picture {

void DrawAtOnce(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                std::int32_t D) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint a = NextAnchor(rng, W, H, D);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
}

} // namespace picture
