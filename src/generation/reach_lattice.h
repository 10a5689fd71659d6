#pragma once
#include <utility>

#include "generation/lattice_sides.h"

namespace tarnwick {

// The walker's lattice as the reach reads it: cell (i, j) is number
// j * cols + i, its box corner one step on per column and per row.
struct ReachLattice {
    long originx = 0, originy = 0, step = 0, cols = 0, rows = 0;

    bool inside(long i, long j) const { return i >= 0 && j >= 0 && i < cols && j < rows; }
    // The box corner of the cell (i, j), or of the cell c.
    std::pair<long, long> corner(long i, long j) const { return {originx + i * step, originy + j * step}; }
    std::pair<long, long> corner(long c) const { return corner(c % cols, c / cols); }
    // The cell c's neighbour at side s, or -1 off the lattice.
    long neighbour(long c, int s) const {
        const long i = c % cols + latticesides[s][0], j = c / cols + latticesides[s][1];
        return inside(i, j) ? j * cols + i : -1;
    }
};

}  // namespace tarnwick
