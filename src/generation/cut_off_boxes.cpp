// Where an underpass runs along a row of clean cells, the box it paints over
// one of them can be the only way into a stroke: no step enters that box (it
// lies beside a passage it is closed to) and none turns off it, so the stroke
// would stay clean however long the walker went on. There the walker is let
// off the box into the stroke: a box is already seen as the tunnel's, so a
// way out of its side reads as a turning, not as another underpass.
#include "shell/form57.h"

namespace tarnwick {

namespace {
// The bit of the side (sx, sy) of a cell, in the order left, right, up, down.
std::uint8_t sidebit(long sx, long sy) {
    const int side = sx < 0 ? 0 : sx > 0 ? 1 : sy < 0 ? 2 : 3;
    return static_cast<std::uint8_t>(1U << side);
}
}  // namespace

// The cell (x, y) may be entered from the box of its neighbour at (sx, sy).
bool Form57::boxentry(long x, long y, long sx, long sy) const {
    const WalkerReach& r = walkerreach;
    if (boxentries.empty() || !r.filtering || (x - r.originx) % r.step != 0 || (y - r.originy) % r.step != 0)
        return false;
    const long i = (x - r.originx) / r.step, j = (y - r.originy) / r.step;
    if (i < 0 || j < 0 || i >= r.cols || j >= r.rows) return false;
    return (boxentries[static_cast<std::size_t>(j * r.cols + i)] & sidebit(sx, sy)) != 0;
}

// Lets the clean cell (i, j) of the reach's lattice be entered from the
// underpass box at its `side`, where that is the only refusal of the entry.
bool Form57::letoffbox(long i, long j, int side) {
    static constexpr long sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const WalkerReach& r = walkerreach;
    const long sx = sides[side][0], sy = sides[side][1], ai = i + sx, aj = j + sy;
    if (ai < 0 || aj < 0 || ai >= r.cols || aj >= r.rows || walkercellkind(ai, aj) != 2) return false;
    const long x = r.originx + i * r.step, y = r.originy + j * r.step;
    if (underpasscells.count({x + sx * r.step, y + sy * r.step}) == 0 || boxentry(x, y, sx, sy)) return false;
    if (boxentries.size() != cutoffreopened.size()) boxentries.assign(cutoffreopened.size(), 0);
    std::uint8_t& bits = boxentries[static_cast<std::size_t>(j * r.cols + i)];
    bits = static_cast<std::uint8_t>(bits | sidebit(sx, sy));
    if (entersfrom(x, y, sx, sy)) {
        walkerreach.stale = true;  // the guide's searches so far did not know the way in
        return true;
    }
    bits = static_cast<std::uint8_t>(bits & ~sidebit(sx, sy));
    return false;
}

}  // namespace tarnwick
