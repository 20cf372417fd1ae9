#include "picture/random.h"

#include <chrono>

namespace picture {

void TRandom::Seed(std::uint32_t seed) noexcept {
    Mt[0] = seed;
    for (int i = 1; i < N; ++i)
        Mt[i] = 1812433253u * (Mt[i - 1] ^ (Mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    Index = N;
}

void TRandom::Twist() noexcept {
    constexpr int M = 397;
    constexpr std::uint32_t kMatrix = 0x9908B0DFu, kUpper = 0x80000000u, kLower = 0x7FFFFFFFu;
    for (int i = 0; i < N; ++i) {
        const std::uint32_t y = (Mt[i] & kUpper) | (Mt[(i + 1) % N] & kLower);
        Mt[i] = Mt[(i + M) % N] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
    Index = 0;
}

void TRandom::Sync() {
    if (Started && RandSeed == SeedCopy) return;
    Seed(static_cast<std::uint32_t>(RandSeed));
    Started = true;
    RandSeed = ~RandSeed;
    SeedCopy = RandSeed;
}

std::uint32_t TRandom::Next() {
    Sync();
    if (Index >= N) Twist();
    return Temper(Mt[Index++]);
}

std::uint32_t TRandom::GetTickCount() noexcept {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace picture
