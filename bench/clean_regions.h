#pragma once
#include "core/picture.h"
#include "core/state.h"
#include "support/cell_picture.h"
#include "support/clean_regions.h"

namespace tarnwick::bench {

// A drawing read back from a made maze (its cells only): the cells showing an
// open or a passage colour, on the lattice of the wall size.
test::CellPicture drawnCells(const State& state, const Picture& made);

}  // namespace tarnwick::bench
