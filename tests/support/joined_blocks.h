#pragma once
#include <cstdint>

#include "support/cell_picture.h"

namespace tarnwick::test {

// Solid blocks joined by corridors one unit wide (see UnitLattice), the random
// ones following `seed` alone. A 3d walker carves a block as a maze of its own
// and has to find its way into each through the mouth of a corridor.
enum class JoinedBlocks {
    Tree,  // up to 25 blocks 4 to 16 units a side, each joined to an earlier one: one way between any two
    Ring,  // the same blocks joined in a ring, so one loop runs through every block
    Grid,  // blocks on a grid, each joined to its right and lower neighbours: many loops
};
inline constexpr JoinedBlocks joinedBlockFamilies[] = {JoinedBlocks::Tree, JoinedBlocks::Ring, JoinedBlocks::Grid};
const char* joinedBlocksName(JoinedBlocks drawing);

CellPicture joinedBlocksPicture(JoinedBlocks drawing, int width, int height, std::uint64_t seed, int wall = 5,
                                int stride = 1);

}  // namespace tarnwick::test
