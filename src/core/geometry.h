#pragma once

#include "core/canvas.h"
#include "core/state.h"

namespace tarnwick {

// Inclusive pixel rectangle of a cell.
struct CellRect {
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const CellRect&) const = default;
};

struct Pixel {
    long x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

// The wall sizes the user may choose.
inline constexpr long smallestWallSize = 5, largestWallSize = 50;

// Drawing lattice along one axis: points wall + i*step. The last one is the
// largest such point <= extent - step, or the first point when even that fails.
// A step below 1 counts as 1, so no walk over the lattice can stall.
long lastLatticePoint(long wall, long step, double extent);
long latticeCount(long wall, long step, long last);

// The w by h drawing cell at a lattice point, and the cell box inset one pixel in it.
CellRect drawingCell(long x, long y, long w, long h);
CellRect cellBox(long x, long y, long w, long h);

// The rectangle moved by (dx, dy).
inline CellRect offsetCell(const CellRect& c, long dx, long dy) { return {c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy}; }

// Two filled boxes (a.x1, a.y1)-(b.x2, b.y2) and (b.x1, b.y1)-(a.x2, a.y2): for cells
// in one row or column, the rectangle holding both boxes and the grid line between.
void spanBox(Canvas& canvas, const CellRect& a, const CellRect& b, long colour);

// The corner of the box on the side of a move by (stepx, stepy).
inline Pixel leadingEdge(const CellRect& box, long stepx, long stepy) {
    return {stepx > 0 ? box.x2 : box.x1, stepy > 0 ? box.y2 : box.y1};
}
// The pixel k cells ahead of the current cell's leading edge (leadx, leady).
inline Pixel probe(const State& state, long k) {
    return {state.leadx + k * state.stepx, state.leady + k * state.stepy};
}

// Every pixel of the box grown by one on each side is clean (open, no passage).
bool ringScanPasses(const State& state, const Canvas& canvas, const CellRect& box);

// Samples the box grown by `ring` on each side every `stride` pixels; false
// where a pixel's colour fails `test`, which judges a colour alone (see
// Canvas::everyColourPasses).
template <class Test>
bool regionScanPasses(const Canvas& canvas, const CellRect& box, long ring, long stride, Test&& test) {
    return canvas.everyColourPasses(box.x1 - ring, box.y1 - ring, box.x2 + ring, box.y2 + ring, stride, test);
}

// The cell rectangles held in the state, as CellRects. The walker reads and
// moves its cells several times a pass: these stay in line.
inline CellRect currentCell(const State& s) { return {s.cellx1, s.celly1, s.cellx2, s.celly2}; }
inline void setCurrentCell(State& s, const CellRect& c) {
    s.cellx1 = c.x1, s.celly1 = c.y1, s.cellx2 = c.x2, s.celly2 = c.y2;
}
inline CellRect previousCell(const State& s) { return {s.prevcellx1, s.prevcelly1, s.prevcellx2, s.prevcelly2}; }
inline void setPreviousCell(State& s, const CellRect& c) {
    s.prevcellx1 = c.x1, s.prevcelly1 = c.y1, s.prevcellx2 = c.x2, s.prevcelly2 = c.y2;
}
inline CellRect lookCell(const State& s) { return {s.lookx1, s.looky1, s.lookx2, s.looky2}; }
// Also sets the look cell's leading edge (lookleadx, lookleady) for the current step.
inline void setLookCell(State& s, const CellRect& c) {
    s.lookx1 = c.x1, s.looky1 = c.y1, s.lookx2 = c.x2, s.looky2 = c.y2;
    const Pixel lead = leadingEdge(c, s.stepx, s.stepy);
    s.lookleadx = lead.x;
    s.lookleady = lead.y;
}
inline CellRect startSquare(const State& s) { return {s.startx1, s.starty1, s.startx2, s.starty2}; }
inline CellRect finishSquare(const State& s) { return {s.finishx1, s.finishy1, s.finishx2, s.finishy2}; }

// leadx, leady from the current cell and the step.
inline void setLeadingEdge(State& s) {
    const Pixel lead = leadingEdge(currentCell(s), s.stepx, s.stepy);
    s.leadx = lead.x;
    s.leady = lead.y;
}

}  // namespace tarnwick
