#pragma once
#include <vector>

#include "core/canvas.h"

namespace tarnwick {

// A box of the canvas as it was, to be put back when a change tried on the
// picture turns out not to do what it was tried for.
class CanvasPatch {
public:
    CanvasPatch(Canvas& canvas, long x1, long y1, long x2, long y2)
        : canvas_(canvas), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x) pixels_.push_back(canvas.point(x, y));
    }
    void putBack() {
        auto p = pixels_.begin();
        for (long y = y1_; y <= y2_; ++y)
            for (long x = x1_; x <= x2_; ++x, ++p)
                if (*p >= 0) canvas_.pset(x, y, *p);
    }

private:
    Canvas& canvas_;
    long x1_, y1_, x2_, y2_;
    std::vector<long> pixels_;  // -1 off the canvas
};

}  // namespace tarnwick
