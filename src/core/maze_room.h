#pragma once
#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/geometry.h"
#include "core/state.h"

namespace tarnwick {

// Where a maze has room to grow. A cell fits when its whole drawing cell is clean
// (open, no passage). The walker carves from a cell into the one a grid step away
// when that one fits, and, where the step spans two cells, the one between too.
// Both tests read the wall size and grid step held in the state.

// Some neighbour of the cell box can be carved into from it.
bool canCarveFrom(const State& state, const Canvas& canvas, const CellRect& box);

// The cell box of the first cell, in raster order of the drawing lattice, of the
// largest group of fitting cells joined by carvable steps (of equal groups, the
// one met first); none when no two cells fit together.
std::optional<CellRect> roomiestCell(const State& state, const Canvas& canvas);

// The first cell of that largest group when it is larger than the group of the
// cell box (a box that is no fitting cell has none); none otherwise.
std::optional<CellRect> roomierCell(const State& state, const Canvas& canvas, const CellRect& box);

// Of the drawing as it is now, on the lattice of single cells: whether a cell
// box lies outside the group of fitting cells that the cell box `home` is in;
// never when `home` is in none.
std::function<bool(const CellRect&)> apartFrom(const State& state, const Canvas& canvas, const CellRect& home);

// What the user is told when no two cells fit together, by what would give the
// maze room: an area colour, something drawn in one (strokes drawn only in
// border colours are told apart from an empty drawing), another wall size where
// one from the smallest to the largest fits two cells, else a larger shape.
// "Change wall size" is offered only for a picture (an example or an imported
// one); a drawing of the user's own gets there by way of its saved picture.
constexpr const char* noAreaColourMessage =
    "The drawing has no room for a maze: no colour is ticked as an area. Tick a colour as an area.";
constexpr const char* blankDrawingMessage =
    "The drawing has no room for a maze: nothing is drawn in an area colour. Draw a shape first.";
constexpr const char* borderStrokesMessage =
    "The drawing has no room for a maze: its strokes are all in border colours, which the maze never "
    "enters. Press . (period) for a pen in an area colour and draw a shape, or tick the strokes' colour "
    "under \"Options\" > \"Edit Colors\".";
constexpr const char* noRoomMessage =
    "The drawing has no room for a maze at this wall size. Choose another one under \"Options\" > "
    "\"Change wall size\".";
constexpr const char* noRoomInOwnDrawingMessage =
    "The drawing has no room for a maze at this wall size. To try another one and keep the drawing, save it "
    "(\"Options\" > \"Save Tarnwick Drawing\"), take its picture back with \"Import Bitmap\" under the "
    "same name, then choose \"Change wall size\".";
constexpr const char* noRoomAtSmallestWallSizeMessage =
    "The drawing has no room for a maze, even at the smallest wall size. Draw a larger shape.";
// `wallSizeOffered`: the drawing is a picture, for which "Change wall size" is shown.
const char* noRoomMessageFor(const State& state, const Canvas& canvas, bool wallSizeOffered);

}  // namespace tarnwick
