// A 3d make ends only when the walker could carve no more of the drawing. In
// this handwriting the rows below one join it only through a cell no step
// turns off: where an underpass surfaced (1920x1080 seed 1: the underpass, a
// dead end there, is taken back whole), or a box an underpass run along the
// row painted (the others: the walker is let off the box). The rows are
// carved, and the solve's way to the finish, in the lowest row, runs through
// them and reads back sound.
#include <gtest/gtest.h>

#include <string>

#include "platform/picture_files.h"
#include "solving/maze_property.h"
#include "support/clean_regions.h"
#include "support/headless_work_dir.h"
#include "support/thin_stroke_pictures.h"

namespace tarnwick::test {
namespace {

struct Handwriting {
    int width, height;
    std::uint64_t seed;
};

TEST(LoopedStrokes3d, TheRowsBehindAnUnderpassAreCarvedAndSolved) {
    constexpr int wall = 5;
    for (const Handwriting h : {Handwriting{1920, 1080, 1}, Handwriting{1920, 1080, 2}, Handwriting{1024, 768, 6}}) {
        SCOPED_TRACE(std::to_string(h.width) + "x" + std::to_string(h.height) + " seed " + std::to_string(h.seed));
        TempWorkDir dir;
        const CellPicture thin = thinStrokePicture(ThinStroke::Handwriting, h.width, h.height, h.seed, wall, 1);
        ASSERT_TRUE(savePictureFile(thin.picture, "thin.bmp"));
        MazeRecipe recipe;
        recipe.mazekind = 2;
        recipe.wall = wall;
        recipe.seed = h.seed;
        recipe.picture = "thin";
        recipe.width = h.width, recipe.height = h.height;
        recipe.computerSolves = true;
        recipe.passesPerCell = 150;
        const SolvedMaze maze = makeAndSolve(recipe, 1'000'000);
        ASSERT_TRUE(maze.made);
        const CleanPieces pieces = cleanPieces(reachedUncarved(thin, maze.state, maze.madePicture), maze.state);
        EXPECT_LE(pieces.largest, 12) << "at drawing cell (" << pieces.largestAt.first << ","
                                      << pieces.largestAt.second << ")";
        ASSERT_TRUE(maze.solved);
        EXPECT_EQ(readTrail(maze).fault, "");
    }
}

}  // namespace
}  // namespace tarnwick::test
