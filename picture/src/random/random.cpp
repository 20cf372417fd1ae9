#include "picture/random.h"

#include "mt19937.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace picture {

void TRandom::Sync() {
    if (started_ && RandSeed == seedCopy_) return;
    mt19937::Seed(mt_, static_cast<std::uint32_t>(RandSeed));
    index_ = kStateWords;
    started_ = true;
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

void TRandom::FillRaw(std::span<std::uint32_t> out) {
    if (out.empty()) return; // no draw, no start, as with no call of Next()
    Sync();
    for (std::size_t k = 0; k < out.size();) {
        if (index_ >= kStateWords) {
            mt19937::Twist(mt_);
            index_ = 0;
        }
        const std::size_t n =
            std::min(out.size() - k, static_cast<std::size_t>(kStateWords - index_));
        std::copy_n(mt_.begin() + index_, n, out.begin() + static_cast<std::ptrdiff_t>(k));
        index_ += static_cast<int>(n);
        k += n;
    }
    assert(index_ >= 1 && index_ <= kStateWords);
}

std::uint32_t TRandom::GetTickCount() noexcept {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace picture
