#pragma once
// The program's random source: MT19937 behind Random(n) and Randomize.
//
// Guarantees:
// - The state starts lazily from RandSeed at the first draw, and again at the first draw
//   after RandSeed is written (even with the same value): after starting, RandSeed holds
//   its bitwise complement and so does the stored copy it is compared with.
// - Every Random(n) takes exactly one 32-bit output u and returns floor(u * n / 2^32).
// - The outputs are those of the standard MT19937 for the same seed.
// - Only this class changes its state; JumpAhead moves it exactly as the same number of
//   Next() calls would.

#include <array>
#include <cstdint>

namespace picture {

class TRandom {
public:
    static constexpr int kStateWords = 624;

    // The seed; write it to restart the sequence at the next draw. 0 at start.
    std::int32_t RandSeed = 0;

    // 0 .. n-1 for n > 0, and 0 for n <= 0; one output either way.
    std::int32_t Random(std::int32_t n) { return Scale(Next(), n); }
    // What Random(n) makes of the output u: floor(u * n / 2^32), or 0 for n <= 0.
    static constexpr std::int32_t Scale(std::uint32_t u, std::int32_t n) noexcept {
        return n <= 0 ? 0
                      : static_cast<std::int32_t>(
                            (std::uint64_t{u} * static_cast<std::uint32_t>(n)) >> 32);
    }
    // RandSeed <- tick, the millisecond count as a signed 32-bit value.
    void Randomize(std::uint32_t tick) noexcept { RandSeed = static_cast<std::int32_t>(tick); }
    // RandSeed <- GetTickCount().
    void Randomize() noexcept { Randomize(GetTickCount()); }

    // The next raw 32-bit output (restarting first if RandSeed was written).
    std::uint32_t Next();

    // Leaves the source exactly as `outputs` calls of Next() would, in about a millisecond
    // whatever the count: for outputs > 0 it starts the state first, honouring a newly
    // written RandSeed, and for 0 it changes nothing.
    void JumpAhead(std::uint64_t outputs);

    // Milliseconds since the system started, wrapping at 2^32 (a steady clock).
    static std::uint32_t GetTickCount() noexcept;

    // The standard tempering of one state word.
    static constexpr std::uint32_t Temper(std::uint32_t y) noexcept { return TemperEach(y); }
    // The same of each word of a vector of them, for the batch's vector paths.
    template <class Words> static constexpr Words TemperEach(Words y) noexcept {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

    // Same seed and state: the same numbers from here on.
    friend bool operator==(const TRandom&, const TRandom&) = default;

    // The state words and the index of the word the next output comes from, once started:
    // what reading the outputs back from here starts with.
    const std::array<std::uint32_t, kStateWords>& StateWords() const noexcept { return mt_; }
    int StateIndex() const noexcept { return index_; }

    // RandSeed as the last start left it: the complement of the seed it started from.
    std::int32_t SeedCopy() const noexcept { return seedCopy_; }

private:
    // Starts the state from RandSeed if it was written since the last start (or never
    // started); afterwards mt_ and index_ are exactly what the next output comes from.
    void Sync();

    // The next output is the tempered mt_[index_], after twisting all words if it is
    // kStateWords.
    std::array<std::uint32_t, kStateWords> mt_{};
    int index_ = kStateWords;
    std::int32_t seedCopy_ = 0;
    bool started_ = false;
};

} // namespace picture
