#pragma once
#include <cstdint>

#include "generation/reach_lattice.h"

namespace tarnwick {

// What the cut-off mends read of the maze being made, and tell it: the maker's
// own tests, so that a mend judges a cell as the walker will.
class MendsMaze {
public:
    virtual ~MendsMaze() = default;
    // The reach's lattice as the last computation of the reach left it.
    virtual const ReachLattice& lattice() const = 0;
    // The walker can still get to the cell c.
    virtual bool reachable(long c) const = 0;
    // The cell (i, j): 0 closed to the walker, 1 clean (it may be entered or
    // tunnelled through), 2 a passage now.
    virtual std::uint8_t cellkind(long i, long j) const = 0;
    // The pixel shows a passage.
    virtual bool passageat(long x, long y) const = 0;
    // A 3d step enters the clean cell with box corner (x, y) from its neighbour at (sx, sy).
    virtual bool entersfrom(long x, long y, long sx, long sy) = 0;
    // A square, the walker or a cell the walker goes back to stands on the box corner (x, y).
    virtual bool keptcell(long x, long y) const = 0;
    // The finish stands on the box corner (x, y).
    virtual bool finishcell(long x, long y) const = 0;
    // The cell at (x, y) was taken back onto the passage at (tox, toy).
    virtual void cellmoved(long x, long y, long tox, long toy) = 0;
    // The picture changed: the reach must be read again.
    virtual void repainted() = 0;
};

}  // namespace tarnwick
