/*
 * Yields MT19937 outputs: Next lets Sync apply a changed RandSeed, twists the block once its N
 * words are used, then tempers one word.
 */
#include "picture/random.h"

#include <chrono>

namespace picture {

void TRandom::Seed(std::uint32_t seed) noexcept {
    Mt[0] = seed;
    for (int i = 1; i < N; ++i)
        Mt[i] = 1812433253u * (Mt[i - 1] ^ (Mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    // Marks the block as used up, so the next draw twists first.
    Index = N;
}

void TRandom::Twist() noexcept {
    constexpr int M = 397;
    constexpr std::uint32_t kMatrix = 0x9908B0DFu, kUpper = 0x80000000u, kLower = 0x7FFFFFFFu;
    const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t m) {
        const std::uint32_t y = (a & kUpper) | (b & kLower);
        return m ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    };
    // Three loops instead of indices modulo N: the hot path of every batch.
    int i = 0;
    for (; i < N - M; ++i)
        Mt[i] = mix(Mt[i], Mt[i + 1], Mt[i + M]);
    // The word M ahead is now one this pass already rewrote: with N = 624, i = 227 reads Mt[0].
    for (; i < N - 1; ++i)
        Mt[i] = mix(Mt[i], Mt[i + 1], Mt[i + M - N]);
    Mt[N - 1] = mix(Mt[N - 1], Mt[0], Mt[M - 1]);
    Index = 0;
}

void TRandom::Sync() {
    if (Started && RandSeed == SeedCopy) return;
    Seed(static_cast<std::uint32_t>(RandSeed));
    Started = true;
    // Flipping the bits makes assigning the same seed again differ from SeedCopy and restart the
    // sequence.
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
    // Keeps the low 32 bits, which wrap about every 49.7 days.
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace picture
