#pragma once
#include <cstdint>

#include "support/cell_picture.h"

namespace tarnwick::test {

// Small drawings in a corner or the middle of a large window: what making one
// costs must follow the drawing wherever it sits. On the units of the lattice,
// as the thin-stroke drawings are (see ThinStroke).
enum class SmallDrawing {
    Maze,       // a maze picture ten nodes square, corridors and walls one unit wide, and a stub below: 200 units
    Square150,  // a filled square 150 pixels wide
    Square75,   // a filled square 75 pixels wide
};
inline constexpr SmallDrawing smallDrawings[] = {SmallDrawing::Maze, SmallDrawing::Square150, SmallDrawing::Square75};
enum class Placement { TopLeft, TopRight, BottomLeft, BottomRight, Centre };
inline constexpr Placement placements[] = {Placement::TopLeft, Placement::TopRight, Placement::BottomLeft,
                                           Placement::BottomRight, Placement::Centre};
const char* smallDrawingName(SmallDrawing drawing);
const char* placementName(Placement where);

// The drawing against the window's edges at `where` (at the centre: in the middle).
CellPicture smallPicture(SmallDrawing drawing, Placement where, int width, int height, std::uint64_t seed,
                         int wall = 5, int stride = 1);

}  // namespace tarnwick::test
