// A 3d walker never carves a clean cell that has a passage of its maze on both
// sides of it: joined to one it would read as an underpass, joined to both it
// would close a loop. Where two branches of a looped stroke meet at such a
// cell and it is the only way into another stroke, that stroke would stay
// clean. There the loop is closed through the cell and broken again at a cell
// of the loop that carries nothing else, which stays clean as the break.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "generation/cut_off_mends.h"
#include "generation/lattice_sides.h"
#include "generation/maze_tree.h"

namespace tarnwick {

CutOffMends::MazeTree::MazeTree(const CutOffMends& m) : mends(m) {
    const ReachLattice& r = mends.maze.lattice();
    dug.assign(static_cast<std::size_t>(r.cols * r.rows), false);
    for (const DugUnderpass& u : mends.dugunderpasses) {
        const long i = (u.fromx - r.originx) / r.step, j = (u.fromy - r.originy) / r.step;
        const int along = sidetowards(u.sx, u.sy);
        for (const long k : u.joins) {
            const long c = (j + k * u.sy) * r.cols + i + k * u.sx, n = c + u.sy * r.cols + u.sx;
            inner.insert(c * 4 + along);
            inner.insert(n * 4 + oppositeside(along));
        }
        const long from = j * r.cols + i, to = from + (u.cells - 1) * (u.sy * r.cols + u.sx);
        tunnels.emplace(from, to);
        tunnels.emplace(to, from);
        // The cells cellofunderpass finds on its way, from the cell it left to the landing's last.
        for (long k = 0; k <= u.cells; ++k)
            if (r.inside(i + k * u.sx, j + k * u.sy)) dug[static_cast<std::size_t>((j + k * u.sy) * r.cols + i + k * u.sx)] = true;
    }
}

bool CutOffMends::MazeTree::passage(long c) const {
    const ReachLattice& r = mends.maze.lattice();
    return c >= 0 && c < r.cols * r.rows && mends.maze.cellkind(c % r.cols, c / r.cols) == 2;
}

// Both cells show the link's passage colour at their edges (a mark shows at one).
bool CutOffMends::MazeTree::linked(long c, int side) const { return passage(c) && linkedpassage(c, side); }

// linked() of a cell known to be a passage; the tunnels' own joins, looked up,
// are asked last.
bool CutOffMends::MazeTree::linkedpassage(long c, int side) const {
    const ReachLattice& r = mends.maze.lattice();
    const long i = c % r.cols, j = c / r.cols, ni = i + latticesides[side][0], nj = j + latticesides[side][1];
    if (ni < 0 || nj < 0 || ni >= r.cols || nj >= r.rows) return false;
    return passage(nj * r.cols + ni) && mends.opensto(i, j, side) && mends.opensto(ni, nj, oppositeside(side)) &&
           inner.count(c * 4 + side) == 0;
}

std::size_t CutOffMends::MazeTree::linkcount(long c) const {
    std::size_t n = 0;
    eachlink(c, [&n](long) { ++n; });
    return n;
}

// Breadth first over the links, on the mends' own marks.
std::vector<long> CutOffMends::MazeTree::way(long from, long to) const {
    const ReachLattice& r = mends.maze.lattice();
    const long count = r.cols * r.rows;
    SearchMarks<std::int32_t>& parents = mends.parents;
    std::vector<long>& todo = mends.todo;
    parents.start(static_cast<std::size_t>(count));
    parents.mark(static_cast<std::size_t>(from), -1);
    todo.assign(1, from);
    for (std::size_t head = 0; head < todo.size() && !parents.marked(static_cast<std::size_t>(to)); ++head) {
        const long c = todo[head];
        eachlink(c, [&](long n) {
            if (n >= 0 && n < count && parents.mark(static_cast<std::size_t>(n), static_cast<std::int32_t>(c)))
                todo.push_back(n);
        });
    }
    std::vector<long> cells;
    if (!parents.marked(static_cast<std::size_t>(to))) return cells;
    for (long c = to; c != -1; c = parents.value(static_cast<std::size_t>(c))) cells.push_back(c);
    return cells;
}

// Which cell k of the underpass, from the cell it left (0) to the landing's
// last, the box corner (x, y) is; -1 off its way.
long CutOffMends::cellofunderpass(const DugUnderpass& u, long x, long y) const {
    const long step = maze.lattice().step, dx = x - u.fromx, dy = y - u.fromy;
    const long k = std::max(std::abs(dx), std::abs(dy)) / step;
    return dx == k * step * u.sx && dy == k * step * u.sy && k <= u.cells ? k : -1;
}

// The box corner (x, y) is of a cell an underpass dug in this maze runs
// through, from the cell it left up to the landing's last: taken back, that
// last cell would close the landing at its far end, and the solve would read
// the landing as one more closed box with no way out.
bool CutOffMends::underpasscell(long x, long y) const {
    for (const DugUnderpass& u : dugunderpasses)
        if (cellofunderpass(u, x, y) >= 0) return true;
    return false;
}

// The cell c of the reach's lattice is a box a dig painted, closed all round
// or joined to the free cell beside it.
bool CutOffMends::underpassbox(long c) const {
    const ReachLattice& r = maze.lattice();
    const auto [x, y] = r.corner(c);
    for (const DugUnderpass& u : dugunderpasses) {
        const long k = cellofunderpass(u, x, y);
        if (k >= 0 && std::find(u.boxes.begin(), u.boxes.end(), k) != u.boxes.end()) return true;
    }
    return false;
}

// The passage cell c may be joined to the clean cell at its `side`'s opposite:
// a square, a mouth, a landing and a box are left as they are, but a passage
// a tunnel crosses is joined along its own way, across the tunnel's. The cell
// a dig left is no mouth (the solve reads the tunnel from the cell after it,
// which the dig joined to it), nor is the landing's last cell (beyond the
// landing, joined to it): both are joined like any passage.
bool CutOffMends::joinable(long c, int side) const {
    const ReachLattice& r = maze.lattice();
    const auto [x, y] = r.corner(c);
    if (maze.keptcell(x, y)) return false;
    if (!underpasscell(x, y)) return true;
    for (const DugUnderpass& u : dugunderpasses) {
        const long k = cellofunderpass(u, x, y);
        if (k <= 0 || k == u.cells) continue;
        const bool acrossJoin = (u.sx != 0) != (latticesides[side][0] != 0);
        if (k + 1 >= u.cells || !acrossJoin || std::find(u.boxes.begin(), u.boxes.end(), k) != u.boxes.end())
            return false;
    }
    return true;
}

// The clean cell e of the reach's lattice is painted a passage in `colour`, open
// to its neighbour n.
void CutOffMends::joinpassage(long e, long n, long colour) {
    const ReachLattice& r = maze.lattice();
    auto box = [&](long c) {
        const auto [x, y] = r.corner(c);
        return CellRect{x, y, x + r.step - 3, y + r.step - 3};
    };
    const CellRect here = box(e), there = box(n);
    canvas.fillBox(here.x1, here.y1, here.x2, here.y2, colour);
    // The grid line between the boxes.
    const long gx1 = std::min(here.x2, there.x2) + 1, gx2 = std::max(here.x1, there.x1) - 1;
    const long gy1 = std::min(here.y2, there.y2) + 1, gy2 = std::max(here.y1, there.y1) - 1;
    if (there.x1 != here.x1) canvas.fillBox(gx1, here.y1, gx2, here.y2, colour);
    else canvas.fillBox(here.x1, gy1, here.x2, gy2, colour);
}

// Across a join along `side` of the clean cell (i, j), the passage at its side
// s faces it as an underpass's mouth, and the cell would read as a passage the
// underpass crosses: a passage there must be open at a side along the join,
// or be a dug box (the solve reads a box only along its own underpass).
bool CutOffMends::facesasmouth(long i, long j, int side, int s) const {
    const ReachLattice& r = maze.lattice();
    const long ni = i + latticesides[s][0], nj = j + latticesides[s][1];
    if (ni < 0 || nj < 0 || ni >= r.cols || nj >= r.rows || maze.cellkind(ni, nj) != 2) return false;
    return !opensto(ni, nj, side) && !opensto(ni, nj, oppositeside(side)) && !underpassbox(nj * r.cols + ni);
}

// The break c taken out of the loop leaves its neighbour n on the way a dead end
// that faces a passage, which would read as an underpass's mouth. The join's
// ends a and b gain the joined cell e, between them, as they lose the break: an
// end left a dead end is open towards it. Any other cell left a dead end may
// face e, still clean while this is asked but a passage once joined.
bool CutOffMends::leavesmouth(long c, long n, long a, long b) const {
    const ReachLattice& r = maze.lattice();
    const long ni = n % r.cols, nj = n / r.cols, e = (a + b) / 2;
    const bool joinend = n == a || n == b;
    if (openingcount(ni, nj) - 1 + (joinend ? 1 : 0) != 1) return false;
    int open = -1;
    if (joinend) {
        open = sidetowards(e % r.cols - ni, e / r.cols - nj);
    } else {
        for (int s = 0; s < 4; ++s)
            if (opensto(ni, nj, s) && r.neighbour(n, s) != c) open = s;
    }
    if (open < 0) return false;
    const long front = r.neighbour(n, oppositeside(open));
    return front >= 0 && front != c && (front == e || maze.cellkind(front % r.cols, front / r.cols) == 2);
}

// The break of the loop that joining a and b closes: a plain cell of the way
// between them whose only links are the way's own; -1 where there is none.
long CutOffMends::loopbreakon(const MazeTree& tree, long a, long b) const {
    const ReachLattice& r = maze.lattice();
    const std::vector<long> way = tree.way(a, b);
    for (std::size_t k = 1; k + 1 < way.size(); ++k) {
        const long c = way[k];
        const auto [x, y] = r.corner(c);
        if (!maze.keptcell(x, y) && !tree.dug[static_cast<std::size_t>(c)] && !reopened[static_cast<std::size_t>(c)] &&
            tree.tunnels.count(c) == 0 && openingcount(c % r.cols, c / r.cols) == 2 && tree.linkcount(c) == 2 &&
            !leavesmouth(c, way[k - 1], a, b) && !leavesmouth(c, way[k + 1], a, b))
            return c;
    }
    return -1;
}

// The break goes back to the drawing, with its links.
void CutOffMends::takebackbreak(const MazeTree& tree, long cut, const Picture& drawing) {
    const ReachLattice& r = maze.lattice();
    const auto [cx, cy] = r.corner(cut);
    for (int s = 0; s < 4; ++s)
        if (tree.linked(cut, s)) {
            restorelink(cut % r.cols, cut / r.cols, s, drawing);
            const auto [nx, ny] = r.corner(r.neighbour(cut, s));
            maze.cellmoved(cx, cy, nx, ny);
        }
    restoredrawing(cx - 1, cy - 1, cx + r.step - 2, cy + r.step - 2, drawing);
    reopened[static_cast<std::size_t>(cut)] = true;
    maze.repainted();
}

// The clean cell (i, j) between two passages is joined to both, and the loop
// that closes is broken at a cell with no other link. True when it was.
bool CutOffMends::moveloopbreak(long i, long j, const Picture& drawing) {
    return moveloopbreak(i, j, drawing, MazeTree(*this));
}

bool CutOffMends::moveloopbreak(long i, long j, const Picture& drawing, const MazeTree& tree) {
    const ReachLattice& r = maze.lattice();
    for (int side = 0; side < 4; side += 2) {
        const long ai = i + latticesides[side][0], aj = j + latticesides[side][1];
        const long bi = i + latticesides[side + 1][0], bj = j + latticesides[side + 1][1];
        if (ai < 0 || aj < 0 || bi >= r.cols || bj >= r.rows) continue;
        if (maze.cellkind(ai, aj) != 2 || maze.cellkind(bi, bj) != 2) continue;
        const long a = aj * r.cols + ai, b = bj * r.cols + bi;
        if (!joinable(a, side) || !joinable(b, side)) continue;
        const int across = side == 0 ? 2 : 0;
        if (facesasmouth(i, j, side, across) || facesasmouth(i, j, side, across + 1)) continue;
        const long cut = loopbreakon(tree, a, b);
        if (cut < 0) continue;
        // The cell joins both passages in the colour of the first.
        const long colour = canvas.point(r.corner(a).first, r.corner(a).second);
        for (const long n : {a, b}) joinpassage(j * r.cols + i, n, colour);
        takebackbreak(tree, cut, drawing);
        return true;
    }
    return false;
}

}  // namespace tarnwick

