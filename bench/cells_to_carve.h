#pragma once

namespace tarnwick {
class Form57;
}

namespace tarnwick::bench {

// The cells the make's own completion check still waits on (clean, in the
// walker's reach, not given up, in a 3d maze open to an entry), asked of every
// scan position the instant making ends, before placing paints its squares: a
// make may only end when there are none.
// Leaves the program as it found it.
long cellsStillToCarve(Form57& form);

}  // namespace tarnwick::bench
