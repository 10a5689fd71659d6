#pragma once
#include <map>
#include <vector>

#include "core/state.h"
#include "support/cell_picture.h"

namespace tarnwick::test {

// The clean cells a walk reaches, in 4-connected pieces on the maze's own grid
// (every grid step: a 3d-pipe maze's cells between its own are walls or
// passages, never cells of a piece). What a 3d maze leaves between its
// passages comes in pieces of a few cells; a stroke or a ring left unmade is
// one large piece.
struct CleanPieces {
    long onGrid = 0;                  // clean cells of the maze's own grid
    std::map<long, long> bySize;      // pieces of each size
    long largest = 0;
    DrawingCell largestAt{};          // its first cell, in drawing cells
};
CleanPieces cleanPieces(const std::vector<DrawingCell>& clean, const State& state);

}  // namespace tarnwick::test
