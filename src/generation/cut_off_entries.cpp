// A 3d walker enters a clean cell only where no passage runs beside it, so a
// cell with passages on two or three sides (the one door of a room, the neck
// of a comb's tooth) is never carved, and all behind it stays clean. Joined to
// one of those passages and to the clean cell behind it, the cell closes no
// loop and, open at two sides, is a mouth towards none of them; a passage
// beside it that would face it as a mouth (a dead end, closed at both its
// flanks) is taken back. There the two cells are carved by hand and the
// walker carves on from them.
#include <utility>
#include <vector>

#include "core/canvas_patch.h"
#include "generation/cut_off_mends.h"
#include "generation/lattice_sides.h"

namespace tarnwick {

// A passage beside the cell (i, j) at its side s, closed towards it and at
// both its flanks, would read as an underpass's mouth once the cell is a passage.
bool CutOffMends::facesasmouthto(long i, long j, int s) const { return facesasmouth(i, j, acrossside(s), s); }

// The clean cell e could become a dead end open at its side `open`: no passage
// beside it faces it as a mouth. (One ahead of it would make it a mouth
// itself, but then no step from it enters a clean cell, which the entry asks.)
bool CutOffMends::opensasdeadend(long e, int open) const {
    const ReachLattice& r = maze.lattice();
    const long i = e % r.cols, j = e / r.cols;
    for (int s = 0; s < 4; ++s) {
        const long n = r.neighbour(e, s);
        if (s == open || n < 0 || maze.cellkind(n % r.cols, n / r.cols) != 2) continue;
        if (facesasmouthto(i, j, s)) return false;
    }
    return true;
}

// The dead end q beside a clean cell faces it as a mouth: taken back (on the
// picture), it stays clean from then on, where the cell it hung from is left
// sound. Its opening is set; true when it was.
bool CutOffMends::takebackfacing(long q, int& opening, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    if (!takesback(q % r.cols, q / r.cols, opening)) return false;
    const auto [x1, y1] = r.corner(q);
    restoredrawing(x1 - 1, y1 - 1, x1 + r.step - 2, y1 + r.step - 2, drawing);
    restorelink(q % r.cols, q / r.cols, opening, drawing);
    return leftsound(r.neighbour(q, opening));
}

// The clean cell c of a cut-off piece joined to the passage at its side s, and
// the clean cell beyond it at side t joined to it, the dead ends that would
// face c as mouths taken back: the walker can step on from there into the
// piece. Painted in the passage's colour, or all left as it was.
bool CutOffMends::entryopens(long c, int s, int t, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const long p = r.neighbour(c, s), n = r.neighbour(c, t);
    if (n < 0 || maze.cellkind(n % r.cols, n / r.cols) != 1 || reopened[static_cast<std::size_t>(n)]) return false;
    const auto [nx, ny] = r.corner(n);
    if (maze.keptcell(nx, ny)) return false;
    const auto [x, y] = r.corner(c);
    // The cells taken back, their parents' links and n's neighbours all lie
    // within three cells of c.
    CanvasPatch before(canvas, x - 3 * r.step, y - 3 * r.step, x + 4 * r.step - 1, y + 4 * r.step - 1);
    std::vector<std::pair<long, int>> takenback;
    bool opens = true;
    for (int u = 0; u < 4 && opens; ++u) {
        const long q = r.neighbour(c, u);
        if (u == s || q < 0 || maze.cellkind(q % r.cols, q / r.cols) != 2 || !facesasmouthto(c % r.cols, c / r.cols, u))
            continue;
        int opening = 0;
        opens = takebackfacing(q, opening, drawing);
        takenback.emplace_back(q, opening);
    }
    // Open at two sides, c is a mouth towards none.
    opens = opens && opensasdeadend(n, oppositeside(t));
    if (opens) {
        const auto [px1, py1] = r.corner(p);
        const long colour = canvas.point(px1, py1);
        joinpassage(c, p, colour);
        joinpassage(n, c, colour);
        opens = false;
        for (int u = 0; u < 4 && !opens; ++u) {
            const long m = r.neighbour(n, u);
            if (m < 0 || m == c || maze.cellkind(m % r.cols, m / r.cols) != 1) continue;
            const auto [mx, my] = r.corner(m);
            opens = maze.entersfrom(mx, my, -latticesides[u][0], -latticesides[u][1]);
        }
    }
    if (!opens) {
        before.putBack();
        return false;
    }
    for (const auto& [q, opening] : takenback) {
        const auto [qx, qy] = r.corner(q);
        const auto [tox, toy] = r.corner(r.neighbour(q, opening));
        maze.cellmoved(qx, qy, tox, toy);
        reopened[static_cast<std::size_t>(q)] = true;
    }
    return true;
}

// Opens the clean cell (i, j) to a passage beside it and on into the piece
// behind it, where the walker can then carve on. True when it did.
bool CutOffMends::openentry(long i, long j, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const long c = j * r.cols + i;
    const auto [x, y] = r.corner(c);
    if (maze.keptcell(x, y) || reopened[static_cast<std::size_t>(c)]) return false;
    for (int s = 0; s < 4; ++s) {
        const long p = r.neighbour(c, s);
        if (p < 0 || maze.cellkind(p % r.cols, p / r.cols) != 2 || !joinable(p, s)) continue;
        for (int t = 0; t < 4; ++t)
            if (t != s && entryopens(c, s, t, drawing)) {
                maze.repainted();
                return true;
            }
    }
    return false;
}

// The clean cell c joined to a passage beside it, and to nothing else: a dead
// end, so it closes no loop. Only where it faces no passage across its closed
// end, and no passage closed at its flanks faces it, either of which the solve
// would read as an underpass's mouth. True when it was joined.
bool CutOffMends::joinalone(long c) {
    const ReachLattice& r = maze.lattice();
    const long i = c % r.cols, j = c / r.cols;
    const auto [x, y] = r.corner(c);
    if (maze.keptcell(x, y) || reopened[static_cast<std::size_t>(c)]) return false;
    auto passage = [&](long n) { return n >= 0 && maze.cellkind(n % r.cols, n / r.cols) == 2; };
    // A dead end may hang from the start, home or the walker's own cell as from
    // any passage; the finish, from which the walker is sent home, stays one.
    auto joins = [&](long p, int s) {
        const auto [px, py] = r.corner(p);
        if (maze.keptcell(px, py)) return !maze.finishcell(px, py) && !underpasscell(px, py);
        return joinable(p, s);
    };
    for (int s = 0; s < 4; ++s) {
        const long p = r.neighbour(c, s);
        if (!passage(p) || !joins(p, s) || passage(r.neighbour(c, oppositeside(s)))) continue;
        bool faced = false;
        for (int u = 0; u < 4 && !faced; ++u) faced = u != s && facesasmouthto(i, j, u);
        if (faced) continue;
        const auto [px, py] = r.corner(p);
        joinpassage(c, p, canvas.point(px, py));
        maze.repainted();
        return true;
    }
    return false;
}

// A cell met after the first is tried only where it borders a passage.
bool CutOffMends::openpiece(long i, long j, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const std::vector<long> piece = cleanpiece(i, j, r.cols * r.rows);
    std::vector<long> besidepassage;
    for (const long c : piece)
        for (int s = 0; s < 4; ++s) {
            const long n = r.neighbour(c, s);
            if (n >= 0 && maze.cellkind(n % r.cols, n / r.cols) == 2) {
                besidepassage.push_back(c);
                break;
            }
        }
    for (const long c : besidepassage)
        if (c != j * r.cols + i && openentry(c % r.cols, c / r.cols, drawing)) return true;
    for (const long c : besidepassage)
        if (joinalone(c)) return true;
    return false;
}

}  // namespace tarnwick
