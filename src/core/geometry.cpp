/*
 * Lays out the drawing lattice along each axis and the cell rectangles on it, and fills or scans
 * boxes of the canvas.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>

#include "core/colours.h"

namespace tarnwick {

long lastLatticePoint(long wall, long step, double extent) {
    step = std::max(step, 1L);
    const double limit = extent - static_cast<double>(step);
    // The negated test also returns wall when the extent is NaN. With wall 5, step 10 and extent
    // 100, limit is 90 and floor(85 / 10) is 8, so the last point is 85.
    if (!(static_cast<double>(wall) + static_cast<double>(step) <= limit)) return wall;
    const double steps = std::floor((limit - static_cast<double>(wall)) / static_cast<double>(step));
    return wall + static_cast<long>(steps) * step;
}

// With wall 5, step 10 and last 85, this gives (85 - 5) / 10 + 1, which is 9 points.
long latticeCount(long wall, long step, long last) { return (last - wall) / std::max(step, 1L) + 1; }

CellRect drawingCell(long x, long y, long w, long h) { return {x, y, x + w - 1, y + h - 1}; }
// With x 10 and w 5, the drawing cell spans 10 to 14 and the cell box spans 11 to 13.
CellRect cellBox(long x, long y, long w, long h) { return {x + 1, y + 1, x + w - 2, y + h - 2}; }

void spanBox(Canvas& canvas, const CellRect& a, const CellRect& b, long colour) {
    canvas.fillBox(a.x1, a.y1, b.x2, b.y2, colour);
    canvas.fillBox(b.x1, b.y1, a.x2, a.y2, colour);
}

bool ringScanPasses(const State& state, const Canvas& canvas, const CellRect& box) {
    return regionScanPasses(canvas, box, 1, 1, [&state](long colour) { return isCleanColour(state, colour); });
}

}  // namespace tarnwick
