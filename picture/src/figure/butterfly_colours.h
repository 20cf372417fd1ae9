#pragma once
// The colours of one butterfly, as drawn from the random source.

#include "picture/colour.h"
#include "picture/figure.h"
#include "picture/random.h"

#include <array>
#include <cstdint>

namespace picture {

struct ButterflyColours {
    TColor Outline, UpperWing, LowerWing, Body;

    // The colours made of a butterfly's four random outputs, in drawing order.
    static constexpr ButterflyColours FromOutputs(std::uint32_t outline, std::uint32_t upper,
                                                  std::uint32_t lower, std::uint32_t body) {
        return {static_cast<TColor>(TRandom::Scale(outline, kOutlineColourRange)),
                static_cast<TColor>(TRandom::Scale(upper, kFillColourRange)),
                static_cast<TColor>(TRandom::Scale(lower, kFillColourRange)),
                static_cast<TColor>(TRandom::Scale(body, kFillColourRange))};
    }

    // The colour value of a part of the figure.
    constexpr TColor Of(FigurePart part) const noexcept {
        switch (part) {
        case FigurePart::Outline:
            return Outline;
        case FigurePart::UpperWing:
            return UpperWing;
        case FigurePart::LowerWing:
            return LowerWing;
        case FigurePart::Body:
            break;
        }
        return Body;
    }

    // The pixel each FigurePart paints, indexed by the part.
    constexpr std::array<Pixel, 4> Inks() const noexcept {
        return {ToPixel(Outline), ToPixel(UpperWing), ToPixel(LowerWing), ToPixel(Body)};
    }
};

} // namespace picture
