// The rewind in 256-bit vectors; built for AVX2 and called only where the processor has it.

#include "rewind_kernel.h"

namespace picture::mt19937 {

void RewindEightLanes(const std::uint32_t* later, std::uint32_t* earlier) noexcept {
    RewindLanes<Eight>(later, earlier);
}

} // namespace picture::mt19937
