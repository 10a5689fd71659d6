/*
 * Checks the drawing surface through its public calls: fills, outlines, lines that leave out their
 * last point, single points, pictures, the screen layer, the background, resizing, the version
 * counter and box scans. Most tests start from a white surface and compare a rectangle of it, read
 * back as rows of art characters, with the rows they expect. Writes land either in the persistent
 * image or, after setScreenOnly(true), in a screen layer over it, and the image() checks show
 * which one was written. The scan tests take point() as the truth and compare everyPixel and
 * everyColourPasses against it pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/canvas.h"
#include "support/pixel_art.h"

namespace tarnwick {
namespace {

using test::Art;
using test::artOf;
using test::paintArt;

// Colours keep red in the low byte and blue in the high byte, so red is 0x0000FF and blue
// 0xFF0000.
constexpr long white = 0xFFFFFF, black = 0, red = 0x0000FF, green = 0x008000, blue = 0xFF0000;

// A white background lets every untouched pixel read as '.' in the art rows.
Canvas whiteCanvas(int w, int h) {
    Canvas canvas(w, h);
    canvas.setBackColour(white);
    return canvas;
}

TEST(CanvasDrawing, FillBoxCoversBothCornersInAnyOrder) {
    // All three corner orders name the same box, x 1 to 3 and y 1 to 2, and both corners are
    // filled.
    for (const auto& [x1, y1, x2, y2] : {std::array{1L, 1L, 3L, 2L}, std::array{3L, 2L, 1L, 1L},
                                         std::array{3L, 1L, 1L, 2L}}) {
        Canvas canvas = whiteCanvas(5, 4);
        canvas.fillBox(x1, y1, x2, y2, black);
        EXPECT_EQ(artOf(canvas, 0, 0, 5, 4), (Art{".....", ".###.", ".###.", "....."}));
    }
}

TEST(CanvasDrawing, BoxPaintsOnlyTheOutline) {
    Canvas canvas = whiteCanvas(6, 5);
    // Corners (4, 3) and (1, 0) give an outline over columns 1 to 4 and rows 0 to 3; the inside
    // and row 4 stay white.
    canvas.box(4, 3, 1, 0, red);
    EXPECT_EQ(artOf(canvas, 0, 0, 6, 5), (Art{".rrrr.", ".r..r.", ".r..r.", ".rrrr.", "......"}));
}

TEST(CanvasDrawing, LineLeavesOutItsLastPoint) {
    Canvas canvas = whiteCanvas(7, 4);
    // Painted points are (0,0), (1,0), (2,1), (3,1), (4,1) and (5,2); (6,2) shows red only because
    // the vertical line that follows covers it.
    canvas.line(0, 0, 6, 2, black);  // shallow slope, the end (6, 2) stays white
    canvas.line(6, 3, 6, 0, red);    // vertical, upwards: (6, 0) excluded
    EXPECT_EQ(artOf(canvas, 0, 0, 7, 4), (Art{"##.....", "..###.r", ".....#r", "......r"}));
}

TEST(CanvasDrawing, LineRunsTheSameInEitherDirectionOnAxes) {
    Canvas canvas = whiteCanvas(5, 2);
    // Each line leaves out its own end, so the two rows are white at opposite ends.
    canvas.line(4, 0, 0, 0, black);  // right to left: (0, 0) excluded
    canvas.line(0, 1, 4, 1, black);  // left to right: (4, 1) excluded
    EXPECT_EQ(artOf(canvas, 0, 0, 5, 2), (Art{".####", "####."}));
}

TEST(CanvasDrawing, LineWithEqualEndsPaintsNothing) {
    Canvas canvas = whiteCanvas(3, 3);
    // A line of no length changes no pixel, so the version must not move either.
    const auto before = canvas.version();
    canvas.line(1, 1, 1, 1, black);
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 3), (Art{"...", "...", "..."}));
    EXPECT_EQ(canvas.version(), before);
}

TEST(CanvasDrawing, SteepDiagonalLine) {
    Canvas canvas = whiteCanvas(3, 6);
    // Painted points are (0,0), (0,1), (1,2), (1,3) and (2,4); the end (2,5) is left out.
    canvas.line(0, 0, 2, 5, blue);
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 6), (Art{"b..", "b..", ".b.", ".b.", "..b", "..."}));
}

// Off-surface coordinates of every size are clipped without visiting them.
TEST(CanvasClipping, HugeAndNegativeCoordinates) {
    Canvas canvas = whiteCanvas(4, 3);
    // Only x 0 to 1 of rows 1 to 2 lies on the surface, giving the '#' block.
    canvas.fillBox(-1000000000000L, 1, 1, LONG_MAX, black);
    canvas.fillBox(LONG_MIN, LONG_MIN, LONG_MAX, -1, red);   // wholly above
    canvas.fillBox(4, 0, LONG_MAX, 2, red);                  // wholly right
    // Blue is drawn after green, so (3, 0) reads blue.
    canvas.line(LONG_MIN, 0, LONG_MAX, 0, green);            // across the top row
    canvas.line(3, LONG_MIN / 2, 3, LONG_MAX / 2, blue);     // down the right column
    canvas.pset(-1, 0, red);
    canvas.pset(4, 0, red);
    canvas.box(-5, -5, 100, 100, red);                       // outline wholly outside
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"gggb", "##.b", "##.b"}));
}

TEST(CanvasClipping, DiagonalThroughTheSurfaceFromFarAway) {
    Canvas canvas = whiteCanvas(4, 4);
    // Both ends lie far off the surface, yet the line crosses it exactly on the main diagonal.
    canvas.line(-4000000000000000000L, -4000000000000000000L, 4000000000000000000L, 4000000000000000000L,
                black);
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 4), (Art{"#...", ".#..", "..#.", "...#"}));
}

TEST(CanvasClipping, ReadsOffTheSurfaceGiveMinusOne) {
    Canvas canvas = whiteCanvas(4, 3);
    // Every read outside 4 by 3, even at the extremes of long, gives -1.
    for (const auto& [x, y] : {std::pair{-1L, 0L}, {0L, -1L}, {4L, 0L}, {0L, 3L}, {LONG_MAX, LONG_MIN}})
        EXPECT_EQ(canvas.point(x, y), -1) << x << "," << y;
    // (3, 2) is the last pixel inside and still reads the background.
    EXPECT_EQ(canvas.point(3, 2), white);
}

TEST(CanvasClipping, PictureHangingOverEveryEdge) {
    Canvas canvas = whiteCanvas(3, 3);
    Picture picture(5, 5, static_cast<std::uint32_t>(red));
    picture.at(1, 1) = black;
    // Picture columns and rows 1 to 3 cover the 3 by 3 surface, so all of it turns red except the
    // black (0, 0).
    canvas.paintPicture(picture, -1, -1);  // (1, 1) of the picture lands on (0, 0)
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 3), (Art{"#rr", "rrr", "rrr"}));
    // Pictures placed at the extremes of long lie wholly off the surface and change nothing.
    canvas.paintPicture(picture, LONG_MAX, 0);
    canvas.paintPicture(picture, LONG_MIN, LONG_MIN);
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 3), (Art{"#rr", "rrr", "rrr"}));
}

TEST(CanvasColours, OnlyTheLow24BitsAreKept) {
    Canvas canvas = whiteCanvas(2, 1);
    // 0x7F0000FF keeps 0x0000FF, which is red, and -1 keeps 0xFFFFFF, which is white.
    canvas.pset(0, 0, 0x7F0000FFL);
    canvas.pset(1, 0, -1);
    EXPECT_EQ(canvas.point(0, 0), red);
    EXPECT_EQ(canvas.point(1, 0), white);
}

TEST(CanvasLayers, ScreenLayerLiesOverThePersistentImage) {
    Canvas canvas = whiteCanvas(4, 1);
    paintArt(canvas, 0, 0, {"##.."});
    canvas.setScreenOnly(true);
    // Pixels 1 and 2 are screen marks, so the image underneath still holds its own black and
    // white.
    canvas.fillBox(1, 0, 2, 0, red);
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 1), (Art{"#rr."}));
    EXPECT_EQ(canvas.image().at(1, 0), black);  // the image holds no screen marks
    EXPECT_EQ(canvas.image().at(2, 0), white);
    // Clearing the screen layer brings back exactly what the image held.
    canvas.clearScreenLayer();
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 1), (Art{"##.."}));
}

TEST(CanvasLayers, ReadsSeeWhicheverLayerWasWrittenLast) {
    Canvas canvas = whiteCanvas(3, 1);
    canvas.setScreenOnly(true);
    canvas.fillBox(0, 0, 2, 0, red);
    canvas.setScreenOnly(false);
    // The persistent write at pixel 1 replaces the screen mark there, so clearing the layer later
    // leaves green only at that pixel.
    canvas.pset(1, 0, green);  // replaces the screen mark at this pixel only
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 1), (Art{"rgr"}));
    canvas.clearScreenLayer();
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 1), (Art{".g."}));  // the persistent write survives
}

TEST(CanvasLayers, PaintPictureGoesToTheCurrentTarget) {
    Canvas canvas = whiteCanvas(2, 1);
    canvas.setScreenOnly(true);
    // With the screen layer on, the picture goes there, and the image keeps white.
    canvas.paintPicture(Picture(2, 1, static_cast<std::uint32_t>(blue)), 0, 0);
    EXPECT_EQ(artOf(canvas, 0, 0, 2, 1), (Art{"bb"}));
    EXPECT_EQ(canvas.image().at(0, 0), white);
}

TEST(CanvasBackground, BackColourClearsPaintingAndScreenLayer) {
    Canvas canvas = whiteCanvas(3, 1);
    canvas.pset(0, 0, black);
    canvas.setScreenOnly(true);
    canvas.pset(1, 0, red);
    // Both the black painting and the red screen mark disappear under the new colour.
    canvas.setBackColour(green);
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 1), (Art{"ggg"}));
    EXPECT_EQ(canvas.backColour(), green);
}

TEST(CanvasBackground, PictureLiesBetweenColourAndPainting) {
    Canvas canvas = whiteCanvas(4, 3);
    canvas.pset(3, 2, black);
    // The black point at (3, 2) is gone after this call, and only the 2 by 2 top-left is red.
    canvas.setBackPicture(Picture(2, 2, static_cast<std::uint32_t>(red)));  // clears the painting
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"rr..", "rr..", "...."}));
    // The painting lies over the picture: (1, 1) turns black although the picture covers it.
    paintArt(canvas, 1, 1, {"##", "##"});
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"rr..", "r##.", ".##."}));

    // A new colour clears the painting but the picture stays.
    canvas.setBackColour(blue);
    EXPECT_TRUE(canvas.hasBackPicture());
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"rrbb", "rrbb", "bbbb"}));
}

TEST(CanvasBackground, RemovingThePictureKeepsThePainting) {
    Canvas canvas = whiteCanvas(3, 2);
    canvas.setBackPicture(Picture(3, 2, static_cast<std::uint32_t>(red)));
    canvas.pset(1, 0, black);
    // The white background shows again where the picture was, and the black painting stays in the
    // image.
    canvas.removeBackPicture();
    EXPECT_FALSE(canvas.hasBackPicture());
    EXPECT_EQ(artOf(canvas, 0, 0, 3, 2), (Art{".#.", "..."}));
    EXPECT_EQ(canvas.image().at(1, 0), black);
}

TEST(CanvasBackground, PictureLargerThanTheSurfaceIsClipped) {
    Canvas canvas = whiteCanvas(2, 2);
    Picture picture(3, 3, static_cast<std::uint32_t>(green));
    picture.at(1, 1) = black;
    // Only the top-left 2 by 2 of the picture shows, including its black (1, 1).
    canvas.setBackPicture(picture);
    EXPECT_EQ(artOf(canvas, 0, 0, 2, 2), (Art{"gg", "g#"}));
}

TEST(CanvasResize, KeepsTheTopLeftAndShowsTheBackgroundInNewArea) {
    Canvas canvas = whiteCanvas(2, 2);
    canvas.setBackPicture(Picture(3, 1, static_cast<std::uint32_t>(red)));
    paintArt(canvas, 0, 1, {"##"});
    // The third picture column was clipped at width 2 but shows once the surface is 4 wide.
    canvas.resize(4, 3);
    EXPECT_EQ(canvas.width(), 4);
    EXPECT_EQ(canvas.height(), 3);
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"rrr.", "##..", "...."}));
    canvas.resize(1, 2);
    // The second column lies off the one-pixel-wide surface, so it reads as '?'.
    EXPECT_EQ(artOf(canvas, 0, 0, 2, 2), (Art{"r?", "#?"}));
}

TEST(CanvasResize, ShrinkingHidesThePaintingWithoutLosingIt) {
    Canvas canvas = whiteCanvas(3, 3);
    paintArt(canvas, 0, 0, {"#.#", "...", "#.#"});
    canvas.resize(2, 2);
    EXPECT_EQ(canvas.point(2, 2), -1);
    // The fill only reaches the 2 by 2 that shows, and the image is that size too.
    canvas.fillBox(-5, -5, 50, 50, red);  // clipped to what shows
    EXPECT_EQ(canvas.image().width, 2);
    EXPECT_EQ(artOf(canvas, 0, 0, 2, 2), (Art{"rr", "rr"}));
    canvas.resize(4, 3);
    // The painting at (2, 0), (0, 2) and (2, 2) was hidden, not lost, and comes back beside the
    // red 2 by 2.
    EXPECT_EQ(artOf(canvas, 0, 0, 4, 3), (Art{"rr#.", "rr..", "#.#."}));
}

// The screen layer is made with its first mark: marks made before a grow keep
// their place, and a layer first used after one covers the grown surface.
TEST(CanvasResize, ScreenLayerMarksKeepTheirPlaceAcrossAGrow) {
    Canvas before = whiteCanvas(2, 2);
    before.setScreenOnly(true);
    before.pset(1, 1, red);
    before.resize(4, 3);
    // (3, 2) lay outside the layer's first 2 by 2, yet the mark shows after the grow.
    before.pset(3, 2, blue);
    EXPECT_EQ(artOf(before, 0, 0, 4, 3), (Art{"....", ".r..", "...b"}));

    Canvas after = whiteCanvas(2, 2);
    after.resize(4, 3);
    after.setScreenOnly(true);
    after.pset(3, 2, red);
    after.setScreenOnly(false);
    after.pset(0, 0, green);
    EXPECT_EQ(artOf(after, 0, 0, 4, 3), (Art{"g...", "....", "...r"}));
    after.clearScreenLayer();
    EXPECT_EQ(artOf(after, 0, 0, 4, 3), (Art{"g...", "....", "...."}));
}

TEST(CanvasResize, NonPositiveSizesAreIgnored) {
    Canvas canvas = whiteCanvas(3, 2);
    canvas.pset(2, 1, black);
    // Each pair has a side of zero or less; size and painting stay as they were.
    for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-3, -3}}) {
        canvas.resize(w, h);
        EXPECT_EQ(canvas.width(), 3);
        EXPECT_EQ(canvas.height(), 2);
        EXPECT_EQ(canvas.point(2, 1), black);
    }
}

TEST(CanvasVersion, MovesOnChangesOnly) {
    Canvas canvas = whiteCanvas(3, 3);
    auto v = canvas.version();
    canvas.pset(1, 1, black);
    EXPECT_GT(canvas.version(), v);
    v = canvas.version();
    // An off-surface point, clearing an empty screen layer and an ignored resize change no pixel,
    // so the version stays.
    canvas.pset(10, 10, black);       // off the surface
    canvas.clearScreenLayer();        // nothing on it
    canvas.resize(0, 0);              // ignored
    EXPECT_EQ(canvas.version(), v);
    canvas.setScreenOnly(true);
    canvas.line(0, 0, 2, 0, red);
    EXPECT_GT(canvas.version(), v);
    v = canvas.version();
    // Clearing a layer that holds marks changes what shows, so the version moves.
    canvas.clearScreenLayer();
    EXPECT_GT(canvas.version(), v);
}


// The surface never grows past what the screens show, however large the window
// grows; within the limit it follows the window as before.
TEST(CanvasSize, NeverGrowsPastTheLimit) {
    Canvas canvas(100, 80);
    canvas.setSizeLimit(1280, 1024);
    // 32767 is cut to the limit of 1280 by 1024.
    canvas.resize(32767, 32767);
    EXPECT_EQ(canvas.width(), 1280);
    EXPECT_EQ(canvas.height(), 1024);
    canvas.resize(640, 480);
    EXPECT_EQ(canvas.width(), 640);
    EXPECT_EQ(canvas.height(), 480);
    canvas.setSizeLimit(100000, 100000);  // no screen is that large: the largest surface holds
    // The width is cut to largestSurfaceSide even though the limit is higher; the height of 50 is
    // kept.
    canvas.resize(100000, 50);
    EXPECT_EQ(canvas.width(), largestSurfaceSide);
    EXPECT_EQ(canvas.height(), 50);
    // The last column exists and reads 0, the background of a canvas never given a colour.
    EXPECT_EQ(canvas.point(largestSurfaceSide - 1, 49), 0);
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// A box scan sees what point() reads, in the same order, whether the box lies
// inside the surface, crosses its edge or has screen-layer pixels, at any stride.
TEST(CanvasScan, EveryPixelReadsWhatPointReads) {
    Canvas canvas(6, 5);
    canvas.setBackColour(0x112233);
    canvas.fillBox(1, 1, 3, 2, 0x0000FF);
    canvas.pset(4, 3, 0x00FF00);
    // Each box names its corners, the step between visited pixels and whether a screen mark is
    // added first.
    const struct {
        const char* name;
        long x1, y1, x2, y2, stride;
        bool screenPixel;
    } boxes[] = {{"inside", 1, 0, 4, 4, 1, false},     {"inside, stride 2", 0, 0, 5, 4, 2, false},
                 {"over the edge", -2, -1, 6, 5, 1, false}, {"inside, screen pixel", 1, 0, 4, 4, 1, true}};
    for (const auto& b : boxes) {
        // The screen mark goes on (2, 2) and the target goes back to the image.
        if (b.screenPixel) {
            canvas.setScreenOnly(true);
            canvas.pset(2, 2, 0xFF00FF);
            canvas.setScreenOnly(false);
        }
        std::vector<long> seen, expected;
        // point() gives the expected sequence row by row, with -1 for each spot off the surface.
        for (long y = b.y1; y <= b.y2; y += b.stride)
            for (long x = b.x1; x <= b.x2; x += b.stride) expected.push_back(canvas.point(x, y));
        // A visitor that always returns true lets the scan finish and return true.
        EXPECT_TRUE(canvas.everyPixel(b.x1, b.y1, b.x2, b.y2, b.stride, [&](long c) {
            seen.push_back(c);
            return true;
        }));
        EXPECT_EQ(seen, expected) << b.name;
        // Stopped by the visitor at the green pixel: false, and nothing read after it.
        seen.clear();
        // With stride 2 over 0..5 and 0..4 the green (4, 3) is never visited, so the scan finishes
        // and returns true.
        const bool whole = canvas.everyPixel(b.x1, b.y1, b.x2, b.y2, b.stride, [&](long c) {
            seen.push_back(c);
            return c != 0x00FF00;
        });
        const auto green = std::find(expected.begin(), expected.end(), 0x00FF00);
        EXPECT_EQ(whole, green == expected.end()) << b.name;
        // When stopped, the scan has read up to and including the first green pixel and nothing
        // after.
        EXPECT_EQ(seen.size(), green == expected.end() ? expected.size() : std::size_t(green - expected.begin()) + 1)
            << b.name;
    }
}

// A colour scan answers as every pixel's test would, inside the surface (rows
// of one colour, rows that change colour, at any stride), over its edge and
// with screen-layer pixels: a pixel that fails is found wherever it lies.
TEST(CanvasScan, EveryColourPassesAsEachPixelWould) {
    Canvas canvas(8, 6);
    canvas.setBackColour(0x112233);
    canvas.fillBox(1, 1, 5, 3, 0x0000FF);
    // Two lone green pixels, so some strides pass over both and some hit one.
    canvas.pset(6, 4, 0x00FF00);
    canvas.pset(3, 5, 0x00FF00);
    const struct {
        const char* name;
        long x1, y1, x2, y2, stride;
        bool screenPixel;
    } boxes[] = {{"one colour", 1, 1, 5, 3, 1, false},    {"inside", 0, 0, 7, 5, 1, false},
                 {"inside, stride 2", 0, 0, 7, 5, 2, false}, {"inside, stride 3", 0, 0, 7, 5, 3, false},
                 {"over the edge", -2, -1, 8, 6, 1, false},  {"inside, screen pixel", 1, 1, 5, 3, 1, true}};
    // Each colour is tried as the one that fails: the image colours, the screen mark and -1 for
    // off the surface.
    const long fails[] = {0x00FF00, 0x0000FF, 0x112233, 0xFF00FF, -1};
    for (const auto& b : boxes) {
        if (b.screenPixel) {
            canvas.setScreenOnly(true);
            canvas.pset(4, 2, 0xFF00FF);
            canvas.setScreenOnly(false);
        }
        for (const long failing : fails) {
            // With stride 3 over 0..7 and 0..5 only x 0, 3, 6 and y 0, 3 are visited, missing both
            // greens; stride 2 reaches (6, 4).
            bool expected = true;
            for (long y = b.y1; y <= b.y2; y += b.stride)
                for (long x = b.x1; x <= b.x2; x += b.stride) expected = expected && canvas.point(x, y) != failing;
            // The scan must agree with the pixel-by-pixel answer for each box and each failing
            // colour.
            EXPECT_EQ(canvas.everyColourPasses(b.x1, b.y1, b.x2, b.y2, b.stride, [&](long c) { return c != failing; }),
                      expected)
                << b.name << " failing " << failing;
        }
    }
}

}  // namespace
}  // namespace tarnwick
