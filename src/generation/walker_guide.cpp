// The guide: a random walk along a long corridor needs passes that grow with
// the square of its length to come back to a far clean cell. Once a stretch
// without carving has gone past its bound, the walker is steered along a
// shortest way over the passages to the nearest clean cell that making still
// waits on, so the stretch costs about the length of that way.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/colours.h"
#include "shell/form57.h"

namespace tarnwick {

namespace {
long reverseOf(long direction) { return direction + (direction % 2 == 1 ? 1 : -1); }
}  // namespace

long Form57::walkerguidecell(long x, long y) const {
    const WalkerReach& r = walkerreach;
    if (!r.filtering || x < r.originx || y < r.originy || (x - r.originx) % r.step != 0 ||
        (y - r.originy) % r.step != 0)
        return -1;
    const long i = (x - r.originx) / r.step, j = (y - r.originy) / r.step;
    return i < r.cols && j < r.rows ? j * r.cols + i : -1;
}

// Breadth first from the walker's cell over the cells it stands on while it
// travels (passages, not the finish, which sends it home), by the moves it
// makes there, to the nearest move that carves a cell the completion scan
// would wait on. The search reads only the cells it meets, so a near cell
// costs little on a large lattice; `searched` counts the cells it stood on.
bool Form57::walkerguidepath() {
    WalkerGuide& g = walkerguide;
    const WalkerReach& r = walkerreach;
    keepwalkerreach();  // before its lattice is read
    g.path.clear();
    g.at = 0;
    g.searched = 0;
    const long from = walkerguidecell(cellx1, celly1);
    if (from < 0) return false;
    // The search's marks live beside the guide, so a near cell costs no pass
    // over the whole lattice.
    g.parents.start(static_cast<std::size_t>(r.cols * r.rows));
    const long finish = walkerguidecell(finishx1, finishy1);
    // The search paints nothing: the kinds kept for the picture as it starts hold throughout.
    keepcellkinds();
    auto kindAt = [&](long i, long j) -> int {
        if (i < 0 || j < 0 || i >= r.cols || j >= r.rows) return 0;
        return keptcellkind(i, j);
    };
    auto standsOn = [&](long i, long j) { return kindAt(i, j) == 2 && j * r.cols + i != finish; };
    const long keptcount = testcount;
    auto isTarget = [&](long i, long j) {
        const auto [x, y] = r.corner(i, j);
        return kindAt(i, j) == 1 && scanwaitson(x, y);
    };
    // Where a travelling walker lands from (i, j) in direction d: a cell it
    // stands on, or the cell it carves there, the search's end; or none (-1).
    struct Landing {
        long cell = -1;
        bool carves = false;
    };
    auto landing = [&](long i, long j, const long* d) -> Landing {
        const long i1 = i + d[0], j1 = j + d[1], i2 = i + 2 * d[0], j2 = j + 2 * d[1];
        auto onto = [&](long a, long b) { return standsOn(a, b) ? Landing{b * r.cols + a, false} : Landing{}; };
        auto carving = [&](long a, long b) { return Landing{b * r.cols + a, true}; };
        switch (mazekind) {
            case 0: {
                if (hopsover(r.originx + i1 * r.step, r.originy + j1 * r.step) && standsOn(i2, j2)) return onto(i2, j2);
                if (standsOn(i1, j1)) return onto(i1, j1);
                return isTarget(i1, j1) ? carving(i1, j1) : Landing{};
            }
            case 2: {
                // Each cell's kind is read once (here and below): most landings
                // are on a passage.
                const int near = kindAt(i1, j1);
                if (near == 2) return j1 * r.cols + i1 != finish ? Landing{j1 * r.cols + i1, false} : Landing{};
                if (kindAt(i2, j2) == 2) return onto(i2, j2);
                // A cell the scan waits on may be open to an entry from one side only.
                const auto [x1, y1] = r.corner(i1, j1);
                return near == 1 && scanwaitson(x1, y1) && entersfrom(x1, y1, -d[0], -d[1]) ? carving(i1, j1)
                                                                                             : Landing{};
            }
            default: {
                const int far = kindAt(i2, j2);
                if (far == 2) return j2 * r.cols + i2 != finish ? Landing{j2 * r.cols + i2, false} : Landing{};
                const auto [x2, y2] = r.corner(i2, j2);
                return far == 1 && scanwaitson(x2, y2) && kindAt(i1, j1) == 1 ? carving(i2, j2) : Landing{};
            }
        }
    };
    static constexpr long dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<long>& todo = g.todo;  // first in, first out: from todo[head] on
    todo.assign(1, from);
    g.parents.mark(static_cast<std::size_t>(from), -1);
    long found = -1;
    for (std::size_t head = 0; head < todo.size() && found < 0; ++head) {
        const long c = todo[head];
        ++g.searched;
        const long i = c % r.cols, j = c / r.cols;
        for (const auto& d : dirs) {
            const Landing next = landing(i, j, d);
            if (next.cell < 0 || !g.parents.mark(static_cast<std::size_t>(next.cell), static_cast<std::int32_t>(c)))
                continue;
            if (next.carves) {
                found = next.cell;
                break;
            }
            todo.push_back(next.cell);
        }
    }
    testcount = keptcount;
    if (found < 0) return false;
    for (long c = found; c != -1; c = g.parents.value(static_cast<std::size_t>(c))) g.path.push_back(c);
    std::reverse(g.path.begin(), g.path.end());
    g.targetx = r.originx + found % r.cols * r.step;
    g.targety = r.originy + found / r.cols * r.step;
    return true;
}

void Form57::giveupcell() {
    WalkerGuide& g = walkerguide;
    const long cell = walkerguidecell(g.targetx, g.targety);
    if (cell >= 0 && g.givenup[static_cast<std::size_t>(cell)] != GivenUp::Now) {
        g.givenup[static_cast<std::size_t>(cell)] = GivenUp::Now;
        g.givenupnow.push_back(static_cast<std::size_t>(cell));
    }
    g.on = false;
    carvinggivenup = true;
}

bool Form57::givenupon(long x, long y) const {
    const long cell = walkerguidecell(x, y);
    return cell >= 0 && walkerguide.givenup[static_cast<std::size_t>(cell)] == GivenUp::Now;
}

// A carve may open a way to the cells given up so far: they are waited on again.
void Form57::guideaftercarve() {
    walkerguide.on = false;
    for (const std::size_t cell : walkerguide.givenupnow) walkerguide.givenup[cell] = GivenUp::No;
    walkerguide.givenupnow.clear();
}

// Past the stretch's bound: guided to the nearest cell making waits on. A
// guided walk that does not carve within passes that grow with its way gives
// its cell up, and the next nearest is guided to.
void Form57::steerbyguide() {
    WalkerGuide& g = walkerguide;
    if (!g.on) {
        g.passes = 0;
        g.on = walkerguidepath();
        g.bound = guidepassesperstep * g.path.size() + guidepassesaside;
        if (!g.on) {
            nocarvablecellnear = true;
            return;
        }
    }
    if (++g.passes > g.bound) giveupcell();
}

// With no way to any cell making waits on, the one the scan waits on is given
// up, so that the scan passes it.
void Form57::giveupscancell() {
    if (walkerguidecell(scanwaitx, scanwaity) < 0 || !scanwaitson(scanwaitx, scanwaity)) return;
    walkerguide.targetx = scanwaitx;
    walkerguide.targety = scanwaity;
    giveupcell();
}

// The next step of the way; a random one where the pass would refuse it (a
// repeat of a step that did not move the walker, or a carving walker's way
// back), or when the walker has left the way and none leads on from there.
long Form57::guideddirection() {
    WalkerGuide& g = walkerguide;
    const long here = walkerguidecell(cellx1, celly1);
    if (g.at >= g.path.size() || g.path[g.at] != here) {
        const auto on = std::find(g.path.begin(), g.path.end(), here);
        if (on != g.path.end()) g.at = static_cast<std::size_t>(on - g.path.begin());
        else if (!walkerguidepath()) return random.draw(4);
    }
    if (g.at + 1 >= g.path.size()) return random.draw(4);
    // The way runs over passages, which only a travelling walker moves onto: a
    // walker still carving where no clean cell is left beside it (one with
    // passages on two sides is no trap to it) travels.
    if (carvemode == 1 && g.at + 2 < g.path.size()) carvemode = -1;
    const long next = g.path[g.at + 1], cols = walkerreach.cols;
    const long di = next % cols - here % cols, dj = next / cols - here / cols;
    const long d = di < 0 ? 1 : di > 0 ? 2 : dj < 0 ? 3 : 4;
    if ((!walkermoved() && d == prevdirection) || (carvemode == 1 && d == reverseOf(prevdirection)))
        return random.draw(4);
    return d;
}

}  // namespace tarnwick
