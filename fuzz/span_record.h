#pragma once
// A span sink that holds the rasteriser to its contract and keeps what it was given.

#include "op_box.h"

#include "picture/geometry.h"
#include "picture/rasterise.h"

#include <cstdint>
#include <vector>

namespace fuzz {

struct Run {
    std::int32_t y, x0, x1;
    picture::Ink ink;
    friend bool operator==(Run, Run) = default;
};

// Keeps the spans of one rasteriser call. Stops the fuzzer on the first span that is empty,
// leaves the clip or the allowed box, has brush ink where none is allowed, comes in a row
// above an earlier one, or starts left of the end of the row's previous span.
class SpanRecord final : public picture::SpanSink {
public:
    SpanRecord(picture::TRect clip, Box allowed, bool brush)
        : clip_(clip), allowed_(allowed), brush_(brush) {}

    void Span(std::int32_t y, std::int32_t x0, std::int32_t x1, picture::Ink ink) override;

    // The pixels recorded inside `window`, as spans cut to it, touching spans of one row and
    // ink joined: equal for two records exactly when they paint the same there.
    std::vector<Run> Within(picture::TRect window) const;

private:
    picture::TRect clip_;
    Box allowed_;
    bool brush_;
    std::vector<Run> runs_;
};

} // namespace fuzz
