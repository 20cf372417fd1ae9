#include "program/history.h"

#include <cassert>
#include <cstring>

namespace program {

namespace {

// Blocks are a sixty-fourth of the budget left beside the picture's copy, within these bounds:
// large enough that a block's own cost is small, small enough that the last, part-filled one
// is a small part of the budget.
constexpr unsigned kSmallestBlockShift = 6; // 256 bytes
constexpr unsigned kLargestBlockShift = 14; // 64 KiB
// What an allocator keeps beside each block it hands out (a header of two words) with the
// block's place in its queue, and beside each record of a step (its share of the queue).
constexpr std::size_t kBlockOverhead = 24;
constexpr std::size_t kStepOverhead = 8;
// Equal neighbours shorter than this are cheaper kept word by word.
constexpr std::size_t kShortestRepeat = 3;

unsigned BlockShift(std::size_t budget, std::size_t pictureBytes) {
    const std::size_t room = budget > pictureBytes ? budget - pictureBytes : 0;
    unsigned shift = kSmallestBlockShift;
    while (shift < kLargestBlockShift && (sizeof(std::uint32_t) << (shift + 1)) * 64 <= room)
        ++shift;
    return shift;
}

// How many of `now[i ..]` XOR `seen[i ..]`, up to `n`, are equal to the first of them.
std::size_t RepeatAt(const picture::Pixel* now, const picture::Pixel* seen, std::size_t i,
                     std::size_t n) {
    const std::uint32_t word = now[i] ^ seen[i];
    std::size_t j = i + 1;
    while (j < n && (now[j] ^ seen[j]) == word)
        ++j;
    return j - i;
}

} // namespace

PictureHistory::PictureHistory(const picture::TCanvas& picture, std::size_t budget)
    : budget_(budget), width_(picture.Width()), height_(picture.Height()),
      seen_(picture.Pixels(), picture.Pixels() + static_cast<std::size_t>(picture.Width()) *
                                                     static_cast<std::size_t>(picture.Height())),
      blockShift_(BlockShift(budget, seen_.size() * sizeof(picture::Pixel))) {}

std::size_t PictureHistory::MemoryUsed() const noexcept {
    const std::size_t blockBytes = (sizeof(std::uint32_t) << blockShift_) + kBlockOverhead;
    const std::size_t blocks = blocks_.size() + (spare_ ? 1 : 0);
    return seen_.capacity() * sizeof(picture::Pixel) + blocks * blockBytes +
           steps_.size() * (sizeof(Step) + kStepOverhead);
}

bool PictureHistory::TakeBlock() {
    if (!spare_) {
        const std::size_t blockBytes = (sizeof(std::uint32_t) << blockShift_) + kBlockOverhead;
        // The oldest steps make room, each giving back the blocks only it needed.
        while (MemoryUsed() + blockBytes > budget_ && !steps_.empty() && !spare_)
            DropOldest();
        if (!spare_) {
            if (MemoryUsed() + blockBytes > budget_) return false;
            // Left unwritten: a page the step never reaches costs nothing.
            spare_ = Block(new std::uint32_t[std::size_t{1} << blockShift_]);
        }
    }
    if (blocks_.empty()) firstBlock_ = end_ >> blockShift_;
    blocks_.push_back(std::move(spare_));
    return true;
}

bool PictureHistory::Put(std::uint32_t word) {
    if ((blocks_.empty() || (end_ >> blockShift_) == firstBlock_ + blocks_.size()) && !TakeBlock())
        return false;
    const std::uint64_t mask = (std::uint64_t{1} << blockShift_) - 1;
    blocks_.back()[static_cast<std::size_t>(end_ & mask)] = word;
    ++end_;
    return true;
}

bool PictureHistory::PutRow(std::uint32_t y, std::uint32_t first, const picture::Pixel* now,
                            const picture::Pixel* seen, std::size_t n) {
    if (!Put(y) || !Put(first) || !Put(static_cast<std::uint32_t>(n))) return false;
    for (std::size_t i = 0; i < n;) {
        const std::size_t repeat = RepeatAt(now, seen, i, n);
        if (repeat >= kShortestRepeat) {
            if (!Put(static_cast<std::uint32_t>(repeat << 1 | 1)) || !Put(now[i] ^ seen[i]))
                return false;
            i += repeat;
            continue;
        }
        // Word by word, up to where the next long enough repeat starts.
        std::size_t end = i + repeat;
        while (end < n) {
            const std::size_t next = RepeatAt(now, seen, end, n);
            if (next >= kShortestRepeat) break;
            end += next;
        }
        if (!Put(static_cast<std::uint32_t>((end - i) << 1))) return false;
        for (; i < end; ++i)
            if (!Put(now[i] ^ seen[i])) return false;
    }
    return true;
}

void PictureHistory::DropOldest() {
    assert(!steps_.empty() && position_ > 0);
    steps_.pop_front();
    --position_;
    head_ = steps_.empty() ? begin_ : steps_.front().Begin;
    ReleaseUnused();
}

void PictureHistory::ReleaseUnused() {
    const auto release = [this](Block& block) {
        if (!spare_) spare_ = std::move(block);
        block.reset();
    };
    while (!blocks_.empty() && ((firstBlock_ + 1) << blockShift_) <= head_) {
        release(blocks_.front());
        blocks_.pop_front();
        ++firstBlock_;
    }
    while (!blocks_.empty() && ((firstBlock_ + blocks_.size() - 1) << blockShift_) >= end_) {
        release(blocks_.back());
        blocks_.pop_back();
    }
}

bool PictureHistory::Record(const picture::TCanvas& picture, std::uint64_t countBefore,
                            std::uint64_t countAfter) {
    assert(picture.Width() == width_ && picture.Height() == height_);
    const auto width = static_cast<std::size_t>(width_);
    // 1. Each row's changed pixels, from its first to its last changed one, written after the
    //    stream's end; the history's copy takes the new pixels. The oldest steps make room as
    //    the step needs it; while there is none even without them, the rest of the step is
    //    only compared, to bring the copy up to date.
    bool changed = false, fits = true;
    for (std::int32_t y = 0; y < height_; ++y) {
        const picture::Pixel* now = picture.Pixels() + static_cast<std::size_t>(y) * width;
        picture::Pixel* seen = seen_.data() + static_cast<std::size_t>(y) * width;
        if (std::memcmp(now, seen, width * sizeof(picture::Pixel)) == 0) continue;
        // 2. A new step makes what could be redone unreachable: the stream ends where the
        //    step last done ends, and the new one begins there.
        if (!changed) {
            changed = true;
            if (steps_.size() > position_) {
                end_ = steps_[position_].Begin;
                steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
                ReleaseUnused();
            }
            begin_ = end_;
        }
        std::size_t first = 0, last = width;
        while (now[first] == seen[first])
            ++first;
        while (now[last - 1] == seen[last - 1])
            --last;
        if (fits)
            fits = PutRow(static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(first),
                          now + first, seen + first, last - first);
        std::memcpy(seen + first, now + first, (last - first) * sizeof(picture::Pixel));
    }
    // 3. No pixel changed: no step, but the count the user hears follows the picture.
    if (!changed) {
        if (position_ > 0) steps_[position_ - 1].CountAfter = countAfter;
        return false;
    }
    // 4. Too large to keep: every step before it has gone to make room, and it goes too.
    if (!fits) {
        assert(steps_.empty());
        end_ = head_ = begin_;
        ReleaseUnused();
        return false;
    }
    steps_.push_back({begin_, end_, countBefore, countAfter});
    ++position_;
    begin_ = end_;
    head_ = steps_.front().Begin;
    // 5. Within the budget, the oldest steps going first: its record may need room too.
    while (!steps_.empty() && MemoryUsed() > budget_)
        DropOldest();
    return !steps_.empty();
}

void PictureHistory::Apply(const Step& step, picture::TCanvas& picture) {
    const auto width = static_cast<std::size_t>(width_);
    const std::uint64_t mask = (std::uint64_t{1} << blockShift_) - 1;
    std::uint64_t at = step.Begin;
    const std::uint32_t* word = nullptr;
    const std::uint32_t* blockEnd = nullptr;
    const auto next = [&] {
        if (word == blockEnd) {
            const Block& block =
                blocks_[static_cast<std::size_t>((at >> blockShift_) - firstBlock_)];
            word = block.get() + (at & mask);
            blockEnd = block.get() + (mask + 1);
        }
        ++at;
        return *word++;
    };
    while (at < step.End) {
        const std::size_t y = next(), x = next(), n = next();
        picture::Pixel* now = picture.Pixels() + y * width + x;
        picture::Pixel* seen = seen_.data() + y * width + x;
        for (std::size_t k = 0; k < n;) {
            const std::uint32_t token = next();
            const std::size_t count = token >> 1;
            if (token & 1) {
                const std::uint32_t repeated = next();
                for (std::size_t i = k; i < k + count; ++i) {
                    now[i] ^= repeated;
                    seen[i] ^= repeated;
                }
            } else {
                for (std::size_t i = k; i < k + count; ++i) {
                    const std::uint32_t one = next();
                    now[i] ^= one;
                    seen[i] ^= one;
                }
            }
            k += count;
        }
    }
}

std::uint64_t PictureHistory::Undo(picture::TCanvas& picture) {
    assert(CanUndo());
    const Step& step = steps_[--position_];
    Apply(step, picture);
    return step.CountBefore;
}

std::uint64_t PictureHistory::Redo(picture::TCanvas& picture) {
    assert(CanRedo());
    const Step& step = steps_[position_++];
    Apply(step, picture);
    return step.CountAfter;
}

} // namespace program
