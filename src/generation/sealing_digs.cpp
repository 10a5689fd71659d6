// A tunnel's cells are closed at their flanks for good: its mouth, the boxes
// between the passages it runs under and its landing's first cell. A stroke or
// a loop whose only way in is one of those cells would stay clean whatever the
// walker did next (no step may turn off such a cell without hiding the tunnel
// from the solve), so while the computer creates, a dig that would shut off a
// larger piece than a 3d maze leaves between its passages is refused, and the
// cells stay free for a plain step.
#include <algorithm>
#include <vector>

#include "generation/clean_region_limit.h"
#include "generation/cut_off_mends.h"
#include "generation/lattice_sides.h"

namespace tarnwick {

bool CutOffMends::sealspiece(const std::vector<long>& way, bool alongrows) const {
    if (way.size() < 2) return false;
    const ReachLattice& r = maze.lattice();
    // The landing's last cell is a passage the walker carves on from; the rest,
    // a few cells, are shut.
    auto isshut = [&way](long c) { return std::find(way.begin(), way.end() - 1, c) != way.end() - 1; };
    // As the picture will be once the dig is painted.
    auto passage = [&](long c) {
        return c >= 0 && (c == way.back() || isshut(c) || maze.cellkind(c % r.cols, c / r.cols) == 2);
    };
    auto clean = [&](long c) {
        return c >= 0 && c != way.back() && !isshut(c) && maze.cellkind(c % r.cols, c / r.cols) == 1;
    };
    // A passage closed behind a step from it towards its side `ahead` lets the
    // step go only where each side across the step is open or has no passage
    // beyond it, as the walker's own entry test reads it: a tunnel's mouth, its
    // boxes and its landing's first cell, closed at their flanks for good, are
    // no way into a piece beside them. The landing's last cell is not painted
    // yet: the walker carves on from it at any side.
    auto leavestowards = [&](long from, int ahead) {
        if (from == way.back() || opensto(from % r.cols, from / r.cols, oppositeside(ahead))) return true;
        for (const int across : {acrossside(ahead), acrossside(ahead) + 1})
            if (!opensto(from % r.cols, from / r.cols, across) && passage(r.neighbour(from, across))) return false;
        return true;
    };
    // A step enters the clean cell c from its passage at side t, not from a shut
    // cell, and only with no passage beyond (else it is an underpass try).
    auto entry = [&](long c, int t) {
        const long from = r.neighbour(c, t);
        return passage(from) && !isshut(from) && !passage(r.neighbour(c, oppositeside(t))) &&
               leavestowards(from, oppositeside(t));
    };
    const int flanks = alongrows ? 2 : 0;
    for (auto it = way.begin(); it + 1 != way.end(); ++it)
        for (int s = flanks; s < flanks + 2; ++s) {
            const long first = r.neighbour(*it, s);
            if (!clean(first)) continue;
            // The piece beyond the flank, until a step may enter it.
            std::vector<long>& piece = todo;
            piece.assign(1, first);
            seen.start(static_cast<std::size_t>(r.cols * r.rows));
            seen.mark(static_cast<std::size_t>(first), true);
            bool entered = false;
            for (std::size_t n = 0; n < piece.size() && !entered; ++n)
                for (int t = 0; t < 4 && !entered; ++t) {
                    entered = entry(piece[n], t);
                    const long c = r.neighbour(piece[n], t);
                    if (clean(c) && seen.mark(static_cast<std::size_t>(c), true)) piece.push_back(c);
                }
            if (!entered && static_cast<long>(piece.size()) > mostcleanpiececells) return true;
        }
    return false;
}

}  // namespace tarnwick
