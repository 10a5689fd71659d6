// A drawing without room for a maze is told what would give it room.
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

}  // namespace
}  // namespace tarnwick::test
