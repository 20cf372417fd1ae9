#include "jump.h"

#include "gf2_poly.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <vector>

namespace picture::detail {

namespace {

using mt19937::kMiddle;
using mt19937::kWords;
using mt19937::NextWord;

// 64-bit lanes of a window sum kept in registers, two words each (measured fastest).
constexpr int kLane = 8;
static_assert(kWords % (2 * kLane) == 0);

const gf2::SparseModulus& CharPoly() {
    static const gf2::SparseModulus phi(Mt19937CharPoly());
    return phi;
}

} // namespace

void AdvanceBlocks(mt19937::Block& mt, std::uint64_t blocks) {
    if (blocks == 0) return;
    // The state is the top bit of mt[0] and mt[1..kWords-1]; the low bits of mt[0] reach no
    // later word but are part of the target block. Hence:
    // 1. g = x^(kWords * blocks - 1) mod phi: the jump to one word short of the target block.
    const gf2::Poly g = CharPoly().XPow(static_cast<gf2::U128>(blocks) * kWords - 1);

    // 2. The words from mt on, as far as g's highest power reaches; the words j on from mt
    //    are seq[j .. j + kWords - 1].
    std::vector<int> taps;
    for (std::size_t w = 0; w < g.size(); ++w)
        for (std::uint64_t bits = g[w]; bits != 0; bits &= bits - 1)
            taps.push_back(static_cast<int>(64 * w) + std::countr_zero(bits));
    std::vector<std::uint32_t> seq(static_cast<std::size_t>(taps.back() + kWords));
    std::copy(mt.begin(), mt.end(), seq.begin());
    for (std::size_t k = 0; k + kWords < seq.size(); ++k)
        seq[k + kWords] = NextWord(seq[k], seq[k + 1], seq[k + kMiddle]);

    // 3. g applied to the state is the sum of the windows at g's powers; only the low bits of
    //    its first word may differ from the true words there. A lane of the sum stays in
    //    registers while all windows pass.
    const auto* bytes = reinterpret_cast<const unsigned char*>(seq.data());
    mt19937::Block sum;
    for (int at = 0; at < kWords; at += 2 * kLane) {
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
    mt[kWords - 1] = NextWord(sum[0], sum[1], sum[kMiddle]);
}

int AdvanceOutputs(mt19937::Block& mt, int index, std::uint64_t outputs) {
    assert(index >= 0 && index <= kWords);
    if (outputs == 0) return index;
    // Stepping twists only when it needs a word past the block, so it leaves the index in
    // 1..kWords and the block holding the last word drawn.
    const gf2::U128 end = static_cast<gf2::U128>(index) + outputs;
    const auto last = static_cast<int>((end - 1) % kWords) + 1;
    const auto blocks = static_cast<std::uint64_t>((end - last) / kWords);
    // No shortcut for short jumps: g is then sparse and the polynomial as fast as twisting.
    AdvanceBlocks(mt, blocks);
    return last;
}

} // namespace picture::detail

namespace picture {

void TRandom::JumpAhead(std::uint64_t outputs) {
    // No draw, no start: a pending seed stays pending, as with no call of Next().
    if (outputs == 0) return;
    Sync();
    index_ = detail::AdvanceOutputs(mt_, index_, outputs);
}

} // namespace picture
