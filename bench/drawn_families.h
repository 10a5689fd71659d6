#pragma once
#include <cstdint>

#include "support/cell_picture.h"

namespace tarnwick::bench {

// Drawings the sweep makes mazes on beside the thin strokes: wide shapes and
// narrow ways in one drawing, where a 3d maze is most tempted to leave a piece
// unmade. On the units of the lattice (see test::UnitLattice: with `stride` 2
// they lie on a 3d-pipe maze's own lattice), but the words, which are drawn
// off it; the random ones follow `seed` alone, the same on every machine, at
// any window and wall size.
enum class DrawnFamily {
    // Solid blocks joined by corridors one unit wide (test::JoinedBlocks): along a tree, scattered and joined
    // to earlier ones, in a ring, on a grid.
    BlockTree,
    BlockScatter,
    BlockRing,
    BlockGrid,
    FloorPlan,  // rooms 4 to 16 units a side filling the window, walls one unit thick, one door a wall along a tree
    Caves,      // the largest of the caverns a cellular automaton grows from random fill: ragged, of every width
    Comb,       // a spine across the middle, 1 to 3 units thick, with teeth up and down 1 to 3 units wide
    Words,      // bold round capitals run together on a white ground, their counters holes (wordPicture)
};
inline constexpr DrawnFamily drawnFamilies[] = {DrawnFamily::BlockTree, DrawnFamily::BlockScatter,
                                                DrawnFamily::BlockRing, DrawnFamily::BlockGrid,
                                                DrawnFamily::FloorPlan, DrawnFamily::Caves,
                                                DrawnFamily::Comb, DrawnFamily::Words};
inline constexpr DrawnFamily blockFamilies[] = {DrawnFamily::BlockTree, DrawnFamily::BlockScatter,
                                                DrawnFamily::BlockRing, DrawnFamily::BlockGrid};
const char* drawnFamilyName(DrawnFamily family);

test::CellPicture drawnFamilyPicture(DrawnFamily family, int width, int height, std::uint64_t seed, int wall,
                                     int stride);

}  // namespace tarnwick::bench
