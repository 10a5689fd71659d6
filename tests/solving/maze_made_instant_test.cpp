// What a make's hook is shown: the program the instant the computer's make
// ends, before placing paints the start and finish squares over their cells. A
// square is neither a passage nor the walker, so a completion check asked once
// it is painted finds a clean cell beside it open that the walker could not
// enter while it worked, and counts a make as ended early that was not.
#include <gtest/gtest.h>

#include "core/colours.h"
#include "shell/form57.h"
#include "solving/maze_property.h"
#include "support/headless_work_dir.h"

namespace tarnwick::test {
namespace {

struct SquaresAsMade {
    bool shown = false;
    long start = -1, finish = -1;  // the colours on the squares' cells
    bool startPassage = false, finishPassage = false;
};

TEST(MazeMadeInstant, ShowsTheSquaresCellsAsTheMakeLeftThem) {
    TempWorkDir workDir;
    writeOpenPicture();
    const MazeRecipe recipes[] = {
        {0, false, 4, 10, 1}, {2, false, 4, 10, 2}, {2, false, 1, 5, 3},
        {1, false, 4, 10, 4}, {1, true, 6, 5, 5},
    };
    for (MazeRecipe recipe : recipes) {
        SquaresAsMade seen;
        recipe.whenMade = [&seen](Form57& f) {
            seen.shown = true;
            seen.start = f.canvas.point(f.startx1, f.starty1);
            seen.finish = f.canvas.point(f.finishx1, f.finishy1);
            seen.startPassage = isPassageColourValue(f, seen.start);
            seen.finishPassage = isPassageColourValue(f, seen.finish);
        };
        const SolvedMaze maze = makeAndSolve(recipe, 2'000'000);
        ASSERT_TRUE(maze.made) << describe(recipe);
        EXPECT_TRUE(seen.shown) << describe(recipe);
        EXPECT_NE(seen.start, maze.state.startcolor) << describe(recipe);
        EXPECT_NE(seen.finish, maze.state.finishcolor) << describe(recipe);
        EXPECT_TRUE(seen.startPassage) << describe(recipe);
        EXPECT_TRUE(seen.finishPassage) << describe(recipe);
    }
}

}  // namespace
}  // namespace tarnwick::test
