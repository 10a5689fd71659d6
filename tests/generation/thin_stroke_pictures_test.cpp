// Drawings made with the thinnest pen: corridors and walls one cell wide, many
// dead ends, a spiral, strokes that cross. The walker must find every clean
// cell such a drawing leaves it, and find each at a cost that follows its way
// there, not the size of the window.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/colours.h"
#include "generation/clean_region_limit.h"
#include "platform/picture_files.h"
#include "support/clean_regions.h"
#include "support/headless_program.h"
#include "support/joined_blocks.h"
#include "support/placed_pictures.h"
#include "support/thin_stroke_pictures.h"

namespace tarnwick::test {
namespace {

constexpr int width = 300, height = 200, wall = 5;
// The passes before the make (the title, the import, the settings) count here too.
constexpr double mostPassesPerCarvedCell = 150;

std::string makeMazeOn(const std::string& kind, std::uint64_t passes) {
    return "passes 3\nbutton \"Click to Begin\"\npasses 5\n"
           "menu \"Options\" \"New Tarnwick Drawing\" \"" + kind + "\"\npasses 5\n"
           "menu \"Options\" \"Import Bitmap\"\ntype thin\nkey Enter\npasses 3\n"
           "menu \"Options\" \"Change wall size\"\ntype " + std::to_string(wall) + "\nkey Enter\npasses 3\n"
           "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 3\n"
           "menu \"Maze Options\" \"New maze \"\nuntil-mode 2 " + std::to_string(passes) + "\n";
}

// A 3d walker may jump over a clean cell or leave one as a wall between two
// passages, so only a regular maze carves every cell a walk reaches; in every
// kind nothing is given up. A 3d maze leaves no more than a few cells to a
// piece, counted on its own grid: a 3d-pipe maze's cells between its own are
// its walls, and those join into pieces of any size.
struct Kind {
    const char* kind;
    int stride;
    bool carvesEveryCell;
};
constexpr Kind kinds[] = {{"regular 2-d mazes", 1, true}, {"3d-mazes", 1, false}, {"3d-pipe-mazes", 2, false}};

// Makes the maze of `thin` in a window of its picture's size and checks it.
void checkMaking(const Kind& k, const CellPicture& thin, std::uint64_t seed) {
    TempWorkDir dir;
    ASSERT_TRUE(savePictureFile(thin.picture, "thin.bmp"));
    // Enough for the make at the most a carved cell may cost, on every cell of the window.
    const std::uint64_t cells = static_cast<std::uint64_t>(thin.picture.width / wall) * (thin.picture.height / wall);
    const std::uint64_t passes = std::max<std::uint64_t>(2'000'000, static_cast<std::uint64_t>(mostPassesPerCarvedCell) * cells);
    HeadlessProgram program{thin.picture.width, thin.picture.height, passes + 100'000};
    program.form.random.seed(seed);
    program.platform.setClock(HeadlessPlatform::defaultClockStart + static_cast<double>(seed));
    ASSERT_EQ(program.runScript(makeMazeOn(k.kind, passes)), "");
    const Form57& f = program.form;
    const Picture shown = f.windowpicture();
    const std::vector<DrawingCell> clean = reachedUncarved(thin, f, shown);
    if (k.carvesEveryCell) {
        for (const DrawingCell& c : clean) ADD_FAILURE() << "clean cell (" << c.first << "," << c.second << ")";
    }
    const CleanPieces pieces = cleanPieces(clean, f);
    EXPECT_LE(pieces.largest, mostcleanpiececells)
        << "at drawing cell (" << pieces.largestAt.first << "," << pieces.largestAt.second << ")";
    EXPECT_FALSE(f.carvinggivenup);
    for (const Form57::GivenUp g : f.walkerguide.givenup) ASSERT_EQ(g, Form57::GivenUp::No);
    const long carved = carvedGridCells(f, shown);
    ASSERT_GE(carved, 100);
    EXPECT_LE(static_cast<double>(program.platform.passes()) / static_cast<double>(carved), mostPassesPerCarvedCell)
        << program.platform.passes() << " passes, " << carved << " cells carved";
}

TEST(ThinStrokeMaking, CarvesEveryCellAWalkReachesAtACostThatFollowsTheCells) {
    for (const Kind& k : kinds)
        for (const ThinStroke drawing : thinStrokes)
            for (const std::uint64_t seed : {1, 2}) {
                SCOPED_TRACE(std::string(thinStrokeName(drawing)) + " " + k.kind + " seed " + std::to_string(seed));
                checkMaking(k, thinStrokePicture(drawing, width, height, seed, wall, k.stride), seed);
            }
}

// Rings joined through one cell: the way into the inner ring was a loop's
// break beside a dead end that was the last carve's cell.
TEST(ThinStrokeMaking, A3dMakeCarvesTheRingBehindALoopsBreak) {
    checkMaking(kinds[1], thinStrokePicture(ThinStroke::Rings, 1280, 1024, 2, wall, 1), 2);
}

// Rows of handwriting joined by one-cell strokes: an underpass run along a row
// closed the cell a stroke hangs from, and the rows past it stayed clean.
TEST(ThinStrokeMaking, A3dMakeCarvesTheRowsPastAnUnderpassAlongARow) {
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        checkMaking(kinds[1], thinStrokePicture(ThinStroke::Handwriting, 1280, 1024, seed, wall, 1), seed);
    }
}

// Blocks joined by corridors one cell wide: where a corridor leaves a block,
// the walker leaves its mouth between two passages, and a few cells of the
// corridor behind it stayed clean.
TEST(ThinStrokeMaking, A3dMakeCarvesTheCorridorBehindABlocksMouth) {
    for (const std::uint64_t seed : {5, 7}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        checkMaking(kinds[1], joinedBlocksPicture(JoinedBlocks::Scattered, 1280, 1024, seed, wall, 1), seed);
    }
}

TEST(ThinStrokeMaking, JoinedBlocksAreMadeInEveryKind) {
    for (const Kind& k : kinds)
        for (const JoinedBlocks drawing : joinedBlockFamilies)
            for (const std::uint64_t seed : {1, 2}) {
                SCOPED_TRACE(std::string(joinedBlocksName(drawing)) + " " + k.kind + " seed " + std::to_string(seed));
                checkMaking(k, joinedBlocksPicture(drawing, 800, 600, seed, wall, k.stride), seed);
            }
}

// A small drawing in a large window, in each corner and in the middle: the
// completion scan's rounds over the window's empty rest, and the walker's
// stretches without carving, must not cost more than the drawing does wherever
// it sits.
TEST(ThinStrokeMaking, ASmallDrawingInALargeWindowCostsWhatTheDrawingDoesWhereverItSits) {
    for (const Kind& k : kinds)
        for (const Placement where : placements) {
            SCOPED_TRACE(std::string(k.kind) + " " + placementName(where));
            checkMaking(k, smallPicture(SmallDrawing::Maze, where, 1920, 1080, 1, wall, k.stride), 1);
        }
}

// The shape of the seeded drawings, read back from their cells: a drawing that
// lost its loops, its joins or its place would measure nothing.
struct Shape {
    std::size_t cellCount = 0;
    long pieces = 0;          // 4-connected
    long links = 0;           // pairs of neighbouring cells
    long neighbours[5] = {};  // cells by their count of open neighbours
    long left = 1L << 30, top = 1L << 30, right = -1, bottom = -1;
    long loops() const { return links - static_cast<long>(cellCount) + pieces; }  // independent cycles
};

Shape shapeOf(const std::set<DrawingCell>& cells) {
    Shape s;
    s.cellCount = cells.size();
    for (const DrawingCell& c : cells) {
        int n = 0;
        for (const DrawingCell& d : {DrawingCell{c.first + 1, c.second}, DrawingCell{c.first - 1, c.second},
                                     DrawingCell{c.first, c.second + 1}, DrawingCell{c.first, c.second - 1}})
            n += cells.count(d) != 0 ? 1 : 0;
        ++s.neighbours[n];
        s.links += n;
        s.left = std::min(s.left, c.first), s.right = std::max(s.right, c.first);
        s.top = std::min(s.top, c.second), s.bottom = std::max(s.bottom, c.second);
    }
    s.links /= 2;
    std::set<DrawingCell> left = cells;
    while (!left.empty()) {
        ++s.pieces;
        const DrawingCell any = *left.begin();
        for (const DrawingCell& c : reachedFrom(cells, any, {-1, -1})) left.erase(c);
    }
    return s;
}

// Open unit blocks two by two: strokes drawn with a pen two units wide.
long twoWideBlocks(const std::set<DrawingCell>& cells, int stride) {
    const auto open = [&](long i, long j) { return cells.count({i * stride, j * stride}) != 0; };
    long blocks = 0;
    for (const auto& [x, y] : cells)
        if (x % stride == 0 && y % stride == 0) {
            const long i = x / stride, j = y / stride;
            blocks += open(i + 1, j) && open(i, j + 1) && open(i + 1, j + 1) ? 1 : 0;
        }
    return blocks;
}

struct Window {
    int width, height;
};
constexpr Window windows[] = {{800, 600}, {1280, 1024}, {1920, 1080}};

TEST(ThinStrokePictures, HandwritingIsRowsOfLoopsThePenJoinsFillingTheWindow) {
    for (const Window w : windows)
        for (const int stride : {1, 2})
            for (const std::uint64_t seed : {1, 2, 3}) {
                SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " stride " +
                             std::to_string(stride) + " seed " + std::to_string(seed));
                const UnitLattice lattice(w.width, w.height, wall, stride);
                const CellPicture drawing = thinStrokePicture(ThinStroke::Handwriting, w.width, w.height, seed,
                                                              wall, stride);
                const Shape s = shapeOf(drawing.cells);
                EXPECT_EQ(s.pieces, 1);
                EXPECT_GE(s.loops(), 20);
                const long lastI = (lattice.across() - 1) * stride, lastJ = (lattice.down() - 1) * stride;
                EXPECT_EQ(s.left, 0);
                EXPECT_EQ(s.right, lastI);
                EXPECT_EQ(s.top, 0);
                EXPECT_GE(s.bottom, lastJ * 2 / 3);
                // The top row is written one unit wide, the rest in turn two and one:
                // the first line of the drawing that only the joins cross ends it.
                std::set<DrawingCell> firstRow, secondRow;
                long firstGap = -1;
                bool written = false;
                for (long y = 0; y <= s.bottom && firstGap < 0; ++y) {
                    long across = 0;
                    for (long x = 0; x <= lastI; ++x) across += drawing.cells.count({x, y}) != 0 ? 1 : 0;
                    if (written && across <= 2) firstGap = y;
                    written = written || across > 2;
                }
                ASSERT_GT(firstGap, 0);
                for (const DrawingCell& c : drawing.cells)
                    (c.second < firstGap ? firstRow : secondRow).insert(c);
                EXPECT_EQ(twoWideBlocks(firstRow, stride), 0);
                EXPECT_GT(twoWideBlocks(secondRow, stride), 100);
            }
}

TEST(ThinStrokePictures, RingsAreClosedAndJoinedOnlyThroughOneUnitEach) {
    for (const Window w : {Window{300, 200}, Window{800, 600}, Window{1920, 1080}})
        for (const int stride : {1, 2})
            for (const std::uint64_t seed : {1, 2, 3}) {
                SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " stride " +
                             std::to_string(stride) + " seed " + std::to_string(seed));
                const Shape s = shapeOf(thinStrokePicture(ThinStroke::Rings, w.width, w.height, seed, wall,
                                                          stride).cells);
                // Every cell on a loop; each join meets a ring at either end, giving
                // the cells there a third neighbour (a fourth where two joins meet
                // one cell), and closes no loop of its own.
                EXPECT_EQ(s.pieces, 1);
                EXPECT_EQ(s.neighbours[0] + s.neighbours[1], 0);
                const long joinEnds = s.neighbours[3] + 2 * s.neighbours[4];
                EXPECT_EQ(joinEnds % 2, 0);
                const long rings = s.loops(), joins = joinEnds / 2;
                EXPECT_EQ(joins, rings - 1);
                EXPECT_GE(rings, w.width < 800 ? 4 : 10 / stride);
            }
}

TEST(ThinStrokePictures, ASmallDrawingLandsWhereItIsAsked) {
    for (const Window w : {Window{800, 600}, Window{1920, 1080}})
        for (const int stride : {1, 2})
            for (const SmallDrawing drawing : smallDrawings)
                for (const Placement where : placements) {
                    SCOPED_TRACE(std::string(smallDrawingName(drawing)) + " " + placementName(where) + " " +
                                 std::to_string(w.width) + "x" + std::to_string(w.height) + " stride " +
                                 std::to_string(stride));
                    const UnitLattice lattice(w.width, w.height, wall, stride);
                    const CellPicture picture = smallPicture(drawing, where, w.width, w.height, 7, wall, stride);
                    const Shape s = shapeOf(picture.cells);
                    EXPECT_EQ(s.pieces, 1);
                    const long lastI = (lattice.across() - 1) * stride, lastJ = (lattice.down() - 1) * stride;
                    const bool right = where == Placement::TopRight || where == Placement::BottomRight;
                    const bool low = where == Placement::BottomLeft || where == Placement::BottomRight;
                    if (where == Placement::Centre) {
                        EXPECT_LE(std::abs(s.left + s.right - lastI), 2 * stride);
                        EXPECT_LE(std::abs(s.top + s.bottom - lastJ), 2 * stride);
                    } else {
                        EXPECT_EQ(right ? s.right : s.left, right ? lastI : 0);
                        EXPECT_EQ(low ? s.bottom : s.top, low ? lastJ : 0);
                    }
                    const long across = s.right - s.left + 1, down = s.bottom - s.top + 1;
                    if (drawing == SmallDrawing::Maze) {
                        // Ten nodes square, the links of their tree and the stub: every
                        // corridor one unit wide, and the lowest cell a dead end.
                        long onUnits = 0;
                        for (const auto& [x, y] : picture.cells) onUnits += x % stride == 0 && y % stride == 0;
                        EXPECT_EQ(onUnits, 200);
                        EXPECT_EQ(std::count_if(picture.cells.begin(), picture.cells.end(),
                                                [&](const DrawingCell& c) { return c.second == s.bottom; }),
                                  1);
                        EXPECT_EQ(s.loops(), 0);
                        EXPECT_EQ(twoWideBlocks(picture.cells, stride), 0);
                    } else {
                        const long pixels = drawing == SmallDrawing::Square150 ? 150 : 75;
                        EXPECT_EQ(across, down);
                        EXPECT_GT(across * wall, pixels - stride * wall);
                        EXPECT_LE(across * wall, pixels);
                        EXPECT_EQ(static_cast<long>(s.cellCount), across * down);
                    }
                }
}

}  // namespace
}  // namespace tarnwick::test
