// A 3d walker leaves one cell of every loop clean. Where that cell is the only
// way into a ring or a stroke, the dead end beside it is taken back, so that
// the loop is broken there instead and the rest can still be carved.
#include <initializer_list>
#include <string>
#include <utility>

#include "core/geometry.h"
#include "generation/clean_region_limit.h"
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

// A ring of 20 cells inside an outer ring, joined to it through (4, 1).
const Drawing rings{"...........",
                    ".RRR.RRRRR.",
                    ".R.......R.",
                    ".R.RRRRR.R.",
                    "SR.RRRRR.R.",
                    ".R.RRRRR.R.",
                    ".R.......R.",
                    ".RRRRRRRRR.",
                    "...........",
                    "RRRRRRRRRRR",
                    "RRRRRRRRRRF"};

class CutOffPieces : public MakingTest {
protected:
    // The outer ring carved all round from (3, 0) to (5, 0) on `d`, the entrance
    // (4, 0) between them left to break its loop: no step enters it, from either
    // side. The walker stands on `walker`.
    void carveOuterRing(const Drawing& d, LatticeCell walker) {
        carve3dRuns(d, {{{0, 0}, {3, 0}}, {{0, 0}, {0, 8}}, {{0, 8}, {10, 8}}, {{10, 0}, {10, 8}}, {{5, 0}, {10, 0}}},
                    walker);
    }
    // `d` painted, the passages from each run's first cell to its last carved
    // in 3d, and the walker on `walker`.
    void carve3dRuns(const Drawing& d, std::initializer_list<std::pair<LatticeCell, LatticeCell>> runs,
                     LatticeCell walker) {
        paintDrawing(d);
        form.mazekind = 2;
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;
        for (const auto& [from, to] : runs) carveRun(from, to);
        setCurrentCell(form, box(walker));
        form.restartcarvingwatch();
        form.walkerreach.stale = true;
    }
    // The scan's last position of the 200 by 160 surface: its next step ends the sweep.
    void endSweep() {
        form.scanx = 191;
        form.scany = 151;
        form.walkscan();
    }
    // A carving walker on `at` about to step right.
    void carveRightFrom(LatticeCell at) {
        setCurrentCell(form, box(at));
        setPreviousCell(form, box(at));
        form.direction = 2;
        form.stepx = wall, form.stepy = 0;
        setLeadingEdge(form);
        form.carvemode = 1;
        form.passagecolor = passageColourOf(1);
    }
    const LatticeCell entrance{4, 0};
};

// Behind the entrance, a stroke down column 4 of `cells` cells, the entrance
// among them: a piece of that many cells.
Drawing strokeBehindTheEntrance(long cells) {
    Drawing d{"...........", ".RRRRRRRRR.", ".RRRRRRRRR.", ".RRRRRRRRR.", "SRRRRRRRRR.", ".RRRRRRRRR.",
              ".RRRRRRRRR.", ".RRRRRRRRR.", "...........", "RRRRRRRRRRR", "RRRRRRRRRRF"};
    for (long row = 1; row < cells; ++row) d[static_cast<std::size_t>(row)][4] = '.';
    return d;
}

// Behind the entrance lies the gap (4, 1) and what it leads to. A sweep of the
// scan that finds nothing to wait on ends making only when that is a few cells.
TEST_F(CutOffPieces, TheBreakMovesOffTheOnlyWayIntoALargePiece) {
    const struct {
        const char* name;
        Drawing drawing;
        bool reopened;
    } cases[] = {
        {"a ring of 20 cells inside", rings, true},
        {"a nook of two cells, as a 3d maze leaves between its passages",
         {"...........",
          ".RRR.RRRRR.",
          ".RRR.RRRRR.",
          ".RRRRRRRRR.",
          "SRRRRRRRRR.",
          ".RRRRRRRRR.",
          ".RRRRRRRRR.",
          ".RRRRRRRRR.",
          "...........",
          "RRRRRRRRRRR",
          "RRRRRRRRRRF"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        carveOuterRing(c.drawing, {0, 4});
        const LatticeCell deadEnd{3, 0};
        ASSERT_FALSE(stillToCarve(entrance));
        endSweep();
        EXPECT_EQ(form.programmode, c.reopened ? 1 : 2) << "making goes on only for the large piece";
        EXPECT_EQ(carved(deadEnd), !c.reopened);
        EXPECT_EQ(stillToCarve(entrance), c.reopened) << "a step from (5, 0) enters it once (3, 0) is clean";
        EXPECT_TRUE(carved({5, 0}));
    }
}

// The piece a 3d maze may leave has at most mostcleanpiececells cells: one more
// and the dead end beside its entrance is taken back.
TEST_F(CutOffPieces, APieceOneCellLargerThanAMazeLeavesIsOpened) {
    for (const long cells : {mostcleanpiececells, mostcleanpiececells + 1}) {
        SCOPED_TRACE(std::to_string(cells) + " cells");
        carveOuterRing(strokeBehindTheEntrance(cells), {0, 4});
        endSweep();
        const bool opened = cells > mostcleanpiececells;
        EXPECT_EQ(form.programmode, opened ? 1 : 2);
        EXPECT_EQ(carved({3, 0}), !opened);
    }
}

// With the walker on (3, 0), the dead end taken back is (5, 0), beside the
// entrance. Its parent (6, 0) is a dead end then too, beside the piece that
// (5, 0) joined; taking that back as well, and so on, would undo the whole
// ring of passages the walker carved. One dead end a piece is taken back at a
// time.
TEST_F(CutOffPieces, OneDeadEndIsTakenBackAPiece) {
    carveOuterRing(rings, {3, 0});
    endSweep();
    EXPECT_EQ(form.programmode, 1);
    EXPECT_TRUE(carved({3, 0}));
    EXPECT_FALSE(carved({5, 0}));
    for (const LatticeCell kept : {LatticeCell{6, 0}, LatticeCell{9, 0}, LatticeCell{10, 0}, LatticeCell{10, 4}})
        EXPECT_TRUE(carved(kept)) << kept.col << "," << kept.row;
    EXPECT_TRUE(stillToCarve(entrance));
}

// The dead end taken back is the loop's break from then on. Were it carved
// again before the entrance, the loop would close there and the entrance
// would be the break again, with all behind it clean, for good: so the scan
// no longer waits on it (nor does the walker step into it).
TEST_F(CutOffPieces, TheCellTakenBackStaysClean) {
    carveOuterRing(rings, {0, 4});
    endSweep();
    const LatticeCell takenBack{3, 0};
    ASSERT_FALSE(carved(takenBack));
    EXPECT_FALSE(stillToCarve(takenBack)) << "a step from (2, 0) would close the loop at (3, 0)";
    EXPECT_TRUE(stillToCarve(entrance));
    carveRightFrom({2, 0});
    form.walk3dstep();
    EXPECT_FALSE(carved(takenBack)) << "the walker does not step into it either";
    EXPECT_EQ(form.cellx1, box({2, 0}).x1);
}

// Beside the entrance (4, 4) of the stroke to its right run two dead ends,
// (3, 4) from the left and (4, 3) from above, and a passage comes up to it
// from below. Taken back alone, none would open the entrance: it would lie
// between a passage and a dead end that faces it, which no step enters, and
// the next round would take back the next cell, eating into the maze. Instead
// the entrance is joined to (3, 4) and on into the stroke, and the two dead
// ends that would face it as underpasses' mouths are taken back.
TEST_F(CutOffPieces, AnEntranceFacedByDeadEndsIsJoinedThroughOne) {
    carve3dRuns({".....RRRRRR",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 "S..........",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 ".....RRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRF"},
                {{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{0, 0}, {0, 8}}, {{0, 8}, {4, 8}}, {{4, 5}, {4, 8}},
                 {{0, 4}, {3, 4}}},
                {0, 8});
    endSweep();
    EXPECT_EQ(form.programmode, 1) << "the walker carves on into the stroke";
    for (const LatticeCell kept : {LatticeCell{2, 4}, LatticeCell{3, 4}, LatticeCell{4, 2}, LatticeCell{4, 6}})
        EXPECT_TRUE(carved(kept)) << kept.col << "," << kept.row;
    EXPECT_TRUE(carved({4, 4}));
    EXPECT_TRUE(carved({5, 4}));
    EXPECT_TRUE(stillToCarve({6, 4}));
    for (const LatticeCell facing : {LatticeCell{4, 3}, LatticeCell{4, 5}}) {
        EXPECT_FALSE(carved(facing)) << facing.col << "," << facing.row;
        EXPECT_FALSE(stillToCarve(facing)) << "carved again, it would face the entrance as a mouth";
    }
}

// Both (3, 4) from the left and (4, 3) from above are dead ends facing the
// entrance (4, 4) of the stroke to its right; taking back either opens it.
// (3, 4) hangs from (2, 4), which would then be a dead end open up only,
// facing the passage (2, 5) across its closed end: an underpass's mouth that
// no dig made. (4, 3) goes instead.
TEST_F(CutOffPieces, ADeadEndIsNotTakenBackWhereItsParentWouldFaceAPassage) {
    carve3dRuns({"S....RRRRRR",
                 ".R.R.RRRRRR",
                 ".R.R.RRRRRR",
                 ".R.R.RRRRRR",
                 ".R........R",
                 "...RRRRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRF"},
                {{{0, 0}, {4, 0}}, {{0, 0}, {0, 5}}, {{0, 5}, {2, 5}}, {{2, 0}, {2, 4}}, {{2, 4}, {3, 4}},
                 {{4, 0}, {4, 3}}},
                {0, 5});
    endSweep();
    EXPECT_EQ(form.programmode, 1);
    EXPECT_TRUE(carved({3, 4}));
    EXPECT_FALSE(carved({4, 3}));
    EXPECT_TRUE(stillToCarve({4, 4}));
}

// The entrance (5, 4) of the stroke below it lies between two dead ends, (4, 4)
// and (6, 4), that turn up into one loop over row 2. Joined through, each end
// keeps the join as its one opening: (6, 4) would face the passage (7, 4)
// across its closed end, an underpass's mouth no dig made, were the break put
// next to it at (6, 3). The break goes one further, to (6, 2).
TEST_F(CutOffPieces, ALoopsBreakLeavesNoJoinedEndFacingAPassage) {
    carve3dRuns({"S..........",
                 ".RRRR.RRRR.",
                 ".RRR...RRR.",
                 ".RRR.R.RRR.",
                 "...........",
                 "...........",
                 "RRRRR.RRRRR",
                 "RRRRR.RRRRR",
                 "RRRRR.RRRRR",
                 "RRRRR.RRRRR",
                 "RRRRRRRRRRF"},
                {{{0, 0}, {10, 0}}, {{0, 0}, {0, 5}}, {{0, 4}, {3, 4}}, {{0, 5}, {4, 5}}, {{5, 0}, {5, 2}},
                 {{4, 2}, {6, 2}}, {{4, 2}, {4, 4}}, {{6, 2}, {6, 4}}, {{10, 0}, {10, 5}}, {{7, 4}, {10, 4}},
                 {{6, 5}, {10, 5}}},
                {0, 0});
    endSweep();
    ASSERT_TRUE(carved({5, 4})) << "joined through";
    EXPECT_TRUE(carved({6, 3}));
    EXPECT_FALSE(carved({6, 2}));
}

// A room whose door (5, 2) hangs from (5, 1), under the finish.
const Drawing roomBehindADoor{"S....F.....", "RR.......RR", "RRRRR.RRRRR", "RR.......RR",
                              "RR.......RR", "RR.......RR", "RRRRRRRRRRR", "RRRRRRRRRRR",
                              "RRRRRRRRRRR", "RRRRRRRRRRR", "RRRRRRRRRRR"};

// The door (5, 2) of the room below hangs from (5, 1), between two passages
// that turn up to the top row at its sides, and under the finish, from which
// no step is made: no dead end to take back, and the loop a join across would
// close runs through the finish and two forks, with no cell to break it at. (5, 1) is joined to one side only and on
// through the door, which leaves neither side facing it as an underpass's
// mouth, and the walker carves the room.
TEST_F(CutOffPieces, ARoomsDoorBetweenTwoPassagesIsJoinedToOne) {
    carve3dRuns(roomBehindADoor,
                {{{0, 0}, {10, 0}}, {{2, 1}, {4, 1}}, {{4, 0}, {4, 1}}, {{6, 1}, {8, 1}}, {{6, 0}, {6, 1}}}, {0, 0});
    const LatticeCell between{5, 1}, door{5, 2};
    ASSERT_FALSE(stillToCarve(between));
    endSweep();
    ASSERT_EQ(form.programmode, 1) << "making goes on into the room";
    EXPECT_TRUE(carved(between));
    EXPECT_TRUE(carved(door));
    EXPECT_TRUE(opening(between, door));
    EXPECT_EQ(opening(between, {4, 1}) + opening(between, {6, 1}) + opening(between, {5, 0}), 1)
        << "joined to both sides it would close a loop";
    EXPECT_TRUE(stillToCarve({5, 3}));
    form.gridstepx = form.gridstepy = wall;
    form.difficultylevel = 4;
    form.pathsize = 1;
    form.scanreset();
    ASSERT_TRUE(makeMaze());
    long clean = 0;
    for (long row = 3; row <= 5; ++row)
        for (long col = 2; col <= 8; ++col) clean += carved({col, row}) ? 0 : 1;
    EXPECT_LE(clean, mostcleanpiececells) << "the room is made";
}

// With nothing left that a walk gets to, the walker need not wait for the
// scan to sweep the whole window: the door is opened as soon as the guide
// finds no cell to carve.
TEST_F(CutOffPieces, ACutOffRoomIsOpenedOnceNothingIsLeftNearTheWalker) {
    carve3dRuns(roomBehindADoor,
                {{{0, 0}, {10, 0}}, {{2, 1}, {4, 1}}, {{4, 0}, {4, 1}}, {{6, 1}, {8, 1}}, {{6, 0}, {6, 1}}}, {0, 0});
    form.gridstepx = form.gridstepy = wall;
    form.scanreset();
    for (int pass = 0; pass < 64; ++pass) form.walkcarvingcheck();
    EXPECT_TRUE(carved({5, 1}));
    EXPECT_TRUE(stillToCarve({5, 3}));
}

// The door opened while the sweep is past the room: the cells behind it are
// ready now, and the sweep goes round again before making may end.
TEST_F(CutOffPieces, ADoorOpenedMidSweepSendsTheSweepRoundAgain) {
    carve3dRuns(roomBehindADoor,
                {{{0, 0}, {10, 0}}, {{2, 1}, {4, 1}}, {{4, 0}, {4, 1}}, {{6, 1}, {8, 1}}, {{6, 0}, {6, 1}}}, {0, 0});
    form.gridstepx = form.gridstepy = wall;
    form.scanx = 191;
    form.scany = 151;
    for (int pass = 0; pass < 64; ++pass) form.walkcarvingcheck();
    ASSERT_TRUE(carved({5, 1}));
    // Kept for the sweep's end, whatever the check there finds.
    EXPECT_TRUE(form.mendleftwaiting());
    EXPECT_FALSE(form.mendleftwaiting()) << "asked once a sweep";
    form.scanx = 191;
    form.scany = 151;
    form.walkscan();
    EXPECT_EQ(form.programmode, 1) << "making goes on";
    EXPECT_LT(form.scany, box({0, 1}).y1) << "the sweep starts over";
}

// The same door, with a passage across the room below it or a dead end that
// comes up to the door from the side: carved as a dead end into the room, the
// door would face the one, or be faced by the other, as an underpass's mouth,
// and a solve would cross under into the room or out of it.
TEST_F(CutOffPieces, TheCellBehindAnEntranceFacesNoPassage) {
    const struct {
        const char* name;
        const char* rows[4];  // rows 2 to 5
        std::pair<LatticeCell, LatticeCell> run, link;
        LatticeCell faced;
    } cases[] = {
        {"a passage across the room",
         {"RRRRR.RRRRR", "RR.......RR", "RR.......RR", "RR.......RR"},
         {{3, 3}, {7, 3}},
         {{3, 3}, {3, 3}},
         {5, 3}},
        {"a dead end beside the door",
         {"RRRRR....RR", "RRRRR.RRRRR", "RR.......RR", "RR.......RR"},
         {{6, 2}, {8, 2}},
         {{8, 1}, {8, 2}},
         {6, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d{"S....F.....", "RR.......RR"};
        for (const char* row : c.rows) d.emplace_back(row);
        while (d.size() < 11) d.emplace_back("RRRRRRRRRRR");
        carve3dRuns(d,
                    {{{0, 0}, {10, 0}}, {{2, 1}, {4, 1}}, {{4, 0}, {4, 1}}, {{6, 1}, {8, 1}}, {{6, 0}, {6, 1}}, c.run,
                     c.link},
                    {0, 0});
        endSweep();
        const LatticeCell door{5, 2};
        EXPECT_FALSE(carved(door) && carved(c.faced) && !opening(door, c.faced));
    }
}

// A tunnel dug right from (2, 4): the cell it left is a passage like any
// other, open to a join at any side; the cell after it, which the solve reads
// as the tunnel's mouth, is not (nor is the landing).
TEST_F(CutOffPieces, TheCellATunnelLeftIsJoinedLikeAnyPassage) {
    carve3dRuns(rings, {{{0, 4}, {3, 4}}, {{4, 2}, {4, 6}}, {{5, 4}, {8, 4}}}, {0, 4});
    form.walkercanreach(form.cellx1, form.celly1);
    const Form57::WalkerReach& r = form.walkerreach;
    auto at = [&](LatticeCell c) { return (box(c).y1 - r.originy) / r.step * r.cols + (box(c).x1 - r.originx) / r.step; };
    form.cutoffmends.dugunderpasses.push_back({box({2, 4}).x1, box({2, 4}).y1, 1, 0, 4, {0}, {1}});
    for (int side = 0; side < 4; ++side) {
        EXPECT_TRUE(form.cutoffmends.joinable(at({2, 4}), side)) << "side " << side;
        EXPECT_FALSE(form.cutoffmends.joinable(at({3, 4}), side)) << "side " << side;
        EXPECT_FALSE(form.cutoffmends.joinable(at({5, 4}), side)) << "side " << side;
    }
}

// The same tunnel, its landing (5, 4) joined to a dead end (6, 4) beside a
// clean stroke: taken back, the dead end would close the landing at its far
// end, and a solve through the tunnel would end in a closed box.
TEST_F(CutOffPieces, TheCellBeyondALandingIsNotTakenBack) {
    carve3dRuns(rings, {{{0, 4}, {3, 4}}, {{4, 2}, {4, 6}}, {{5, 4}, {6, 4}}}, {0, 4});
    form.walkercanreach(form.cellx1, form.celly1);
    const Form57::WalkerReach& r = form.walkerreach;
    const LatticeCell beyond{6, 4};
    const long i = (box(beyond).x1 - r.originx) / r.step, j = (box(beyond).y1 - r.originy) / r.step;
    form.cutoffmends.reopened.assign(static_cast<std::size_t>(r.cols * r.rows), false);
    int opening = 0;
    ASSERT_TRUE(form.cutoffmends.takesback(i, j, opening)) << "a dead end like any other, without the tunnel";
    form.cutoffmends.dugunderpasses.push_back({box({2, 4}).x1, box({2, 4}).y1, 1, 0, 4, {0}, {1}});
    EXPECT_FALSE(form.cutoffmends.takesback(i, j, opening));
}

// The entrance (4, 4) lies between (4, 3), open up and to the left, and the
// start square (4, 5): no dead end to take back, and a loop's break is not
// moved through a square, which stays as it is. The stroke stays clean.
TEST_F(CutOffPieces, ALoopsBreakIsNotMovedThroughASquare) {
    carve3dRuns({".....RRRRRR",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 ".RR..RRRRRR",
                 ".RRR.......",
                 ".RRRSRRRRRR",
                 ".RRR.RRRRRR",
                 ".RRR.RRRRRR",
                 ".....RRRRRR",
                 "RRRRRRRRRRR",
                 "RRRRRRRRRRF"},
                {{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{3, 3}, {4, 3}}, {{0, 0}, {0, 8}}, {{0, 8}, {4, 8}},
                 {{4, 5}, {4, 8}}},
                {0, 8});
    endSweep();
    EXPECT_EQ(form.programmode, 2);
    EXPECT_FALSE(carved({4, 4}));
}

}  // namespace
}  // namespace tarnwick::test
