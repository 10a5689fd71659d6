// The walker's readings of the picture next to the drawing's ground ('o', a
// hole in the shape): it is a wall, never a passage to begin on, land on or
// keep carving towards.
#include "core/colours.h"
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

class WalkerOnGround : public MakingTest {};

// A maze begins on a passage it was merged with; the ground shows a passage
// colour but is none, so a home on it moves to a cell with room, whether or
// not a cell beside it has room.
TEST_F(WalkerOnGround, AMazeDoesNotBeginOnTheGround) {
    for (const Drawing& d : {Drawing{"o...", "...."}, Drawing{"oo..", "oo.."}}) {
        paintDrawing(d);
        const CellRect hole = box({0, 0});
        form.homex1 = hole.x1, form.homey1 = hole.y1, form.homex2 = hole.x2, form.homey2 = hole.y2;
        ASSERT_TRUE(form.homewithroom());
        EXPECT_EQ(pixel(form.homex1, form.homey1), form.palette[1]) << d[0] << ": the maze begins in the hole";
    }
}

// A travelling 2-d walker hops over a border cell onto a passage, never onto the ground.
TEST_F(WalkerOnGround, NoHopLandsOnTheGround) {
    paintDrawing({"SRo"});
    carveRun({0, 0}, {0, 0});
    form.carvemode = -1;
    form.stepx = wall, form.stepy = 0;
    form.walkhop();
    EXPECT_EQ(form.cellx1, box({0, 0}).x1);
}

// A 3d walker counts a side with the ground as blocked, as it does a border.
TEST_F(WalkerOnGround, ASideWithTheGroundIsBlocked) {
    struct Case {
        Drawing drawing;
        int blocked;
    };
    for (const Case& c : {Case{{"...", ".S.", "..."}, 0}, Case{{".o.", ".S.", "..."}, 1},
                          Case{{".R.", ".S.", "..."}, 1}, Case{{".o.", "oSo", "..."}, 3}}) {
        paintDrawing(c.drawing);
        form.mazekind = 2;
        int blocked = 0;
        for (int side = 0; side < 4; ++side) blocked += form.sideblocked3d(wall, side) ? 1 : 0;
        EXPECT_EQ(blocked, c.blocked) << c.drawing[0] << "/" << c.drawing[1];
        EXPECT_EQ(form.onewayleft3d(wall), c.blocked == 3) << c.drawing[0] << "/" << c.drawing[1];
    }
}

}  // namespace
}  // namespace tarnwick::test
