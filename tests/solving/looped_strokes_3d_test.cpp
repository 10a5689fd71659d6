// A 3d make ends only when the walker could carve no more of the drawing. In
// this handwriting the rows below the second join it only through the cell
// where an underpass surfaced, and no step turns off such a cell: the
// underpass, a dead end there, is taken back whole and the rows are carved.
#include <gtest/gtest.h>

#include "platform/picture_files.h"
#include "solving/maze_property.h"
#include "support/clean_regions.h"
#include "support/headless_work_dir.h"
#include "support/thin_stroke_pictures.h"

namespace tarnwick::test {
namespace {

TEST(LoopedStrokes3d, TheRowsBehindAnUnderpassLandingAreCarved) {
    TempWorkDir dir;
    constexpr int width = 1920, height = 1080, wall = 5;
    const CellPicture thin = thinStrokePicture(ThinStroke::Handwriting, width, height, 1, wall, 1);
    ASSERT_TRUE(savePictureFile(thin.picture, "thin.bmp"));
    MazeRecipe recipe;
    recipe.mazekind = 2;
    recipe.wall = wall;
    recipe.picture = "thin";
    recipe.width = width, recipe.height = height;
    recipe.computerSolves = true;
    recipe.passesPerCell = 150;
    const SolvedMaze maze = makeAndSolve(recipe, 1'000'000);
    ASSERT_TRUE(maze.made);
    const CleanPieces pieces = cleanPieces(reachedUncarved(thin, maze.state, maze.madePicture), maze.state);
    EXPECT_LE(pieces.largest, 12) << "at drawing cell (" << pieces.largestAt.first << "," << pieces.largestAt.second
                                  << ")";
}

}  // namespace
}  // namespace tarnwick::test
