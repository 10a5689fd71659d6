// A tunnel's cells are closed at their flanks for good: its mouth, the boxes
// between the passages it runs under and its landing's first cell. A stroke or
// a loop whose only way in is one of those cells would stay clean whatever the
// walker did next (no step may turn off such a cell without hiding the tunnel
// from the solve), so while the computer creates, a dig that would shut off a
// larger piece than a 3d maze leaves between its passages is refused, and the
// cells stay free for a plain step.
#include <unordered_set>
#include <vector>

#include "core/colours.h"
#include "generation/clean_region_limit.h"
#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick {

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
        if (painted[static_cast<std::size_t>(k)] && i >= 0 && j >= 0 && i < r.cols && j < r.rows)
            way.push_back(j * r.cols + i);
    }
    return way;
}

// True when a cell the dig would close at its flanks is the only way into a
// clean piece of more than `mostcleanpiececells` cells.
bool Form57::digsealspiece() const {
    const WalkerReach& r = walkerreach;
    if (mazekind != 2 || creationmode != 1 || !r.filtering || r.step != wallsizex) return false;
    if ((cellx1 - r.originx) % r.step != 0 || (celly1 - r.originy) % r.step != 0) return false;
    const std::vector<long> way = digwaycells();
    if (way.size() < 2) return false;
    // The landing's last cell is a passage the walker carves on from; the rest are shut.
    const std::unordered_set<long> shut(way.begin(), way.end() - 1);
    auto neighbour = [&](long c, int s) {
        const long i = c % r.cols + latticesides[s][0], j = c / r.cols + latticesides[s][1];
        return i < 0 || j < 0 || i >= r.cols || j >= r.rows ? -1 : j * r.cols + i;
    };
    // As the picture will be once the dig is painted.
    auto passage = [&](long c) {
        return c >= 0 && (c == way.back() || shut.count(c) != 0 || walkercellkind(c % r.cols, c / r.cols) == 2);
    };
    auto clean = [&](long c) {
        return c >= 0 && c != way.back() && shut.count(c) == 0 && walkercellkind(c % r.cols, c / r.cols) == 1;
    };
    // A step enters the clean cell c from its passage at side t, not from a shut
    // cell, and only with no passage beyond (else it is an underpass try).
    auto entry = [&](long c, int t) {
        const long from = neighbour(c, t);
        return passage(from) && shut.count(from) == 0 && !passage(neighbour(c, oppositeside(t)));
    };
    const int flanks = stepx != 0 ? 2 : 0;
    for (auto it = way.begin(); it + 1 != way.end(); ++it)
        for (int s = flanks; s < flanks + 2; ++s) {
            const long first = neighbour(*it, s);
            if (!clean(first)) continue;
            // The piece beyond the flank, until a step may enter it.
            std::vector<long> piece{first};
            std::unordered_set<long> seen{first};
            bool entered = false;
            for (std::size_t n = 0; n < piece.size() && !entered; ++n)
                for (int t = 0; t < 4 && !entered; ++t) {
                    entered = entry(piece[n], t);
                    const long c = neighbour(piece[n], t);
                    if (clean(c) && seen.insert(c).second) piece.push_back(c);
                }
            if (!entered && static_cast<long>(piece.size()) > mostcleanpiececells) return true;
        }
    return false;
}

}  // namespace tarnwick
