#pragma once
#include <cstdint>

#include "support/cell_picture.h"

namespace tarnwick::bench {

// A word or two of bold capitals with round bowls (O, D, P, B, Q, R), the
// letters run together so that each touches the next, in black on a white
// ground: the picture a user imports after setting a word in a bold face, its
// counters white holes, which are the drawing's ground and a wall to every
// maze. Drawn here, pixel by pixel, so that no installed font decides what the
// sweep makes. Stems are 1.5 to 4 units thick (a unit is `wall` pixels, twice
// that with `stride` 2), letters 4 to 7 stems tall; the word's place is off
// the lattice by a random part of a unit, so its edges cut cells at every
// offset. The cells are the drawing cells (see test::CellPicture) black all
// over. Follows `seed` alone.
test::CellPicture wordPicture(int width, int height, std::uint64_t seed, int wall, int stride);

// A picture in black on white as a user imports it, its cells the drawing
// cells at the wall size black all over.
test::CellPicture blackOnWhite(Picture picture, int wall);

}  // namespace tarnwick::bench
