#include "mt19937.h"

namespace picture::mt19937 {

void Seed(Block& mt, std::uint32_t seed) noexcept {
    mt[0] = seed;
    for (int i = 1; i < kWords; ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
}

void Twist(Block& mt) noexcept {
    // Three loops instead of indices modulo kWords: the hot path of every batch.
    int i = 0;
    for (; i < kWords - kMiddle; ++i)
        mt[i] = NextWord(mt[i], mt[i + 1], mt[i + kMiddle]);
    for (; i < kWords - 1; ++i)
        mt[i] = NextWord(mt[i], mt[i + 1], mt[i + kMiddle - kWords]);
    mt[kWords - 1] = NextWord(mt[kWords - 1], mt[0], mt[kMiddle - 1]);
}

} // namespace picture::mt19937
