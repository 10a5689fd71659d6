// A 3d make ends only when the walker could carve no more of the drawing. In
// these drawings a stroke joins the rest only through a cell no step enters or
// turns off: the break of a loop, between the ends of its two branches
// (strokes picture seed 1, handwriting at 1280x1024 picture seed 4: the loop is
// closed there and broken where it cuts nothing off), or of a row between two
// underpasses run along it, whose ends no step enters (the corridor into a
// block: closed the same way, through a passage an underpass crosses), or the
// cell an underpass would close (strokes picture seed 2: that dig is refused).
// The other drawings are made without a mend and are kept as they are. The
// strokes are carved, and the solve reads back sound.
#include <gtest/gtest.h>

#include <string>

#include "generation/clean_region_limit.h"
#include "platform/picture_files.h"
#include "solving/maze_property.h"
#include "support/clean_regions.h"
#include "support/headless_work_dir.h"
#include "support/thin_stroke_pictures.h"

namespace tarnwick::test {
namespace {

struct CutOffStroke {
    ThinStroke drawing;
    int width, height;
    std::uint64_t pictureSeed, mazeSeed;
};
constexpr CutOffStroke cutOffStrokes[] = {{ThinStroke::Handwriting, 1920, 1080, 1, 1},
                                          {ThinStroke::Strokes, 1920, 1080, 1, 1},
                                          {ThinStroke::CorridorIntoBlock, 1920, 1080, 2, 2},
                                          {ThinStroke::Handwriting, 1280, 1024, 1, 1},
                                          {ThinStroke::Handwriting, 1280, 1024, 2, 2},
                                          {ThinStroke::Strokes, 1920, 1080, 2, 1},
                                          {ThinStroke::Handwriting, 1280, 1024, 4, 1},
                                          {ThinStroke::Handwriting, 1280, 1024, 8, 1}};

TEST(CutOffStrokes3d, AreCarvedAndSolved) {
    constexpr int wall = 5;
    for (const CutOffStroke& h : cutOffStrokes) {
        SCOPED_TRACE(std::string(thinStrokeName(h.drawing)) + " " + std::to_string(h.width) + "x" +
                     std::to_string(h.height) + " picture seed " + std::to_string(h.pictureSeed) +
                     " maze seed " + std::to_string(h.mazeSeed));
        TempWorkDir dir;
        const CellPicture thin = thinStrokePicture(h.drawing, h.width, h.height, h.pictureSeed, wall, 1);
        ASSERT_TRUE(savePictureFile(thin.picture, "thin.bmp"));
        const SolvedMaze maze = makeAndSolve(drawingRecipe(2, wall, h.mazeSeed, h.width, h.height, 150), 1'000'000);
        ASSERT_TRUE(maze.made);
        const CleanPieces pieces = cleanPieces(reachedUncarved(thin, maze.state, maze.madePicture), maze.state);
        EXPECT_LE(pieces.largest, mostcleanpiececells)
            << "at drawing cell (" << pieces.largestAt.first << "," << pieces.largestAt.second << ")";
        ASSERT_TRUE(maze.solved);
        EXPECT_EQ(readTrail(maze).fault, "");
    }
}

}  // namespace
}  // namespace tarnwick::test
