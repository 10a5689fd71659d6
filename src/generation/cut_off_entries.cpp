// A 3d walker enters a clean cell only where no passage runs beside it, so a
// cell with passages on two or three sides (the one door of a room, the neck
// of a comb's tooth) is never carved, and all behind it stays clean. Joined to
// one of those passages and to the clean cell behind it, the cell closes no
// loop; it is a mouth towards none of them (it is open at a flank), and none
// of them is a mouth towards it where each is open at a flank of its own.
// There the two cells are carved by hand and the walker carves on from them.
#include <algorithm>
#include <vector>

#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick {

namespace {

// Sides across the side s, first left or up.
int acrossside(int s) { return s < 2 ? 2 : 0; }

}  // namespace

// A passage beside the cell (i, j) at its side s, closed towards it and at
// both its flanks, would read as an underpass's mouth once the cell is a passage.
bool Form57::facesasmouthto(long i, long j, int s) const { return facesasmouth(i, j, acrossside(s), s); }

// The cell c's neighbour at side s, or -1 off the lattice.
long Form57::latticeneighbour(long c, int s) const {
    const WalkerReach& r = walkerreach;
    const long i = c % r.cols + latticesides[s][0], j = c / r.cols + latticesides[s][1];
    return i < 0 || j < 0 || i >= r.cols || j >= r.rows ? -1 : j * r.cols + i;
}

// The clean cell e could become a passage open at its side `open` (and at
// `also`, where that is a side): no passage beside it but the one it joins
// faces it as a mouth, and it faces none as a mouth itself.
bool Form57::opensasentry(long e, int open, int also) const {
    const WalkerReach& r = walkerreach;
    const long i = e % r.cols, j = e / r.cols;
    for (int s = 0; s < 4; ++s) {
        const long n = latticeneighbour(e, s);
        if (s == open || s == also || n < 0 || walkercellkind(n % r.cols, n / r.cols) != 2) continue;
        // Open at one side only, the cell faces the passage beyond it as a mouth.
        if (also < 0 && s == oppositeside(open)) return false;
        if (facesasmouthto(i, j, s)) return false;
    }
    return true;
}

// The clean cell c of a cut-off piece joined to the passage at its side s, and
// the clean cell beyond it at side t joined to it: the walker can step on from
// there into the piece. Painted in the passage's colour, or left as it was.
bool Form57::entryopens(long c, int s, int t) {
    const WalkerReach& r = walkerreach;
    const long p = latticeneighbour(c, s), n = latticeneighbour(c, t);
    if (n < 0 || walkercellkind(n % r.cols, n / r.cols) != 1 || cutoffreopened[static_cast<std::size_t>(n)]) return false;
    const auto [nx, ny] = latticecorner(n);
    if (keptcell(nx, ny) || !opensasentry(c, s, t) || !opensasentry(n, oppositeside(t), -1)) return false;
    const auto [x, y] = latticecorner(c);
    const long xa = std::min(x, nx) - r.step, ya = std::min(y, ny) - r.step;
    const long xb = std::max(x, nx) + 2 * r.step - 1, yb = std::max(y, ny) + 2 * r.step - 1;
    std::vector<long> kept;
    for (long py = ya; py <= yb; ++py)
        for (long px = xa; px <= xb; ++px) kept.push_back(canvas.point(px, py));
    const auto [px1, py1] = latticecorner(p);
    const long colour = canvas.point(px1, py1);
    joinpassage(c, p, colour);
    joinpassage(n, c, colour);
    for (int u = 0; u < 4; ++u) {
        const long m = latticeneighbour(n, u);
        if (m < 0 || m == c || walkercellkind(m % r.cols, m / r.cols) != 1) continue;
        const auto [mx, my] = latticecorner(m);
        if (entersfrom(mx, my, -latticesides[u][0], -latticesides[u][1])) return true;
    }
    auto k = kept.begin();
    for (long py = ya; py <= yb; ++py)
        for (long px = xa; px <= xb; ++px) canvas.pset(px, py, *k++);
    return false;
}

// Opens the clean cell (i, j) to a passage beside it and on into the piece
// behind it, where the walker can then carve on. True when it did.
bool Form57::openentry(long i, long j) {
    const WalkerReach& r = walkerreach;
    const long c = j * r.cols + i;
    const auto [x, y] = latticecorner(c);
    if (keptcell(x, y) || cutoffreopened[static_cast<std::size_t>(c)]) return false;
    for (int s = 0; s < 4; ++s) {
        const long p = latticeneighbour(c, s);
        if (p < 0 || walkercellkind(p % r.cols, p / r.cols) != 2 || !joinable(p, s)) continue;
        for (int t = 0; t < 4; ++t)
            if (t != s && entryopens(c, s, t)) {
                walkerreach.stale = true;
                return true;
            }
    }
    return false;
}

}  // namespace tarnwick
