#pragma once
#include <map>
#include <set>
#include <vector>

#include "core/picture.h"
#include "core/state.h"
#include "support/cell_picture.h"

namespace tarnwick::bench {

// The clean cells a walk reaches, in 4-connected pieces on the maze's own grid
// (every grid step: a 3d-pipe maze's cells between its own are walls or
// passages, never cells of a piece). What a 3d maze leaves between its
// passages comes in pieces of a few cells; a stroke or a ring left unmade is
// one large piece.
struct CleanPieces {
    long onGrid = 0;                  // clean cells of the maze's own grid
    std::map<long, long> bySize;      // pieces of each size
    long largest = 0;
    test::DrawingCell largestAt{};    // its first cell, in drawing cells
};
CleanPieces cleanPieces(const std::vector<test::DrawingCell>& clean, const State& state);

// A drawing read back from a made maze (its cells only): the cells showing an
// open or a passage colour, on the lattice of the wall size.
test::CellPicture drawnCells(const State& state, const Picture& made);

}  // namespace tarnwick::bench
