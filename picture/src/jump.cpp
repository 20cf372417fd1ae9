#include "picture/jump.h"

#include "gf2_poly.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace picture {

namespace {

constexpr int N = TRandom::N, M = 397;

// 64-bit lanes of a window sum kept in registers, two words each (measured fastest).
constexpr int kLane = 8;
static_assert(N % (2 * kLane) == 0);

// The word N places after `first`, from it, the word after it and the word M after it.
constexpr std::uint32_t NextWord(std::uint32_t first, std::uint32_t second,
                                 std::uint32_t middle) noexcept {
    const std::uint32_t y = (first & 0x80000000u) | (second & 0x7FFFFFFFu);
    return middle ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}

const gf2::SparseModulus& CharPoly() {
    static const gf2::SparseModulus phi(Mt19937CharPoly());
    return phi;
}

} // namespace

void AdvanceBlocks(std::array<std::uint32_t, N>& mt, std::uint64_t blocks) {
    if (blocks == 0) return;
    // The state is the top bit of mt[0] and mt[1..N-1]; the low bits of mt[0] reach no later
    // word but are part of the target block. Hence:
    // 1. g = x^(N * blocks - 1) mod phi: the jump to one word short of the target block.
    const gf2::Poly g = CharPoly().XPow(static_cast<gf2::u128>(blocks) * N - 1);

    // 2. The words from mt on, as far as g's highest power reaches; the words j on from mt
    //    are seq[j .. j + N - 1].
    std::vector<int> taps;
    for (std::size_t w = 0; w < g.size(); ++w)
        for (std::uint64_t bits = g[w]; bits != 0; bits &= bits - 1)
            taps.push_back(static_cast<int>(64 * w) + std::countr_zero(bits));
    std::vector<std::uint32_t> seq(static_cast<std::size_t>(taps.back() + N));
    std::copy(mt.begin(), mt.end(), seq.begin());
    for (std::size_t k = 0; k + N < seq.size(); ++k)
        seq[k + N] = NextWord(seq[k], seq[k + 1], seq[k + M]);

    // 3. g applied to the state is the sum of the windows at g's powers; only the low bits of
    //    its first word may differ from the true words there. A lane of the sum stays in
    //    registers while all windows pass.
    const auto* bytes = reinterpret_cast<const unsigned char*>(seq.data());
    std::array<std::uint32_t, N> sum;
    for (int at = 0; at < N; at += 2 * kLane) {
        std::uint64_t lane[kLane] = {};
        for (const int j : taps) {
            const unsigned char* from = bytes + 4 * (j + at);
            for (int i = 0; i < kLane; ++i) {
                std::uint64_t pair;
                std::memcpy(&pair, from + 8 * i, 8);
                lane[i] ^= pair;
            }
        }
        std::memcpy(sum.data() + at, lane, sizeof lane);
    }

    // 4. One ordinary step, which ignores those bits.
    std::copy(sum.begin() + 1, sum.end(), mt.begin());
    mt[N - 1] = NextWord(sum[0], sum[1], sum[M]);
}

void JumpAhead(TRandom& rng, std::uint64_t outputs) {
    // No draw, no start: a pending seed stays pending, as with no call of Next().
    if (outputs == 0) return;
    rng.Sync();
    // Next() twists only when it needs a word past the block, so afterwards Index is in 1..N
    // and the block holds the last word drawn.
    const gf2::u128 end = static_cast<gf2::u128>(rng.Index) + outputs;
    const auto index = static_cast<int>((end - 1) % N) + 1;
    const auto blocks = static_cast<std::uint64_t>((end - index) / N);
    // No shortcut for short jumps: g is then sparse and the polynomial as fast as twisting.
    AdvanceBlocks(rng.Mt, blocks);
    rng.Index = index;
}

} // namespace picture
