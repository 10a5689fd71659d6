#pragma once
#include "support/cell_picture.h"
#include "support/lattice_units.h"

namespace tarnwick::test {

// Drawings of closed loops, on the units of the lattice (see ThinStroke).

// Rows of joined-up letters (l, e, o: loops standing on the row's line, an l's
// loop now and then reaching down across it) filling the window, the pen one
// unit wide in even rows and two in odd ones. Each row's line runs the width
// of the window; one stroke, at a place the seed picks between two letters,
// joins it to the next row's: the only way on.
void handwrittenRows(UnitLattice& lattice, Dice& dice);

// Concentric closed rings one unit wide and one unit apart, each reached from
// the ring around it only through one unit at a place the seed picks.
void joinedRings(UnitLattice& lattice, Dice& dice);

}  // namespace tarnwick::test
