#pragma once
#include "core/canvas.h"
#include "core/colours.h"
#include "core/drawing_ground.h"
#include "core/geometry.h"
#include "core/state.h"

namespace tarnwick {

// The maze as every reader of the picture sees it: the maker, the underpass
// search and the dig, the solve, the player, the start and the trail ask here
// whether a pixel is the maze's passage. A passage colour alone does not say
// so: the drawing's ground shows one too and is a wall to every maze, and a
// reader that took it for passage would carve into it, cross under it or walk
// into it.
class MazePicture {
public:
    MazePicture(const State& state, const Canvas& canvas, const DrawingGround& ground)
        : state_(state), canvas_(canvas), ground_(ground) {}

    // A pixel of the maze's own passages: a passage colour that is no ground.
    bool passage(long x, long y) const {
        return isPassageColourValue(state_, canvas_.point(x, y)) && !ground_.at(state_, x, y);
    }
    // The drawing's ground (see DrawingGround).
    bool ground(long x, long y) const { return ground_.at(state_, x, y); }
    // A pixel no maze enters: the drawing's ground, or a border colour that is
    // no passage colour.
    bool barrier(long x, long y) const {
        const long c = canvas_.point(x, y);
        return ground_.at(state_, x, y) || (isBorderColour(state_, c) && !isPassageColourValue(state_, c));
    }
    // What the solver and the player walk on: the maze's passage, or the
    // squares' and the trail's colours painted over it.
    bool path(long x, long y) const {
        return isPathColourValue(state_, canvas_.point(x, y)) && !ground_.at(state_, x, y);
    }
    // Every `stride`th pixel of the box grown by `ring` on each side lies in the
    // maze's area: an open colour or the maze's passage.
    bool mazeArea(const CellRect& box, long ring, long stride) const {
        const State& s = state_;
        return regionScanPasses(canvas_, box, ring, stride,
                                [&s](long c) { return isOpenColour(s, c) || isPassageColourValue(s, c); }) &&
               !ground_.anyIn(s, box.x1 - ring, box.y1 - ring, box.x2 + ring, box.y2 + ring);
    }

private:
    const State& state_;
    const Canvas& canvas_;
    const DrawingGround& ground_;
};

}  // namespace tarnwick
