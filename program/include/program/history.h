#pragma once
// The picture's undo history: the steps that changed it, and a position among them.
//
// A step is what one command changed: every row's changed pixels, kept as the exclusive-or
// of the pixels before and after it, so that the same record takes the picture back (undo)
// and forward again (redo). The history keeps a copy of the picture as it stands after its
// last step, to find what the next command changed.
//
// Memory is bounded: the history never holds more than its budget (kHistoryBudget by
// default), dropping its oldest steps first. A step that changes the whole picture takes
// about 4 bytes a pixel, one butterfly about a tenth of that picture or less.

#include "picture/canvas.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace program {

inline constexpr std::size_t kHistoryBudget = std::size_t{32} << 20; // bytes

class PictureHistory {
public:
    // An empty history of a picture of `picture`'s size, as it stands now.
    PictureHistory(const picture::TCanvas& picture, std::size_t budget = kHistoryBudget);

    // Records what changed in `picture` since the history last saw it, as one step after the
    // current position, dropping the steps that could be redone; `countBefore` and
    // `countAfter` are the picture's butterfly counts around it. A command that changed no
    // pixel is no step: nothing is recorded, and only the count of the step last done is
    // brought up to `countAfter`. Returns whether a step was recorded.
    bool Record(const picture::TCanvas& picture, std::uint64_t countBefore,
                std::uint64_t countAfter);

    bool CanUndo() const noexcept { return position_ > 0; }
    bool CanRedo() const noexcept { return position_ < steps_.size(); }
    // Takes `picture` back to what it was before the last step done, and returns the count it
    // had then. CanUndo() must hold.
    std::uint64_t Undo(picture::TCanvas& picture);
    // Takes `picture` forward to what it was after the next step, and returns the count it had
    // then. CanRedo() must hold.
    std::uint64_t Redo(picture::TCanvas& picture);

    // Steps held, and the bytes the history holds in all (its copy of the picture included).
    std::size_t Steps() const noexcept { return steps_.size(); }
    std::size_t MemoryUsed() const noexcept;

private:
    struct Step {
        // Runs of changed pixels: row, first column, length, then that many words (before
        // XOR after).
        std::vector<std::uint32_t> Runs;
        std::uint64_t CountBefore, CountAfter;
    };
    static std::size_t Size(const Step& step) noexcept;
    void Apply(const Step& step, picture::TCanvas& picture);

    std::size_t budget_;
    std::int32_t width_, height_;
    // The picture as the history last saw it.
    std::vector<picture::Pixel> seen_;
    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps_[0 .. position_) are done
    std::size_t stepBytes_ = 0;
};

} // namespace program
