// A tunnel's mouth, its boxes and its landing's first cell stay closed at their
// flanks. A stroke that hangs from one of them and has no other way in would
// stay clean for good, so while the computer creates, such a dig is refused
// where the stroke is longer than a 3d maze leaves between its passages.
#include <vector>

#include "core/colours.h"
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

class SealingDigTest : public CellArtTest {
protected:
    // The computer creating a 3d maze on `art`, the walker on (0, 2) about to step right.
    void carveRightOn(const CellArt& art) {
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
    }
};

class SealingDig : public SealingDigTest, public ::testing::WithParamInterface<SealCase> {};

TEST_P(SealingDig, IsRefusedWhereItWouldShutOffAStroke) {
    const SealCase& c = GetParam();
    CellArt art = rowUnderTwoPassages;
    art.insert(art.end(), {c.foot, "                                 ", c.stroke});
    carveRightOn(art);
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

// Under the passage on (10, 3) and above the one on (10, 5) the stroke's cell
// (10, 4) is no way in: a step from either passage has a passage beyond it,
// and is an underpass's try. The stroke has no other way in.
TEST_F(SealingDigTest, AStepWithAPassageBeyondIsNoWayIntoTheStroke) {
    CellArt art = rowUnderTwoPassages;
    art.insert(art.end(), {"R R R . R R R R R R # R R R R R R", "                                 ",
                           "R R R . . . . . . . . . . . . . .", "                                 ",
                           "R R R R R R R R R R # R R R R R R"});
    carveRightOn(art);
    form.walk3dstep();
    EXPECT_EQ(walkerCell(), (Cell{0, 2}));
    EXPECT_EQ(read(), art) << "nothing is painted";
}

// The check judges the cells the dig paints: read before the dig, they are the
// cells of the row that turn from free to passage (the mouth, a box, the two
// free cells joined before the passage on (7, 2), and the landing), and the
// landing's last is where the walker carves on.
TEST_F(SealingDigTest, ReadsTheCellsTheDigPaints) {
    const CellArt art = {". . # . # . . # . . . . . . . . .", "    |   |     |                  ",
                         "# . # . # . . # . . . . . . . . .", "|   |   |     |                  ",
                         "# . # . # . . # . . . . . . . . .", "    |   |     |                  ",
                         ". . # . # . . # . . . . . . . . ."};
    carveRightOn(art);
    const std::vector<long> way = form.digwaycells();
    const long cols = form.walkerreach.cols;
    std::vector<Cell> planned;
    for (const long c : way) planned.push_back({c % cols - 1, c / cols - 1});
    auto passage = [&](Cell c) { return isPassageColourValue(form, form.canvas.point(box(c).x1, box(c).y1)); };
    std::vector<Cell> free;
    for (long col = 1; col < 17; ++col)
        if (!passage({col, 2})) free.push_back({col, 2});
    form.digunderpass();
    std::vector<Cell> painted;
    for (const Cell c : free)
        if (passage(c)) painted.push_back(c);
    ASSERT_EQ(planned.size(), painted.size());
    for (std::size_t k = 0; k < planned.size(); ++k) {
        EXPECT_EQ(planned[k].col, painted[k].col) << k;
        EXPECT_EQ(planned[k].row, painted[k].row) << k;
    }
    EXPECT_EQ(walkerCell().col, planned.back().col) << "the walker stands on the landing's last cell";
}

// The stroke's far end meets (16, 4), the landing of a tunnel dug down under
// (16, 3) before: closed at its flanks for good, it lets no step turn off
// into the stroke, which would be shut off for good, as the straight
// corridor between two blocks was when two tunnels closed its two ends.
TEST_F(SealingDigTest, TheLandingOfAnEarlierTunnelIsNoWayIntoTheStroke) {
    CellArt art = rowUnderTwoPassages;
    art.insert(art.end(), {"R R R . R R R R R R R R R R R R #", "                                 ",
                           "R R R . . . . . . . . . . . . . #", "                                |",
                           "R R R R R R R R R R R R R R R R #"});
    carveRightOn(art);
    form.walk3dstep();
    EXPECT_EQ(walkerCell(), (Cell{0, 2}));
    EXPECT_EQ(read(), art) << "nothing is painted";
}

}  // namespace
}  // namespace tarnwick::test
