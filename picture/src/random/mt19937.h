#pragma once
// The MT19937 recurrence on a block of state words, shared by the random source and its
// jumps.

#include "picture/random.h"

#include <array>
#include <cstdint>

namespace picture::mt19937 {

inline constexpr int kWords = TRandom::kStateWords;
// How far ahead of the word being replaced the recurrence reads its third word.
inline constexpr int kMiddle = 397;

using Block = std::array<std::uint32_t, kWords>;

// The word kWords places after `first`, from it, the word after it and the word kMiddle
// after it.
constexpr std::uint32_t NextWord(std::uint32_t first, std::uint32_t second,
                                 std::uint32_t middle) noexcept {
    const std::uint32_t y = (first & 0x80000000u) | (second & 0x7FFFFFFFu);
    return middle ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}

// Fills mt from seed with the standard initialisation.
void Seed(Block& mt, std::uint32_t seed) noexcept;

// Replaces every word of mt by the word kWords after it (the twist).
void Twist(Block& mt) noexcept;

} // namespace picture::mt19937
