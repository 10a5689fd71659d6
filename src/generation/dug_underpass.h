#pragma once
#include <vector>

namespace tarnwick {

// An underpass dug in this maze: the cell it left, its way and its length up
// to the landing's last cell, for reading the passages as the tree the walker
// carved and the cells it closed.
struct DugUnderpass {
    long fromx, fromy, sx, sy, cells;
    std::vector<long> joins;  // k: the dig joined its cells k and k + 1 (the mouth's, two free cells')
    std::vector<long> boxes;  // k: the dig painted its cell k as a closed box (it was free)
};

}  // namespace tarnwick
