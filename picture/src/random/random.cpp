/*
 * Hands out tempered MT19937 outputs, seeding lazily: each draw first checks whether RandSeed was
 * written, then twists once the block is used up.
 */
#include "picture/random.h"

#include "mt19937.h"

#include <chrono>

namespace picture {

void TRandom::Sync() {
    if (started_ && RandSeed == seedCopy_) return;
    mt19937::Seed(mt_, static_cast<std::uint32_t>(RandSeed));
    index_ = kStateWords;
    started_ = true;
    // Inverting marks the seed as used: writing 5 again differs from the stored -6, so the
    // sequence restarts.
    RandSeed = ~RandSeed;
    seedCopy_ = RandSeed;
}

std::uint32_t TRandom::Next() {
    Sync();
    if (index_ >= kStateWords) {
        mt19937::Twist(mt_);
        index_ = 0;
    }
    return Temper(mt_[static_cast<std::size_t>(index_++)]);
}

std::uint32_t TRandom::GetTickCount() noexcept {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace picture
