#include "tunnel_reading.h"

#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick::bench {

namespace {

// The dead end whose box corner is (x, y), open at `side`, is a mouth or a
// landing some dig made, read along that dig's own way.
bool dugMouth(const Form57& f, long x, long y, int side) {
    for (const DugUnderpass& u : f.cutoffmends.dugunderpasses) {
        const long k = f.cutoffmends.cellofunderpass(u, x, y);
        if (k >= 1 && k < u.cells && (u.sx != 0) == (latticesides[side][0] != 0)) return true;
    }
    return false;
}

}  // namespace

std::string misreadTunnels(const Form57& f) {
    const Form57::WalkerReach& r = f.walkerreach;
    if (f.mazekind != 2 || !r.filtering) return "";
    for (long j = 0; j < r.rows; ++j)
        for (long i = 0; i < r.cols; ++i) {
            if (f.walkercellkind(i, j) != 2) continue;
            const long c = j * r.cols + i;
            const std::string cell = " at cell " + std::to_string(i) + "," + std::to_string(j);
            const auto [x, y] = f.walkerreach.corner(c);
            const int openings = f.cutoffmends.openingcount(i, j);
            if (openings == 0 && !f.cutoffmends.underpassbox(c)) return "a passage closed all round that no dig boxed" + cell;
            if (openings != 1) continue;
            int side = 0;
            while (!f.cutoffmends.opensto(i, j, side)) ++side;
            const long fi = i - latticesides[side][0], fj = j - latticesides[side][1];
            if (fi < 0 || fj < 0 || fi >= r.cols || fj >= r.rows || f.walkercellkind(fi, fj) != 2) continue;
            if (!dugMouth(f, x, y, side)) return "a dead end facing a passage that no dig made a mouth" + cell;
        }
    return "";
}

}  // namespace tarnwick::bench
