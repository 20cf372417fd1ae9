#pragma once
// Turning fuzz input bytes into the values of canvas operations.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace fuzz {

// Reads values off the front of the input; once it is used up every read gives zero.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const { return pos_ >= size_; }

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // Four bytes, least significant first.
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w |= std::uint32_t{Byte()} << (8 * i);
        return w;
    }

    // Any 32-bit value, drawn so that most land near a small picture and many at or next to
    // the ends of the range, where overflow hides; the rest anywhere.
    std::int32_t Int() {
        const std::uint8_t tag = Byte();
        switch (tag % 4) {
        case 0:
            return static_cast<std::int32_t>(Word());
        case 1:
            return tag / 4 - 8;
        case 2: {
            const std::int64_t v =
                kEdges[tag / 4 % kEdges.size()] + static_cast<std::int8_t>(Byte());
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, kMin, kMax));
        }
        default: {
            const std::uint8_t low = Byte();
            return static_cast<std::int16_t>(low | Byte() << 8);
        }
        }
    }

private:
    static constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    static constexpr std::array<std::int64_t, 8> kEdges{kMin,       kMax,  0,      1 << 30,
                                                        -(1 << 30), 46341, -46341, 1 << 16};

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzz
