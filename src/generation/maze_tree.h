#pragma once
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generation/cut_off_mends.h"
#include "generation/lattice_sides.h"

namespace tarnwick {

// The passages as the tree the walker carved: the links between passage cells,
// where a tunnel is one link from the cell it left to the cell where it
// surfaced (the joins its dig painted, and the marks at its boxes' ends, are
// no links). Links are read from the picture as it is; what the tree holds of
// its own comes from the tunnels dug, so one tree serves a round of mends.
struct CutOffMends::MazeTree {
    const CutOffMends& mends;
    std::unordered_set<long> inner;              // cell * 4 + side: a link a dig painted between its cells
    std::unordered_multimap<long, long> tunnels;  // each tunnel both ways
    std::vector<bool> dug;                       // per cell: on a dug underpass's way (underpasscell)
    explicit MazeTree(const CutOffMends& m);
    bool passage(long c) const;
    bool linked(long c, int side) const;
    bool linkedpassage(long c, int side) const;
    // Calls `visit` with each cell linked to c: its sides in order, then its tunnels.
    template <class Visit>
    void eachlink(long c, Visit&& visit) const {
        if (passage(c))
            for (int s = 0; s < 4; ++s)
                if (linkedpassage(c, s)) visit(mends.maze.lattice().neighbour(c, s));
        const auto [a, b] = tunnels.equal_range(c);
        for (auto t = a; t != b; ++t) visit(t->second);
    }
    std::size_t linkcount(long c) const;
    // The cells of the way from `from` to `to`, both included, or none.
    std::vector<long> way(long from, long to) const;
};

}  // namespace tarnwick
