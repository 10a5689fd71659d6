// The form's side of the cut-off mends: what they read of the maze being made
// is what the walker reads, and where making asks them.
#include <vector>

#include "core/colours.h"
#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick {

const ReachLattice& Form57::MazeForMends::lattice() const { return f.walkerreach; }

bool Form57::MazeForMends::reachable(long c) const { return f.walkerreach.cells[static_cast<std::size_t>(c)] != 0; }

std::uint8_t Form57::MazeForMends::cellkind(long i, long j) const { return f.walkercellkind(i, j); }

bool Form57::MazeForMends::passageat(long x, long y) const { return f.mazepassageat(x, y); }

bool Form57::MazeForMends::entersfrom(long x, long y, long sx, long sy) { return f.entersfrom(x, y, sx, sy); }

bool Form57::MazeForMends::keptcell(long x, long y) const {
    const long kept[5][2] = {{f.startx1, f.starty1},
                             {f.finishx1, f.finishy1},
                             {f.homex1, f.homey1},
                             {f.cellx1, f.celly1},
                             {f.prevcellx1, f.prevcelly1}};
    for (const auto& k : kept)
        if (k[0] == x && k[1] == y) return true;
    return false;
}

// The cell of the last carve, where the finish goes when it finds no other
// place, moves from a cell taken back onto the passage it hung from.
void Form57::MazeForMends::cellmoved(long x, long y, long tox, long toy) {
    if (f.fallbackx1 != x || f.fallbacky1 != y) return;
    f.fallbackx2 += tox - x, f.fallbacky2 += toy - y;
    f.fallbackx1 = tox, f.fallbacky1 = toy;
}

void Form57::MazeForMends::repainted() { f.walkerreach.stale = true; }

// The mends run on the reach as it now is, against the drawing as it was
// before making painted on it; true when the walker has something to carve again.
bool Form57::reopencutoffpieces() {
    // The user's own dead ends stay as the user carved them.
    if (mazekind != 2 || creationmode != 1) return false;
    keepwalkerreach();
    if (!walkerreach.filtering) return false;
    const SnapshotStore::Shared drawing = snapshots.copy(snapshot::basepicture);
    if (!drawing) return false;
    const std::uint64_t before = canvas.version();
    const bool reopened = cutoffmends.reopen(*drawing);
    if (!reopened) return false;
    keepwalkerreach();
    notepassedcellsreadied(before);
    return true;
}

// A mend made while the sweep is under way may ready a cell beside what it
// painted that the sweep has passed. Such cells are kept, and a sweep that
// ends while one still waits goes round again (mendleftwaiting); most are
// carved by then, and a make whose mends ready none goes on as it would. Only
// the cells about the mend are asked.
void Form57::notepassedcellsreadied(std::uint64_t since) {
    const long keptcount = testcount;  // the entry test leaves its refusals behind
    const long x0 = wallsizex + 1, y0 = wallsizey + 1;
    // The first lattice cell at or after `from`.
    auto first = [](long from, long origin, long step) {
        return from <= origin ? origin : origin + (from - origin + step - 1) / step * step;
    };
    canvas.changesSince(since, [&](const Canvas::Area& a) {
        for (long y = first(a.y1 - gridstepy, y0, gridstepy); y <= a.y2 + gridstepy && y <= scany; y += gridstepy)
            for (long x = first(a.x1 - gridstepx, x0, gridstepx); x <= a.x2 + gridstepx; x += gridstepx)
                if ((y < scany || x < scanx) && scanwaitson(x, y)) mendreadied.emplace_back(x, y);
    });
    testcount = keptcount;
}

// Whether a cell a mend readied behind the sweep still waits as the sweep ends;
// the cells are forgotten, as the next sweep sees them all.
bool Form57::mendleftwaiting() {
    const long keptcount = testcount;
    bool waits = false;
    for (const auto& [x, y] : mendreadied) waits = waits || scanwaitson(x, y);
    mendreadied.clear();
    testcount = keptcount;
    return waits;
}

bool Form57::heldclean(long x, long y) const { return walkerreach.filtering && cutoffmends.heldclean(x, y); }

// The underpass found would surface in a cell held clean, or land on one.
bool Form57::surfacesonheld() const {
    return heldclean(lookx1, looky1) || heldclean(lookx1 + stepx, looky1 + stepy);
}

// The cells of the lattice the dig from the walker's cell would paint, in
// order, up to the landing's last, where the walker carves on (the passages it
// runs under are not among them): the dig's own plan.
std::vector<long> Form57::digwaycells() const {
    const WalkerReach& r = walkerreach;
    const TunnelPlan plan = tunnelplan();
    const long sx = unitstep(stepx), sy = unitstep(stepy);
    const long i0 = (cellx1 - r.originx) / r.step, j0 = (celly1 - r.originy) / r.step;
    std::vector<bool> painted(static_cast<std::size_t>(plan.end) + 3, false);
    painted[1] = true;  // joined to the walker's cell
    for (const long k : plan.pairs) painted[static_cast<std::size_t>(k)] = painted[static_cast<std::size_t>(k) + 1] = true;
    for (const long k : plan.closed) painted[static_cast<std::size_t>(k)] = true;
    painted[static_cast<std::size_t>(plan.end) + 1] = painted[static_cast<std::size_t>(plan.end) + 2] = true;
    std::vector<long> way;
    for (long k = 1; k <= plan.end + 2; ++k) {
        const long i = i0 + k * sx, j = j0 + k * sy;
        if (painted[static_cast<std::size_t>(k)] && r.inside(i, j)) way.push_back(j * r.cols + i);
    }
    return way;
}

// While the computer creates, a dig that would shut off a clean piece larger
// than a 3d maze leaves between its passages is refused.
bool Form57::digsealspiece() const {
    const WalkerReach& r = walkerreach;
    if (mazekind != 2 || creationmode != 1 || !r.filtering || r.step != wallsizex) return false;
    if ((cellx1 - r.originx) % r.step != 0 || (celly1 - r.originy) % r.step != 0) return false;
    return cutoffmends.sealspiece(digwaycells(), stepx != 0);
}

}  // namespace tarnwick
