// A 3d walker refuses a step that would close a loop or run alongside a
// passage, so the clean cell such a refusal leaves can be the only way into a
// stroke, a row or a ring, and making would end with all of it clean. There
// the dead end beside that cell is taken back, painted as the drawing was: the
// break moves onto it, where it cuts nothing off, and the walker carves on.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/canvas_patch.h"
#include "generation/clean_region_limit.h"
#include "generation/cut_off_mends.h"
#include "generation/lattice_sides.h"
#include "generation/maze_tree.h"

namespace tarnwick {

// The passage cell (i, j) of the reach's lattice opens to its neighbour at side
// s when the grid line between them shows a passage colour.
bool CutOffMends::opensto(long i, long j, int s) const {
    const ReachLattice& r = maze.lattice();
    const auto [x1, y1] = r.corner(i, j);
    const long far = r.step - 2;
    const long x = latticesides[s][0] < 0 ? x1 - 1 : latticesides[s][0] > 0 ? x1 + far : x1;
    const long y = latticesides[s][1] < 0 ? y1 - 1 : latticesides[s][1] > 0 ? y1 + far : y1;
    return maze.passageat(x, y);
}

// How many of the passage cell (i, j)'s sides are open.
int CutOffMends::openingcount(long i, long j) const {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += opensto(i, j, s) ? 1 : 0;
    return n;
}

// The clean cells joined to (i, j), up to `most` + 1 of them.
std::vector<long> CutOffMends::cleanpiece(long i, long j, long most) const {
    const ReachLattice& r = maze.lattice();
    std::vector<long> piece{j * r.cols + i};
    seen.start(static_cast<std::size_t>(r.cols * r.rows));
    seen.mark(static_cast<std::size_t>(piece.front()), true);
    for (std::size_t k = 0; k < piece.size() && static_cast<long>(piece.size()) <= most; ++k) {
        const long c = piece[k];
        for (const auto& s : latticesides) {
            const long ni = c % r.cols + s[0], nj = c / r.cols + s[1], n = nj * r.cols + ni;
            if (ni < 0 || nj < 0 || ni >= r.cols || nj >= r.rows || maze.cellkind(ni, nj) != 1) continue;
            if (seen.mark(static_cast<std::size_t>(n), true)) piece.push_back(n);
        }
    }
    return piece;
}

// A cell taken back stays clean: it breaks the loop the way in would close. A
// step into it before the way in would close that loop there instead.
bool CutOffMends::heldclean(long x, long y) const {
    if (reopened.empty()) return false;  // asked on every pass, and most makes take nothing back
    const ReachLattice& r = maze.lattice();
    if (r.step <= 0 || (x - r.originx) % r.step != 0 || (y - r.originy) % r.step != 0) return false;
    const long i = (x - r.originx) / r.step, j = (y - r.originy) / r.step;
    const std::size_t c = static_cast<std::size_t>(j * r.cols + i);
    return i >= 0 && j >= 0 && i < r.cols && j < r.rows && c < reopened.size() && reopened[c];
}

// The pixels of the box (xa, ya)-(xb, yb) as the drawing was.
void CutOffMends::restoredrawing(long xa, long ya, long xb, long yb, const Picture& drawing) {
    for (long y = ya; y <= yb; ++y)
        for (long x = xa; x <= xb; ++x)
            if (x >= 0 && y >= 0 && x < drawing.width && y < drawing.height)
                canvas.pset(x, y, drawing.at(static_cast<int>(x), static_cast<int>(y)));
}

// A dead end that may be taken back: one opening, no square or the walker on
// it, and no part of an underpass (a tunnel needs its mouth and its landing).
bool CutOffMends::takesback(long i, long j, int& opening) const {
    const ReachLattice& r = maze.lattice();
    if (i < 0 || j < 0 || i >= r.cols || j >= r.rows || maze.cellkind(i, j) != 2) return false;
    if (reopened[static_cast<std::size_t>(j * r.cols + i)]) return false;
    const auto [x, y] = r.corner(i, j);
    if (maze.keptcell(x, y) || underpasscell(x, y)) return false;
    int openings = 0;
    for (int s = 0; s < 4; ++s)
        if (opensto(i, j, s)) ++openings, opening = s;
    return openings == 1;
}

// The neighbour's grid line towards the cell (i, j) at `side` as the drawing
// was (the cell's own goes with its drawing cell).
void CutOffMends::restorelink(long i, long j, int side, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const auto [x1, y1] = r.corner(i, j);
    const long far = r.step - 2;
    const long dx = latticesides[side][0], dy = latticesides[side][1];
    if (dx != 0) {
        const long x = dx < 0 ? x1 - 2 : x1 + far + 1;
        restoredrawing(x, y1, x, y1 + far - 1, drawing);
    } else {
        const long y = dy < 0 ? y1 - 2 : y1 + far + 1;
        restoredrawing(x1, y, x1 + far - 1, y, drawing);
    }
}

// The cell's drawing cell, and the parent's grid line towards it, as the drawing was.
void CutOffMends::takeback(long i, long j, int opening, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const auto [x1, y1] = r.corner(i, j);
    const long far = r.step - 2;
    maze.cellmoved(x1, y1, x1 + latticesides[opening][0] * r.step, y1 + latticesides[opening][1] * r.step);
    restoredrawing(x1 - 1, y1 - 1, x1 + far, y1 + far, drawing);
    restorelink(i, j, opening, drawing);
    reopened[static_cast<std::size_t>(j * r.cols + i)] = true;
    maze.repainted();
}

// Taking back the dead end (ai, aj) opens the clean cell (i, j) beside it to a
// step from another side, and leaves the cell it hung from sound. Elsewhere (a
// passage runs alongside the cell, or faces it across) it would open nothing:
// the cell taken back would only join the piece, and the next round would take
// back the next dead end, eating into the maze without end. Tried on the
// picture and put back.
bool CutOffMends::takebackopens(long i, long j, long ai, long aj, int opening, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const auto [x, y] = r.corner(i, j);
    const auto [xa, ya] = r.corner(ai - 1, aj - 1);
    CanvasPatch before(canvas, xa, ya, xa + 3 * r.step - 1, ya + 3 * r.step - 1);
    const auto [x1, y1] = r.corner(ai, aj);
    const long far = r.step - 2;
    restoredrawing(x1 - 1, y1 - 1, x1 + far, y1 + far, drawing);
    restorelink(ai, aj, opening, drawing);
    bool opens = false;
    for (const auto& s : latticesides) opens = opens || maze.entersfrom(x, y, s[0], s[1]);
    opens = opens && leftsound(r.neighbour(aj * r.cols + ai, opening));
    before.putBack();
    return opens;
}

// The passage cell c, which has just lost a dead end, keeps an opening, and is
// no dead end facing a passage across its closed end: the solve would read
// that as an underpass's mouth and cross under to wherever its scan stopped.
bool CutOffMends::leftsound(long c) const {
    const ReachLattice& r = maze.lattice();
    const long i = c % r.cols, j = c / r.cols;
    const int openings = openingcount(i, j);
    if (openings != 1) return openings > 1;
    for (int s = 0; s < 4; ++s)
        if (opensto(i, j, s)) {
            const long front = r.neighbour(c, oppositeside(s));
            return front < 0 || maze.cellkind(front % r.cols, front / r.cols) != 2;
        }
    return false;
}

// Takes back dead ends beside clean pieces the walker can reach and no step
// can enter, larger than a 3d maze leaves between its passages, until a cell
// of such a piece is open to a step again; where no dead end borders a piece,
// a loop's break that shuts it off moves elsewhere (loop_breaks.cpp); where
// neither opens it, a cell of it beside a passage is joined to it by hand
// (cut_off_entries.cpp). Each cell is taken back at most once a maze, and each
// join carves a cell, so this ends. A piece the check meets is any the walk
// reaches, whether or not a step could enter it: the walker stopped beside it
// all the same.
bool CutOffMends::reopen(const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const std::size_t count = static_cast<std::size_t>(r.cols * r.rows);
    if (reopened.size() != count) reopened.assign(count, false);
    bool mended = false;
    // One dead end a piece: the one taken back joins the piece, and its parent,
    // a dead end now too, must stay, or a whole branch would go at once.
    handled.assign(count, false);
    // The tree of the passages, made once for the mends of this round: it
    // reads the picture as it is, and only the tunnels dug in it are its own.
    std::optional<MazeTree> tree;
    for (long j = 0; j < r.rows; ++j)
        for (long i = 0; i < r.cols; ++i) {
            const std::size_t c = static_cast<std::size_t>(j * r.cols + i);
            if (handled[c] || maze.cellkind(i, j) != 1 || !maze.reachable(static_cast<long>(c))) continue;
            if (static_cast<long>(cleanpiece(i, j, mostcleanpiececells).size()) <= mostcleanpiececells) continue;
            for (const auto& s : latticesides) {
                int opening = 0;
                const long ai = i + s[0], aj = j + s[1];
                if (!takesback(ai, aj, opening) || !takebackopens(i, j, ai, aj, opening, drawing)) continue;
                takeback(ai, aj, opening, drawing);
                mended = handled[c] = true;
                break;
            }
            if (!handled[c]) {
                if (!tree) tree.emplace(*this);
                if (moveloopbreak(i, j, drawing, *tree)) mended = handled[c] = true;
            }
            if (!handled[c] && (openentry(i, j, drawing) || openpiece(i, j, drawing))) mended = handled[c] = true;
            if (!handled[c]) continue;
            // The piece as the mend left it: joined to (i, j), or, where a cell
            // beside it was carved on into the piece, to that cell.
            for (int s = -1; s < 4; ++s) {
                const long ni = i + (s < 0 ? 0 : latticesides[s][0]), nj = j + (s < 0 ? 0 : latticesides[s][1]);
                if (!r.inside(ni, nj)) continue;
                for (const long n : cleanpiece(ni, nj, static_cast<long>(count))) handled[static_cast<std::size_t>(n)] = true;
            }
        }
    return mended;
}

// A new maze.
void CutOffMends::clear() {
    reopened.clear();
    dugunderpasses.clear();
}

}  // namespace tarnwick
