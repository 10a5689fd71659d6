// The guide's way ends with the step that carves the cell it leads to. In a
// 3d-maze a clean cell may be open to a step from one of its carved
// neighbours and not from another: a way ending beside the wrong one leads the
// walker where it cannot carve, and the cell is given up.
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

class WalkerGuide3d : public MakingTest {
protected:
    long cellOf(LatticeCell c) { return form.walkerguidecell(box(c).x1, box(c).y1); }
    // The clean cell (3, 2) has two carved neighbours, and no other clean cell
    // is open to a step. The walker stands on the one on its left, (2, 2).
    void cellBetweenTwoPassages() {
        paintDrawing({"S...RRRR",
                      "RR..RRRR",
                      "RR...RRR",
                      "RRR.RRRR",
                      "RRRRRRRF"});
        form.mazekind = 2;
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;
        carveRun({0, 0}, {3, 0});  // the top corridor
        carveRun({2, 0}, {2, 2});  // down to the walker's cell (2, 2)
        carveRun({3, 0}, {3, 1});  // the cell above (3, 2), open only upwards
        form.cellx1 = box(walker).x1, form.celly1 = box(walker).y1;
        form.cellx2 = box(walker).x2, form.celly2 = box(walker).y2;
        form.walkerreach.stale = true;
    }
    const LatticeCell walker{2, 2}, above{3, 1}, target{3, 2};
};

// From the walker's side the step is refused: the passage above (3, 2) opens
// only upwards, and the step would run alongside it. From above, the step is
// made, so the way leads round there.
TEST_F(WalkerGuide3d, LeadsToASideFromWhichAStepEntersTheCell) {
    cellBetweenTwoPassages();
    ASSERT_TRUE(stillToCarve(target)) << "open to the step from above";
    form.scanreset();
    ASSERT_TRUE(form.walkerguidepath());
    const auto& way = form.walkerguide.path;
    ASSERT_GE(way.size(), 2U);
    EXPECT_EQ(way.back(), cellOf(target));
    EXPECT_EQ(way[way.size() - 2], cellOf(above)) << "the way ends beside the cell, on a side a step enters from";
}

// A walker still carving on (2, 2), where it carved last, moves onto none of
// the passages the way runs over, and passages on two sides are no trap that
// would make it travel: guided, it travels.
TEST_F(WalkerGuide3d, AGuidedWalkerStillCarvingTravels) {
    cellBetweenTwoPassages();
    form.carvemode = 1;
    form.prevdirection = 2;
    ASSERT_TRUE(form.walkerguidepath());
    EXPECT_EQ(form.guideddirection(), 3) << "up, the way's first step";
    EXPECT_EQ(form.carvemode, -1);
}

}  // namespace
}  // namespace tarnwick::test
