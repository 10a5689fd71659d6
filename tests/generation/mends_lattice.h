#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/canvas.h"
#include "core/picture.h"
#include "generation/cut_off_mends.h"
#include "generation/mends_maze.h"

namespace tarnwick::test {

// A maze being made, drawn on a small lattice for the cut-off mends to read
// and mend with no form about them. One character a cell, and one between two
// cells for the grid line that parts them; rows alternate between cell rows
// and grid-line rows, whose characters under the cells stand for the grid
// line below them:
//   cells: '#' passage, '.' clean, 'R' closed to the walker (a border);
//   grid lines: ' ' closed, '-' or '|' open; read back, '?' for a line open
//   on one side only.
using LatticeArt = std::vector<std::string>;

class MendsLattice final : public MendsMaze {
public:
    explicit MendsLattice(const LatticeArt& art, long step = 6);

    // The picture as the mends left it, in the art's notation.
    LatticeArt read() const;
    long cell(long col, long row) const { return row * grid.cols + col; }

    const ReachLattice& lattice() const override { return grid; }
    bool reachable(long) const override { return true; }
    std::uint8_t cellkind(long i, long j) const override;
    bool passageat(long x, long y) const override { return canvas.point(x, y) == passage; }
    // The walker's entry rule is the form's own: these fixtures never ask it.
    bool entersfrom(long, long, long, long) override {
        ADD_FAILURE() << "the lattice has no walker to step";
        return false;
    }
    bool keptcell(long x, long y) const override;
    bool finishcell(long, long) const override { return false; }  // the squares here are starts
    void cellmoved(long, long, long, long) override {}
    void repainted() override {}

    static constexpr long clean = 0x000000, passage = 0xF0E001, border = 0x0000FF;
    ReachLattice grid;
    Canvas canvas;
    Picture drawing;                         // before any passage: what a cell taken back shows again
    std::set<std::pair<long, long>> squares;  // (col, row): a square or the walker stands there
    CutOffMends mends{canvas, *this};
};

}  // namespace tarnwick::test
