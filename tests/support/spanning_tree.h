#pragma once
#include <vector>

#include "support/lattice_units.h"

namespace tarnwick::test {

// A join between node (i, j) of a grid and the one to its right (`across`) or below it.
struct GridJoin {
    long i, j;
    bool across;
};

// The joins of a random spanning tree of a `cols` by `rows` grid: every node
// is reached, and by one way only.
std::vector<GridJoin> spanningTree(long cols, long rows, Dice& dice);

}  // namespace tarnwick::test
