// A drawing without room for a maze is told what would give it room.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/maze_room.h"
#include "generation/making_fixture.h"
#include "support/headless_program.h"

namespace tarnwick::test {
namespace {

class NoRoomMessage : public MakingTest {};

// The drawing lies on the window's gray. A picture (an example or an imported
// one) offers "Change wall size"; a drawing of the user's own does not, and is
// told the way round by its saved picture.
TEST_F(NoRoomMessage, SaysWhatHelps) {
    const struct {
        const char* name;
        Drawing drawing;
        bool anyAreaColour;
        long wall, kind;  // kind 1 steps two cells
        bool picture;
        const char* message;
    } cases[] = {
        {"nothing drawn", {"GGG", "GGG"}, true, 10, 0, false, blankDrawingMessage},
        {"a red block drawn with the first pens", {"GGG", "GRR", "GRR"}, true, 10, 0, false, borderStrokesMessage},
        {"a red block in a picture", {"GGG", "GRR", "GRR"}, true, 10, 0, true, borderStrokesMessage},
        {"no colour ticked as an area", {"S..", "..."}, false, 10, 0, false, noAreaColourMessage},
        {"one cell of a picture", {"S", "G"}, true, 10, 0, true, noRoomMessage},
        {"one cell of the user's own drawing", {"S", "G"}, true, 10, 0, false, noRoomInOwnDrawingMessage},
        {"one cell at the smallest wall size", {"S", "G"}, true, 5, 0, false, noRoomAtSmallestWallSizeMessage},
        {"two cells of a picture, one step short of a 3d-pipe step", {"S.", "GG"}, true, 10, 1, true, noRoomMessage},
        {"the same in the user's own drawing", {"S.", "GG"}, true, 10, 1, false, noRoomInOwnDrawingMessage},
        {"the same at the smallest wall size", {"S.", "GG"}, true, 5, 1, true, noRoomAtSmallestWallSizeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standardColours();
        form.canvas.setBackColour(form.palette[9]);
        paintDrawing(c.drawing, c.wall);
        form.savedpicturedrawing = c.picture ? 1 : 0;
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

// White, a border colour, is also the colour passages are painted in: a
// picture's white ground is no stroke, and ticking it would not help.
TEST_F(NoRoomMessage, APassageColourIsNoStroke) {
    form.passagecolors.set(16, form.palette[16]);
    form.canvas.setBackColour(form.palette[9]);
    paintDrawing({"GGG", "GGG"});
    form.canvas.fillBox(15, 15, 30, 30, form.palette[16]);
    ASSERT_TRUE(isBorderColour(form, form.palette[16]));
    EXPECT_FALSE(form.homewithroom());
    EXPECT_EQ(platform.lastMessage(), blankDrawingMessage);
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
                form.savedpicturedrawing = 1;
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

// The advice as a new user meets it in the program, and followed from there.
class NoRoomAdvice : public HeadlessProgramTest {
protected:
    // A new regular drawing, `drawing` keys, then "New maze " made by the computer.
    static std::string newMaze(const std::string& drawing) {
        return "passes 3\nbutton \"Click to Begin\"\npasses 20\n"
               "menu \"Options\" \"New Tarnwick Drawing\" \"regular 2-d mazes\"\npasses 5\n" +
               drawing +
               "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 3\n"
               "menu \"Maze Options\" \"New maze \"\npasses 50\nexpect-mode 0\nexpect-messages 1\n";
    }
    static constexpr const char* madeAgain =
        "menu \"Maze Options\" \"New maze \"\nuntil-mode 2 300000\nexpect-messages 1\n";
};

// The first pen is the window's yellow; Z twice takes red, and the cursor grown
// by D and S draws a red block. Either way the box names leads to a maze.
TEST_F(NoRoomAdvice, ARedBlockDrawnWithTheFirstPens) {
    const std::string redBlock = "key Z\npasses 2\nkey Z\npasses 2\nkey D\npasses 2\nkey D\npasses 2\n"
                                 "key S\npasses 2\nkey S\npasses 2\nkey Right\npasses 2\n";
    const struct {
        const char* what;
        std::string then;
    } ways[] = {
        {"a pen of an area colour", "key Period\npasses 2\nkey Down\npasses 2\nkey Down\npasses 2\n"},
        {"red ticked as an area", "menu \"Options\" \"Edit Colors\"\npasses 3\ncheck 13\npasses 3\n"
                                  "button \"Done\"\npasses 3\n"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        HeadlessProgram run;
        EXPECT_EQ(run.runScript(newMaze(redBlock) + way.then + madeAgain), "");
        EXPECT_EQ(run.platform.lastMessage(), borderStrokesMessage);
    }
}

// One cell of an area colour has no room at wall size 10, and "Change wall
// size" is not offered for it; saved, imported and at wall size 5 it has.
TEST_F(NoRoomAdvice, TheUsersOwnDrawingKeepsItsDrawingToAnotherWallSize) {
    const std::string changeWallSize = "menu \"Options\" \"Change wall size\"\npasses 3\n";
    const std::string refused = program.runScript(newMaze("key Period\npasses 2\n") + changeWallSize);
    EXPECT_NE(refused.find("menu changewallsize: the item or one above it is disabled or hidden"), std::string::npos)
        << refused;
    EXPECT_EQ(program.platform.lastMessage(), noRoomInOwnDrawingMessage);

    HeadlessProgram run;
    EXPECT_EQ(run.runScript(newMaze("key Period\npasses 2\n") +
                            "menu \"Options\" \"Save Tarnwick Drawing\"\npasses 3\ntype mine\nkey Enter\npasses 3\n"
                            "menu \"Options\" \"Import Bitmap\"\npasses 3\ntype mine\nkey Enter\npasses 3\n" +
                            changeWallSize + "type 5\nkey Enter\npasses 3\n" + madeAgain),
              "");
    EXPECT_EQ(run.form.wallsizex, 5);
}

// An example's picture offers "Change wall size": the space station as a
// 3d-pipe maze at 45 is told to choose another one there.
TEST_F(NoRoomAdvice, AnExampleIsToldToChangeItsWallSize) {
    std::filesystem::copy_file(TARNWICK_DATA_DIR "/space-station.maze", "space-station.maze");
    EXPECT_EQ(program.runScript("passes 3\nbutton \"Click to Begin\"\npasses 5\n"
                                "menu \"Maze Picture\" \"space-station.maze\"\npasses 5\n"
                                "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 3\n"
                                "menu \"Maze Options\" \"New maze \"\npasses 20\n"
                                "menu \"Options\" \"Change wall size\"\ntype 45\nkey Enter\npasses 3\n"
                                "menu \"Maze Options\" \"New maze \"\npasses 50\nexpect-mode 0\n"),
              "");
    EXPECT_EQ(program.platform.lastMessage(), noRoomMessage);
}

}  // namespace
}  // namespace tarnwick::test
