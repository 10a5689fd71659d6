#pragma once
#include <cstdint>

#include "support/cell_picture.h"

namespace tarnwick::test {

// Solid blocks joined by corridors one unit wide (see UnitLattice), the random
// ones following `seed` alone. A 3d walker carves a block as a maze of its own
// and has to find its way into each through the mouth of a corridor.
enum class JoinedBlocks {
    Tree,       // up to 5 by 5 blocks 4 to 16 units a side, joined along a spanning tree: one way between any two
    Scattered,  // up to 25 blocks 4 to 16 units a side laid at random, each joined to an earlier one by a
                // corridor that may cross others: a few loops
    Ring,       // the scattered blocks joined in a ring, so one loop runs through every block
    Grid,       // blocks on a grid, each joined to its right and lower neighbours: many loops
};
inline constexpr JoinedBlocks joinedBlockFamilies[] = {JoinedBlocks::Tree, JoinedBlocks::Scattered, JoinedBlocks::Ring,
                                                       JoinedBlocks::Grid};
const char* joinedBlocksName(JoinedBlocks drawing);

CellPicture joinedBlocksPicture(JoinedBlocks drawing, int width, int height, std::uint64_t seed, int wall = 5,
                                int stride = 1);

}  // namespace tarnwick::test
