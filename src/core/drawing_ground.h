#pragma once
#include <memory>
#include <utility>

#include "core/colours.h"
#include "core/picture.h"

namespace tarnwick {

// The passage colour a drawing already shows when its stage ends (a picture's
// white ground, say) is no passage of any maze: the maze carves beside it as it
// carves beside a border colour, and no walker, square or search takes it for
// maze. Pixels the maze paints later were clean in that drawing, so they are
// never ground; neither is a maze made part of every maze, which lies only in
// the picture new mazes start from.
class DrawingGround {
public:
    void set(std::shared_ptr<const Picture> drawing) { drawing_ = std::move(drawing); }

    bool at(const State& state, long x, long y) const {
        if (!drawing_ || x < 0 || y < 0 || x >= drawing_->width || y >= drawing_->height) return false;
        return isPassageColour(state, static_cast<long>(drawing_->at(static_cast<int>(x), static_cast<int>(y))));
    }
    // Some pixel of the box x1..x2, y1..y2 (both included) is ground.
    bool anyIn(const State& state, long x1, long y1, long x2, long y2) const {
        if (!drawing_) return false;
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x)
                if (at(state, x, y)) return true;
        return false;
    }
    const std::shared_ptr<const Picture>& drawing() const { return drawing_; }

private:
    std::shared_ptr<const Picture> drawing_;
};

}  // namespace tarnwick
