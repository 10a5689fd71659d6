// A drawing without room for a maze is told what would give it room.
#include <algorithm>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/maze_room.h"
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

class NoRoomMessage : public MakingTest {};

TEST_F(NoRoomMessage, SaysWhatHelps) {
    const struct {
        const char* name;
        Drawing drawing;
        bool anyAreaColour;
        long wall, kind;  // kind 1 steps two cells
        const char* message;
    } cases[] = {
        {"nothing drawn in an area colour", {"GGG", "GRG"}, true, 10, 0, blankDrawingMessage},
        {"no colour ticked as an area", {"S..", "..."}, false, 10, 0, noAreaColourMessage},
        {"one cell, with no neighbour to carve into", {"S", "G"}, true, 10, 0, noRoomMessage},
        {"one cell at the smallest wall size", {"S", "G"}, true, 5, 0, noRoomAtSmallestWallSizeMessage},
        {"two cells, one step short of a 3d-pipe step", {"S.", "GG"}, true, 10, 1, noRoomMessage},
        {"the same at the smallest wall size", {"S.", "GG"}, true, 5, 1, noRoomAtSmallestWallSizeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standardColours();
        paintDrawing(c.drawing, c.wall);
        form.mazekind = c.kind;
        form.gridstepx = form.gridstepy = c.kind == 1 ? 2 * c.wall : c.wall;
        if (!c.anyAreaColour)
            for (int k = 1; k <= 16; ++k) setColourClass(form, k, false);
        const std::size_t told = platform.messages().size();
        EXPECT_FALSE(form.homewithroom());
        EXPECT_EQ(form.programmode, 0);
        ASSERT_EQ(platform.messages().size(), told + 1);
        EXPECT_EQ(platform.lastMessage(), c.message);
    }
}

// A black rectangle on gray: two cells fit side by side where a lattice point
// lies in it far enough from its far edge. Each wall size lays its lattice from
// a point of its own (multiples of the wall size; for 3d-pipe steps of two cells
// only odd multiples start a cell), so room comes and goes with the wall size,
// and a larger one may fit where a smaller one does not. Another wall size is
// named exactly where one gives room; where none does, a larger shape is.
TEST_F(NoRoomMessage, NamesAnotherWallSizeOnlyWhereOneGivesRoom) {
    const struct {
        long corner, width, height;  // the rectangle from (corner, corner)
        bool twoCellSteps;           // 3d-pipe; regular and 3d step one cell
        std::vector<long> wallsWithRoom;  // of 5 to 50
    } shapes[] = {
        {41, 7, 7, false, {}},
        {41, 12, 12, false, {}},  // at 5 the lattice points 45 and 50 leave the pair one pixel short
        {41, 16, 16, false, {5, 6, 7}},
        {41, 30, 30, false, {5, 6, 7, 8, 9, 10, 11, 14}},
        {41, 7, 7, true, {}},
        {41, 12, 12, true, {}},
        {41, 16, 16, true, {}},
        {41, 30, 30, true, {5, 6, 7}},
        {42, 18, 6, true, {6}},  // at 5 no row of cells (45 to 49) lies in it
    };
    for (const auto& shape : shapes)
        for (const long kind : shape.twoCellSteps ? std::vector<long>{1} : std::vector<long>{0, 2})
            for (const long w : {5L, 6L, 8L, 10L, 12L, 14L, 20L}) {
                SCOPED_TRACE(std::to_string(shape.width) + " by " + std::to_string(shape.height) + ", kind " +
                             std::to_string(kind) + ", wall " + std::to_string(w));
                paintDrawing({"G"}, w);
                const long x = shape.corner;
                form.canvas.fillBox(x, x, x + shape.width - 1, x + shape.height - 1, form.palette[1]);
                form.mazekind = kind;
                form.gridstepx = form.gridstepy = kind == 1 ? 2 * w : w;
                form.homex1 = form.homey1 = w + 1;  // the first lattice cell, gray
                form.homex2 = form.homey2 = 2 * w - 2;
                const bool room = std::ranges::find(shape.wallsWithRoom, w) != shape.wallsWithRoom.end();
                const std::size_t told = platform.messages().size();
                EXPECT_EQ(form.homewithroom(), room);
                if (room) {
                    EXPECT_EQ(platform.messages().size(), told);
                    continue;
                }
                ASSERT_EQ(platform.messages().size(), told + 1);
                EXPECT_EQ(platform.lastMessage(),
                          shape.wallsWithRoom.empty() ? noRoomAtSmallestWallSizeMessage : noRoomMessage);
            }
}

}  // namespace
}  // namespace tarnwick::test
