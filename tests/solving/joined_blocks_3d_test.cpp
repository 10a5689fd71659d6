// Blocks joined by corridors one cell wide, made in 3d and 3d-pipe and solved.
// In the scattered blocks of seed 15 the mouth of a corridor was left between two
// passages of its block; the dead ends beside it were taken back one round
// after another, each cell held clean, until a piece of 44 cells stayed clean
// and the make cost almost 600 passes a carved cell. A dead end is taken back
// now only where that opens the piece to a step.
#include <gtest/gtest.h>

#include <string>

#include "generation/clean_region_limit.h"
#include "platform/picture_files.h"
#include "solving/maze_property.h"
#include "support/clean_regions.h"
#include "support/headless_work_dir.h"
#include "support/joined_blocks.h"

namespace tarnwick::test {
namespace {

struct BlocksCase {
    JoinedBlocks drawing;
    long mazekind;  // 2 3d, 1 3d-pipe
    int width, height, wall;
    std::uint64_t seed;
};
constexpr BlocksCase blocksCases[] = {{JoinedBlocks::Scattered, 2, 1280, 1024, 5, 15},
                                      {JoinedBlocks::Scattered, 2, 1280, 1024, 5, 18},
                                      {JoinedBlocks::Tree, 2, 1280, 1024, 5, 2},
                                      {JoinedBlocks::Ring, 2, 800, 600, 10, 1},
                                      {JoinedBlocks::Grid, 2, 800, 600, 5, 2},
                                      {JoinedBlocks::Scattered, 1, 1280, 1024, 5, 15},
                                      {JoinedBlocks::Tree, 1, 1280, 1024, 5, 2},
                                      {JoinedBlocks::Ring, 1, 800, 600, 5, 1},
                                      {JoinedBlocks::Grid, 1, 800, 600, 10, 2}};

// The most passes to placing for each carved cell, the passes before the make aside.
constexpr double mostPassesPerCarvedCell = 150;

TEST(JoinedBlocks3d, AreCarvedAndSolved) {
    for (const BlocksCase& c : blocksCases) {
        SCOPED_TRACE(std::string(joinedBlocksName(c.drawing)) + (c.mazekind == 1 ? " 3d-pipe " : " 3d ") +
                     std::to_string(c.width) + "x" + std::to_string(c.height) + " wall " + std::to_string(c.wall) +
                     " seed " + std::to_string(c.seed));
        TempWorkDir dir;
        const CellPicture blocks =
            joinedBlocksPicture(c.drawing, c.width, c.height, c.seed, c.wall, c.mazekind == 1 ? 2 : 1);
        ASSERT_TRUE(savePictureFile(blocks.picture, "thin.bmp"));
        const SolvedMaze maze =
            makeAndSolve(drawingRecipe(c.mazekind, c.wall, c.seed, c.width, c.height, 1000), 1'000'000);
        ASSERT_TRUE(maze.made);
        const CleanPieces pieces = cleanPieces(reachedUncarved(blocks, maze.state, maze.madePicture), maze.state);
        EXPECT_LE(pieces.largest, mostcleanpiececells)
            << "at drawing cell (" << pieces.largestAt.first << "," << pieces.largestAt.second << ")";
        const long carved = carvedGridCells(maze.state, maze.madePicture);
        EXPECT_LE(static_cast<double>(maze.makingPasses) / static_cast<double>(carved), mostPassesPerCarvedCell)
            << maze.makingPasses << " passes, " << carved << " cells carved";
        ASSERT_TRUE(maze.solved);
        EXPECT_EQ(readTrail(maze).fault, "");
    }
}

}  // namespace
}  // namespace tarnwick::test
