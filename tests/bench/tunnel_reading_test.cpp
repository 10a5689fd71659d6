// What the sweep counts as a tunnel the solve would misread in a made 3d maze:
// the maze read with the solve's own crossing, held against what the digs made.
#include <gtest/gtest.h>

#include "core/geometry.h"
#include "generation/making_fixture.h"
#include "tunnel_reading.h"

namespace tarnwick::test {
namespace {

// A maze as cells and the walls between them: the characters at odd row and
// odd column are cells ('.' a passage, 'S' the start, '#' a clean cell), the
// ones between two cells '.' for an opening and '#' for a wall.
using MazeArt = std::vector<std::string>;

// A tunnel as the dig records it: the cell it left, its way, and its cells up
// to the landing's last, with the cells it joined to the next and the boxes it painted.
struct Dig {
    LatticeCell from;
    long sx, sy, cells;
    std::vector<long> joins, boxes;
};

// Row 2 runs from S to a dead end at (2, 2), across the passage down column 3
// and on from (4, 2); dug, the row crosses under the column: its mouth (2, 2),
// its landing (4, 2), the landing's last cell (5, 2).
const MazeArt crossing = {
    "###################",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#S....#.#.....#####",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "###################",
};
const Dig underColumn3{{1, 2}, 1, 0, 4, {0}, {1}};

// The dead end (2, 2) faces the column with nothing beyond it to come up in.
const MazeArt nothingBeyond = {
    "###################",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#S....#.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "###################",
};

// The tunnel under column 3, the walker stopped on the landing's last cell
// (5, 2): a dead end facing the passage down column 6, with nothing beyond.
const MazeArt landingFacesAPassage = {
    "###################",
    "#######.#####.#####",
    "#######.#####.#####",
    "#######.#####.#####",
    "#######.#####.#####",
    "#S....#.#...#.#####",
    "#######.#####.#####",
    "#######.#####.#####",
    "#######.#####.#####",
    "#######.#####.#####",
    "###################",
};

// The tunnel under column 3 with its landing shut at the far end.
const MazeArt landingShut = {
    "###################",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#S....#.#.#########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "###################",
};

// The tunnel under column 3 with its mouth open upwards too.
const MazeArt mouthOpenAtAFlank = {
    "###################",
    "#######.###########",
    "#######.###########",
    "#####.#.###########",
    "#####.#.###########",
    "#S....#.#.....#####",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "#######.###########",
    "###################",
};

// A long tunnel from (1, 2): under column 3, through the box (4, 2), under
// column 5, through the pair (6, 2)-(7, 2), under column 8, up at (9, 2).
const MazeArt throughABoxAndAPair = {
    "#########################",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#S....#.#.#.#...#.#.....#",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#######.###.#####.#######",
    "#########################",
};
const Dig throughThree{{1, 2}, 1, 0, 9, {0, 5}, {1, 3, 5, 6}};

class TunnelReading : public MakingTest {
protected:
    // The art's passages on a drawing of open cells, made in 3d, with the digs recorded.
    std::string misread(const MazeArt& art, const std::vector<Dig>& digs) {
        const long rows = static_cast<long>(art.size()) / 2, cols = static_cast<long>(art[0].size()) / 2;
        Drawing cells(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
        LatticeCell start;
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < cols; ++c)
                if (at(art, r, c, 0, 0) == 'S') start = {c, r}, cells[r][c] = 'S';
        cells[rows - 1][cols - 1] = 'F';
        paintDrawing(cells);
        form.mazekind = 2;
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;
        form.startcolor = 0xFF00FE;  // the squares' colours, off the drawing's
        form.finishcolor = 0x808081;
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < cols; ++c) {
                if (at(art, r, c, 0, 0) == '#') continue;
                carveRun({c, r}, {c, r});
                if (at(art, r, c, 1, 0) == '.') carveRun({c, r}, {c + 1, r});
                if (at(art, r, c, 0, 1) == '.') carveRun({c, r}, {c, r + 1});
            }
        setCurrentCell(form, box(start));
        form.walkerreach.stale = true;
        form.walkercanreach(form.cellx1, form.celly1);
        form.cutoffmends.dugunderpasses.clear();
        for (const Dig& d : digs)
            form.cutoffmends.dugunderpasses.push_back({box(d.from).x1, box(d.from).y1, d.sx, d.sy, d.cells, d.joins, d.boxes});
        return bench::misreadTunnels(form);
    }

private:
    static char at(const MazeArt& art, long r, long c, long dc, long dr) {
        return art[static_cast<std::size_t>(2 * r + 1 + dr)][static_cast<std::size_t>(2 * c + 1 + dc)];
    }
};

// A dead end facing a passage is a fault only where the solve's crossing
// reads a tunnel there that no dig made; a dug tunnel, only where the solve
// would not cross it as dug. (The reported cells are the window's lattice
// cells, one more than the art's each way.)
TEST_F(TunnelReading, TheSolvesCrossingsAreTheDigsTunnels) {
    const struct {
        const char* what;
        const MazeArt& art;
        std::vector<Dig> digs;
        const char* fault;  // the start of what is reported, or empty
    } cases[] = {
        {"a tunnel as dug, the walker on from its landing", crossing, {underColumn3}, ""},
        {"the same passages, no dig: a tunnel nobody made", crossing, {}, "the solve crosses from cell 3,3 to cell 5,3 "},
        {"a dead end facing a passage, nothing to come up in", nothingBeyond, {}, ""},
        {"the landing's last cell a dead end facing a passage", landingFacesAPassage, {underColumn3}, ""},
        {"the landing shut at its far end", landingShut, {underColumn3},
         "the solve crosses from cell 3,3 into a closed box at cell 5,3"},
        {"the mouth open at a flank", mouthOpenAtAFlank, {underColumn3},
         "the solve does not cross the tunnel dug from cell 3,3 to cell 5,3"},
        {"through a box and a pair", throughABoxAndAPair, {throughThree}, ""},
        {"through a box and a pair, dug no further than the box", throughABoxAndAPair,
         {{{1, 2}, 1, 0, 4, {0}, {1}}}, "the solve crosses from cell 3,3 to cell 7,3 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = misread(c.art, c.digs);
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault) << fault;
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << fault;
    }
}

// Reading moves the walker cell to cell and crosses as the solve does; the
// form is left as it was.
TEST_F(TunnelReading, LeavesTheFormAsItWas) {
    misread(crossing, {});
    const State before = form;
    const Picture picture = form.canvas.image();
    bench::misreadTunnels(form);
    EXPECT_EQ(form.cellx1, before.cellx1);
    EXPECT_EQ(form.celly1, before.celly1);
    EXPECT_EQ(form.probex, before.probex);
    EXPECT_EQ(form.underpasslock, before.underpasslock);
    EXPECT_EQ(form.pathunderpasses, before.pathunderpasses);
    EXPECT_EQ(form.playoption, before.playoption);
    EXPECT_TRUE(form.canvas.image().pixels == picture.pixels);
}

}  // namespace
}  // namespace tarnwick::test
