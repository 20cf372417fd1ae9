#pragma once
// The picture's undo history: the steps that changed it, and a position among them.
//
// A step is what one command changed: every row's changed pixels, kept as the exclusive-or
// of the pixels before and after it, so that the same record takes the picture back (undo)
// and forward again (redo). Equal neighbours are kept once with their number: a butterfly's
// parts are plain colours. The history keeps a copy of the picture as it stands after its
// last step, to find what the next command changed.
//
// Memory is bounded: the history never holds more than its budget (kHistoryBudget by
// default), dropping its oldest steps first, and what it counts is what it holds. Steps are
// written one after another into blocks of one size, which the history reuses as the oldest
// steps go: it never asks for more than it counts, and what it gives back fits what it asks
// for next, so the allocator is left no holes to keep.

#include "picture/at_once.h"
#include "picture/canvas.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace program {

// What drawing may grow the program by, whatever the user does: the history's steps, and
// beside them a large batch's random numbers and maps (under 1 MiB), what the allocator
// keeps of freed blocks, and the toolkit's own.
inline constexpr std::size_t kDrawingMemory = std::size_t{32} << 20; // bytes
inline constexpr std::size_t kHistoryBudget = std::size_t{24} << 20;
static_assert(kHistoryBudget + picture::kAtOnceNumbersBytes + (std::size_t{2} << 20) <=
              kDrawingMemory);

class PictureHistory {
public:
    // An empty history of a picture of `picture`'s size, as it stands now.
    PictureHistory(const picture::TCanvas& picture, std::size_t budget = kHistoryBudget);

    // Records what changed in `picture` since the history last saw it, as one step after the
    // current position, dropping the steps that could be redone; `countBefore` and
    // `countAfter` are the picture's butterfly counts around it. A command that changed no
    // pixel is no step: nothing is recorded, and only the count of the step last done is
    // brought up to `countAfter`. A step too large for the budget even alone is not kept,
    // and neither is any before it. Returns whether a step was recorded.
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

    // Steps held, and the bytes the history holds in all: its copy of the picture, its
    // blocks, the spare one included, and a record a step.
    std::size_t Steps() const noexcept { return steps_.size(); }
    std::size_t MemoryUsed() const noexcept;

private:
    // Steps are written one after another in one stream of words, numbered from the first
    // ever written; a step is [Begin, End) of it. Each changed row is its number, its first
    // changed column and how many columns follow, then tokens that cover them: a token is
    // (n << 1 | 1) and one word that n pixels take, or (n << 1) and n words.
    struct Step {
        std::uint64_t Begin, End;
        std::uint64_t CountBefore, CountAfter;
    };
    using Block = std::unique_ptr<std::uint32_t[]>;

    // Appends one word to the step being written; false when the budget has no room for it
    // even without any step before it.
    bool Put(std::uint32_t word);
    // Encodes the exclusive-or of `now` and `seen` over `n` pixels as tokens.
    bool PutRow(std::uint32_t y, std::uint32_t first, const picture::Pixel* now,
                const picture::Pixel* seen, std::size_t n);
    bool TakeBlock();
    void DropOldest();
    // Gives back the blocks no step needs, keeping one for the next step.
    void ReleaseUnused();
    void Apply(const Step& step, picture::TCanvas& picture);

    std::size_t budget_;
    std::int32_t width_, height_;
    // The picture as the history last saw it.
    std::vector<picture::Pixel> seen_;
    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps_[0 .. position_) are done
    // Blocks of 2^blockShift_ words: blocks_[0] holds words from firstBlock_ << blockShift_.
    unsigned blockShift_;
    std::deque<Block> blocks_;
    std::uint64_t firstBlock_ = 0;
    Block spare_;
    // The first word a step still needs, where the step being written begins (the end when
    // none is), and the end of what is written.
    std::uint64_t head_ = 0, begin_ = 0, end_ = 0;
};

} // namespace program
