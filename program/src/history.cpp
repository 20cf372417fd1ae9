#include "program/history.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace program {

PictureHistory::PictureHistory(const picture::TCanvas& picture, std::size_t budget)
    : budget_(budget), width_(picture.Width()), height_(picture.Height()),
      seen_(picture.Pixels(), picture.Pixels() + static_cast<std::size_t>(picture.Width()) *
                                                     static_cast<std::size_t>(picture.Height())) {}

std::size_t PictureHistory::Size(const Step& step) noexcept {
    return sizeof(Step) + step.Runs.capacity() * sizeof(std::uint32_t);
}

std::size_t PictureHistory::MemoryUsed() const noexcept {
    return seen_.capacity() * sizeof(picture::Pixel) + stepBytes_;
}

bool PictureHistory::Record(const picture::TCanvas& picture, std::uint64_t countBefore,
                            std::uint64_t countAfter) {
    assert(picture.Width() == width_ && picture.Height() == height_);
    const auto width = static_cast<std::size_t>(width_);
    // 1. Each row's changed pixels, from its first to its last changed one, as exclusive-or
    //    words; the history's copy takes the new pixels.
    std::vector<std::uint32_t> runs;
    for (std::int32_t y = 0; y < height_; ++y) {
        const picture::Pixel* now = picture.Pixels() + static_cast<std::size_t>(y) * width;
        picture::Pixel* seen = seen_.data() + static_cast<std::size_t>(y) * width;
        if (std::memcmp(now, seen, width * sizeof(picture::Pixel)) == 0) continue;
        std::size_t first = 0, last = width;
        while (now[first] == seen[first])
            ++first;
        while (now[last - 1] == seen[last - 1])
            --last;
        runs.push_back(static_cast<std::uint32_t>(y));
        runs.push_back(static_cast<std::uint32_t>(first));
        runs.push_back(static_cast<std::uint32_t>(last - first));
        for (std::size_t x = first; x < last; ++x) {
            runs.push_back(now[x] ^ seen[x]);
            seen[x] = now[x];
        }
    }
    // 2. No pixel changed: no step, but the count the user hears follows the picture.
    if (runs.empty()) {
        if (position_ > 0) steps_[position_ - 1].CountAfter = countAfter;
        return false;
    }
    // 3. A new step makes what could be redone unreachable.
    while (steps_.size() > position_) {
        stepBytes_ -= Size(steps_.back());
        steps_.pop_back();
    }
    steps_.push_back(
        {std::vector<std::uint32_t>(runs.begin(), runs.end()), countBefore, countAfter});
    stepBytes_ += Size(steps_.back());
    ++position_;
    // 4. Within the budget, the oldest steps going first.
    while (!steps_.empty() && MemoryUsed() > budget_) {
        stepBytes_ -= Size(steps_.front());
        steps_.pop_front();
        --position_;
    }
    return true;
}

void PictureHistory::Apply(const Step& step, picture::TCanvas& picture) {
    const auto width = static_cast<std::size_t>(width_);
    for (std::size_t i = 0; i < step.Runs.size();) {
        const std::size_t y = step.Runs[i], x = step.Runs[i + 1], n = step.Runs[i + 2];
        const std::uint32_t* words = step.Runs.data() + i + 3;
        picture::Pixel* now = picture.Pixels() + y * width + x;
        picture::Pixel* seen = seen_.data() + y * width + x;
        for (std::size_t k = 0; k < n; ++k) {
            now[k] ^= words[k];
            seen[k] ^= words[k];
        }
        i += 3 + n;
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
