// A tunnel's mouth, its boxes and its landing's first cell stay closed at their
// flanks. A stroke that hangs from one of them and has no other way in would
// stay clean for good, so while the computer creates, such a dig is refused
// where the stroke is longer than a 3d maze leaves between its passages.
#include "underpasses/cell_art.h"

namespace tarnwick::test {
namespace {

// The walker on (0, 2), come from (0, 1), carving right: a tunnel would dive
// at (1, 2), run under the passages on (2, 2) and (4, 2) with a box on (3, 2),
// and land on (5, 2) and (6, 2). The box's clean neighbour (3, 1) borders
// passages. Each case draws rows 3 and 4 below: a stroke walled in red but
// for its foot.
const CellArt rowUnderTwoPassages = {"R R # R # R R R R R R R R R R R R",
                                     "    |   |                        ",
                                     "# R # . # R R R R R R R R R R R R",
                                     "|   |   |                        ",
                                     "# . # . # . . . . R R R R R R R R",
                                     "                                 "};

struct SealCase {
    const char* name;
    const char *foot, *stroke;  // rows 3 and 4
    bool dug;
};

void PrintTo(const SealCase& c, std::ostream* os) { *os << c.name; }

class SealingDig : public CellArtTest, public ::testing::WithParamInterface<SealCase> {};

TEST_P(SealingDig, IsRefusedWhereItWouldShutOffAStroke) {
    const SealCase& c = GetParam();
    CellArt art = rowUnderTwoPassages;
    art.insert(art.end(), {c.foot, "                                 ", c.stroke});
    paint(art);
    form.mazekind = 2;
    form.gridstepx = form.gridstepy = wall;
    form.difficultylevel = 4;
    form.shortunderpasses = 1;
    form.pathsize = 1;
    form.creationmode = 1;
    form.picturedrawing = 1;
    placeWalker({0, 2}, 2);
    const CellRect home = box({0, 2});
    form.homex1 = home.x1, form.homey1 = home.y1, form.homex2 = home.x2, form.homey2 = home.y2;
    form.carvemode = 1;
    form.passagecolor = blackPassage;
    form.arrivalcolor = 0x000000;
    form.walkercanreach(form.cellx1, form.celly1);
    ASSERT_TRUE(form.walkerreach.filtering);
    form.walk3dstep();
    if (c.dug) {
        EXPECT_EQ(walkerCell(), (Cell{6, 2}));
    } else {
        EXPECT_EQ(walkerCell(), (Cell{0, 2}));
        EXPECT_EQ(read(), art) << "nothing is painted";
        EXPECT_EQ(form.carvemode, -1) << "with normal paths a refused underpass makes the walker travel";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SealingDig,
    ::testing::Values(SealCase{"StrokeOfFifteenCellsBelowTheBox", "R R R . R R R R R R R R R R R R R",
                               "R R R . . . . . . . . . . . . . .", false},
                      SealCase{"StrokeOfSeventeenCellsBelowTheMouth", "R . R R R R R R R R R R R R R R R",
                               "R . . . . . . . . . . . . . . . .", false},
                      SealCase{"StrokeOfThirteenCellsBelowTheLanding", "R R R R R . R R R R R R R R R R R",
                               "R R R R R . . . . . . . . . . . .", false},
                      // A few cells, as a 3d maze leaves between its passages anyway.
                      SealCase{"NookOfTwoCellsBelowTheBox", "R R R . R R R R R R R R R R R R R",
                               "R R R . R R R R R R R R R R R R R", true},
                      // The stroke's far end meets a passage: it can be entered there.
                      SealCase{"StrokeWithAnotherWayIn", "R R R . R R R R R R R R R R R R R",
                               "R R R . . . . . . . . . . . . . #", true}));

}  // namespace
}  // namespace tarnwick::test
