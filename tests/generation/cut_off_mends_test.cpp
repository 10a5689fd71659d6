// The cut-off mends on small lattices, with no form about them: each rule is
// shown on the few cells it is about, and what the mend leaves is read back as
// a picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generation/clean_region_limit.h"
#include "generation/mends_lattice.h"

namespace tarnwick::test {
namespace {

// The clean cell (4, 2) lies between the passages (3, 2) and (5, 2), which
// meet over row 0: joined to both, it closes a loop, and the loop is broken
// at (5, 0) instead, where nothing hangs from it. Above the cell lies (4, 1),
// a passage closed at both its sides along the join. Where a dig closed it as
// a box (its tunnel runs along row 1 from (1, 1) under the passages of columns
// 3 and 5 to the landing (6, 1) and (7, 1)), the solve reads it only along
// that tunnel, and the join is made. A dead end from (4, 0) there instead
// would face the cell as an underpass's mouth, and the join is not made.
TEST(CutOffMends, ALoopsBreakMovesBesideABoxADigClosedButNotBesideADeadEnd) {
    const struct {
        const char* what;
        LatticeArt art;
        bool dug;
        LatticeArt after;
    } cases[] = {
        {"a box the dig closed",
         {"R R R #-#-# R R R",
          "      |   |",
          "R #-# # # # #-# R",
          "      |   |",
          "R R R # . # R R R",
          "",
          "R R R R . R R R R"},
         true,
         {"R R R #-# . R R R",
          "      |",
          "R #-# # # # #-# R",
          "      |   |",
          "R R R #-#-# R R R",
          "",
          "R R R R . R R R R"}},
        {"a dead end from above",
         {"R R R #-#-# R R R",
          "      | | |",
          "R # R # # # R # R",
          "      |   |",
          "R R R # . # R R R",
          "",
          "R R R R . R R R R"},
         false,
         {"R R R #-#-# R R R",
          "      | | |",
          "R # R # # # R # R",
          "      |   |",
          "R R R # . # R R R",
          "",
          "R R R R . R R R R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MendsLattice lattice(c.art);
        CutOffMends& mends = lattice.mends;
        const ReachLattice& grid = lattice.grid;
        mends.reopened.assign(static_cast<std::size_t>(grid.cols * grid.rows), false);
        if (c.dug) {
            const auto [x, y] = grid.corner(1, 1);
            mends.dugunderpasses.push_back({x, y, 1, 0, 6, {0}, {1, 3}});
        }
        EXPECT_EQ(mends.moveloopbreak(4, 2, lattice.drawing), c.dug);
        EXPECT_EQ(lattice.read(), c.after);
    }
}

// The clean cell (4, 2) lies between the passages (3, 2) and (5, 2), whose way
// round runs through (5, 1), (4, 1), (4, 0), (3, 0) and (3, 1). Breaking the
// loop at (5, 1), beside the join's end (5, 2), would leave (4, 1) a dead end
// open upwards whose closed end faces the joined cell: clean while the break
// is chosen, but once joined the solve reads (4, 1) as an underpass's mouth.
// The break goes to (4, 1) itself, which leaves (5, 1) and (4, 0) dead ends
// facing only a wall.
TEST(CutOffMends, ALoopsBreakLeavesNoDeadEndFacingTheJoinedCell) {
    MendsLattice lattice({"R R R #-# R R",
                          "      | |",
                          "R R R # #-# R",
                          "      |   |",
                          "R R R # . # R",
                          "",
                          "R R R R . R R"});
    lattice.mends.reopened.assign(static_cast<std::size_t>(lattice.grid.cols * lattice.grid.rows), false);
    EXPECT_TRUE(lattice.mends.moveloopbreak(4, 2, lattice.drawing));
    const LatticeArt after{"R R R #-# R R",
                           "      |",
                           "R R R # . # R",
                           "      |   |",
                           "R R R #-#-# R",
                           "",
                           "R R R R . R R"};
    EXPECT_EQ(lattice.read(), after);
}

// The dead end (3, 1) faces a clean cell below it as an underpass's mouth
// would, and is taken back; the cell (2, 1) it hung from must be left no dead
// end facing a passage across its closed end, which the solve would read as a
// mouth of its own.
TEST(CutOffMends, ADeadEndTakenBackLeavesItsParentSound) {
    const struct {
        const char* what;
        LatticeArt art;
        bool sound;
    } cases[] = {
        {"the parent left a dead end facing a passage", {"R R # R R", "    |", "R R #-# R", "", "R R # . R"}, false},
        {"the parent left a dead end facing a clean cell", {"R R # R R", "    |", "R R #-# R", "", "R R . . R"}, true},
        {"the parent keeps two openings", {"R R # R R", "    |", "R #-#-# R", "", "R R # . R"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MendsLattice lattice(c.art);
        CutOffMends& mends = lattice.mends;
        mends.reopened.assign(static_cast<std::size_t>(lattice.grid.cols * lattice.grid.rows), false);
        int opening = -1;
        EXPECT_EQ(mends.takebackfacing(lattice.cell(3, 1), opening, lattice.drawing), c.sound);
        EXPECT_EQ(opening, 0) << "it hung from its left";
        EXPECT_EQ(lattice.read()[2].substr(4), "# . R") << "taken back to the drawing, its link too";
    }
}

// The last way into a piece the check meets: a clean column and block below
// the start, which borders no other passage, so no dead end can be taken back,
// no loop's break moved and no cell joined on through the start (the start
// joins no loop). The first cell is joined to the start alone, a dead end the
// walker carves on from.
TEST(CutOffMends, APieceBesideTheStartAloneIsJoinedToIt) {
    MendsLattice lattice({"R #-#-# R",
                          "",
                          "R . R R R",
                          "",
                          "R . . . R",
                          "",
                          "R . . . R"});
    lattice.squares.insert({1, 0});
    EXPECT_TRUE(lattice.mends.reopen(lattice.drawing));
    const LatticeArt after{"R #-#-# R",
                           "  |",
                           "R # R R R",
                           "",
                           "R . . . R",
                           "",
                           "R . . . R"};
    EXPECT_EQ(lattice.read(), after);
}

// A cell joined alone to the passage above it is a dead end: never where it
// would face a passage across its closed end, or where a passage closed at its
// flanks faces it, which the solve would read as an underpass's mouth.
TEST(CutOffMends, ACellJoinedAloneIsADeadEndNoMouthFaces) {
    const struct {
        const char* what;
        LatticeArt art;
        bool joined;
    } cases[] = {
        {"clean below it", {"R R # R", "", "R R . R", "", "R R . R"}, true},
        {"a passage below it", {"R R # R", "", "R R . R", "", "R R # R"}, false},
        {"a dead end beside it, closed at its flanks", {"R R # R", "", "#-# . R", "", "R R . R"}, false},
        {"a passage beside it, open along it", {"R R # R", "  |", "#-# . R", "", "R R . R"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MendsLattice lattice(c.art);
        lattice.mends.reopened.assign(static_cast<std::size_t>(lattice.grid.cols * lattice.grid.rows), false);
        EXPECT_EQ(lattice.mends.joinalone(lattice.cell(2, 1)), c.joined);
        const std::string below = lattice.read()[1];
        EXPECT_EQ(below.size() > 4 && below[4] == '|', c.joined) << "joined to the passage above";
    }
}

// A dig along row 1 paints (1, 1) to (4, 1), closed at their flanks but the
// last, where the walker carves on. Below (2, 1) hangs a column of clean cells
// walled at its sides: shut off by the dig, it is a piece no step can enter
// but from its foot. A 3d maze leaves pieces of up to five cells between its
// passages; the dig is refused only for a larger one, and not where a step
// from the foot still enters it. A step from a passage closed behind it goes
// only where no passage lies beside it across the step: the landing of a
// tunnel dug before, closed at its flanks for good, is no way in. The dig's
// own last cell, (4, 1), is not closed: the walker carves on from it at any
// side, though the dig's (3, 1) lies beside it across a step down.
TEST(CutOffMends, ADigIsRefusedWhereItShutsOffMoreThanFiveCells) {
    const struct {
        const char* foot;
        long cells;
        const char* below;  // the row under the column, its foot at (2, 2 + cells)
        bool sealed;
        const char* top = "R R . R R R";  // the column's first row, under the dig
    } cases[] = {
        {"a wall", mostcleanpiececells, "R R R R R R", false},
        {"a wall", mostcleanpiececells + 1, "R R R R R R", true},
        {"a passage across it", mostcleanpiececells + 1, "R #-#-# R R", false},
        {"a dead end walled at its sides", mostcleanpiececells + 1, "R R #-# R R", false},
        {"the landing of a tunnel dug to the right under (1, 8)", mostcleanpiececells + 1, "R # #-# R R", true},
        {"a wall, the first row reaching under the dig's last cell", mostcleanpiececells + 1, "R R R R R R", false,
         "R R . . . R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells above " + c.foot);
        LatticeArt art{"R R R R R R", "", "# . . . . #", ""};
        art.insert(art.end(), {c.top, ""});
        for (long k = 1; k < c.cells; ++k) art.insert(art.end(), {"R R . R R R", ""});
        art.push_back(c.below);
        MendsLattice lattice(art);
        const std::vector<long> way{lattice.cell(1, 1), lattice.cell(2, 1), lattice.cell(3, 1), lattice.cell(4, 1)};
        EXPECT_EQ(lattice.mends.sealspiece(way, true), c.sealed);
    }
}

}  // namespace
}  // namespace tarnwick::test
