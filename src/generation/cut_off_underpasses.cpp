// The cell where an underpass surfaces can be the only way into a stroke: no
// step turns off it, and as part of a tunnel it is never taken back alone.
// Where the landing is a dead end, the underpass carries nothing past it, so
// it is taken back whole, painted as the drawing was, and the stroke can be
// entered through the cell where it surfaced.
#include "core/colours.h"
#include "core/geometry.h"
#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick {

// The landing's first cell (i, j) of the reach's lattice: the underpass it
// ends, its landing's last cell a dead end, is painted back, but for the cells
// it ran under, which keep their boxes. The last cell stays clean so that the
// first is entered from its side.
bool Form57::takebackunderpass(long i, long j, const Picture& drawing) {
    const WalkerReach& r = walkerreach;
    const long w = r.step, x = r.originx + i * w, y = r.originy + j * w;
    for (auto u = dugunderpasses.begin(); u != dugunderpasses.end(); ++u) {
        const long fx = u->fromx, fy = u->fromy, dx = u->sx * w, dy = u->sy * w;
        if (fx + (u->cells - 1) * dx != x || fy + (u->cells - 1) * dy != y) continue;
        const long li = i + u->sx, lj = j + u->sy;
        const int back = sidetowards(-u->sx, -u->sy);  // side of a cell towards the mouth
        const int across[2] = {u->sx != 0 ? 2 : 0, u->sx != 0 ? 3 : 1};
        const bool landingDeadEnd = walkercellkind(li, lj) == 2 && openingcount(li, lj) == 1 && opensto(li, lj, back) &&
                                    !opensto(i, j, across[0]) && !opensto(i, j, across[1]);
        if (!landingDeadEnd || keptcell(x, y) || keptcell(x + dx, y + dy)) return false;
        const long far = w - 2;
        for (long k = 0; k <= u->cells; ++k) {
            const long cx = fx + k * dx, cy = fy + k * dy;
            const long ci = i - (u->cells - 1 - k) * u->sx, cj = j - (u->cells - 1 - k) * u->sy;
            const bool crossed = k > 0 && k < u->cells - 1 && opensto(ci, cj, across[0]) && opensto(ci, cj, across[1]);
            if (k > 0 && !crossed) {
                restoredrawing(cx - 1, cy - 1, cx + far + 1, cy + far + 1, drawing);  // a box the dig painted
            } else if (u->sx != 0) {
                // The grid line ahead of the mouth or of a crossed cell, and behind a crossed one.
                restoredrawing(u->sx > 0 || k > 0 ? cx + far + 1 : cx - 1, cy - 1, u->sx > 0 || k > 0 ? cx + far + 1 : cx - 1,
                               cy + far + 1, drawing);
                if (k > 0) restoredrawing(cx - 1, cy - 1, cx - 1, cy + far + 1, drawing);
            } else {
                restoredrawing(cx - 1, u->sy > 0 || k > 0 ? cy + far + 1 : cy - 1, cx + far + 1,
                               u->sy > 0 || k > 0 ? cy + far + 1 : cy - 1, drawing);
                if (k > 0) restoredrawing(cx - 1, cy - 1, cx + far + 1, cy - 1, drawing);
            }
        }
        movefallback(x, y, fx, fy);
        movefallback(x + dx, y + dy, fx, fy);
        cutoffreopened[static_cast<std::size_t>(lj * r.cols + li)] = true;
        dugunderpasses.erase(u);
        walkerreach.stale = true;
        return true;
    }
    return false;
}

// The underpass found would surface in a cell held clean, or land on one.
bool Form57::surfacesonheld() const {
    return heldclean(lookx1, looky1) || heldclean(lookx1 + stepx, looky1 + stepy);
}

}  // namespace tarnwick
