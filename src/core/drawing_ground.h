#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/colour_table.h"
#include "core/colours.h"
#include "core/picture.h"

namespace tarnwick {

// The passage colour a drawing already shows when its stage ends (a picture's
// white ground, say) is no passage of any maze: the maze carves beside it as it
// carves beside a border colour, and no walker, square or search takes it for
// maze. Pixels the maze paints later were clean in that drawing, so they are
// never ground; neither is a maze made part of every maze, which lies only in
// the picture new mazes start from.
//
// Readers ask about ground millions of times a maze, and most drawings have
// none: which pixels are ground is worked out once for the passage colours as
// they are, and again only when those change.
class DrawingGround {
public:
    void set(std::shared_ptr<const Picture> drawing) {
        drawing_ = std::move(drawing);
        built_ = false;
    }

    bool at(const State& state, long x, long y) const {
        if (!hasGround(state) || x < 0 || y < 0 || x >= drawing_->width || y >= drawing_->height) return false;
        return mask_[index(x, y)] != 0;
    }
    // Some pixel of the box x1..x2, y1..y2 (both included) is ground.
    bool anyIn(const State& state, long x1, long y1, long x2, long y2) const {
        if (!hasGround(state)) return false;
        x1 = std::max(x1, 0L), y1 = std::max(y1, 0L);
        x2 = std::min(x2, static_cast<long>(drawing_->width) - 1);
        y2 = std::min(y2, static_cast<long>(drawing_->height) - 1);
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x)
                if (mask_[index(x, y)] != 0) return true;
        return false;
    }
    const std::shared_ptr<const Picture>& drawing() const { return drawing_; }

private:
    std::size_t index(long x, long y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(drawing_->width) + static_cast<std::size_t>(x);
    }
    // Asked before every reading: where the colours are as the mask was worked
    // out for, a comparison or two, so that a reading of a drawing without
    // ground costs next to nothing.
    bool hasGround(const State& state) const {
        if (!drawing_) return false;
        if (!built_ || builtAt_ != ColourTableWrites::now()) refresh(state);
        return any_;
    }
    void refresh(const State& state) const;

    std::shared_ptr<const Picture> drawing_;
    mutable bool built_ = false;
    mutable bool any_ = false;
    mutable std::uint64_t builtAt_ = 0;
    mutable std::array<long, 16> passageColours_{};
    mutable std::vector<std::uint8_t> mask_;
};

}  // namespace tarnwick
