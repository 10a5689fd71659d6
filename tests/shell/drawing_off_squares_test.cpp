// Strokes made with drawing off show on the screen only: the start and finish
// placed at the end of the drawing stage follow the drawing, not the screen.
#include "core/colours.h"
#include "core/geometry.h"
#include "frame_fixture.h"
#include "support/pixel_art.h"

namespace tarnwick::test {
namespace {

constexpr long black = 0x000000, grey = 0x808080;  // an open and a border colour
constexpr long wall = 10;

// One character a drawing cell from (wall, wall): '#' black, 'G' grey, ' ' left alone.
void paintCells(Canvas& canvas, const Art& cells) {
    Art pixels;
    for (const std::string& row : cells) {
        std::string line;
        for (const char c : row) line += std::string(wall, c);
        pixels.insert(pixels.end(), wall, line);
    }
    paintArt(canvas, wall, wall, pixels, {{'#', black}, {'G', grey}});
}

CellRect squareOn(long col, long row) {
    const long x = wall + col * wall + 1, y = wall + row * wall + 1;
    return {x, y, x + wall - 3, y + wall - 3};
}

struct StrokesCase {
    const char* name;
    Art strokes;  // on the screen only, over the bar drawn in row 0
    long pen;
    long cursorCol, cursorRow;  // where the cursor stops: filled in the pen at the stage's end
};
void PrintTo(const StrokesCase& c, std::ostream* os) { *os << c.name; }

class DrawingOffStrokes : public FrameTest, public ::testing::WithParamInterface<StrokesCase> {};

TEST_P(DrawingOffStrokes, LeaveTheSquaresWhereTheDrawingPutsThem) {
    const StrokesCase& c = GetParam();
    CellRect start, finish;
    workerModes = {1};
    onWorker = [&](const std::string& worker) {
        if (worker == "making") {
            start = startSquare(form);
            finish = finishSquare(form);
        }
        if (worker != "drawing") return;
        Canvas& canvas = form.canvas;
        canvas.removeBackPicture();
        canvas.setBackColour(grey);
        canvas.setScreenOnly(false);
        paintCells(canvas, {"#############################"});  // a bar of 29 cells
        canvas.setScreenOnly(true);
        paintCells(canvas, c.strokes);
        form.nodrawing = 1;
        form.pencolor = c.pen;
        const CellRect cursor = squareOn(c.cursorCol, c.cursorRow);
        form.cellx1 = cursor.x1 - 1, form.celly1 = cursor.y1 - 1;
        form.cellx2 = cursor.x2 + 1, form.celly2 = cursor.y2 + 1;
    };
    begin();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(start, squareOn(0, 0));
    EXPECT_EQ(finish, squareOn(28, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, DrawingOffStrokes,
    ::testing::Values(
        // The cursor moved along the bar in a border pen and off it.
        StrokesCase{"BorderPenAlongTheBar", {"    GGGGGGGGGGGGGGGGGGGGGGGGG"}, grey, 28, 1},
        StrokesCase{"BorderPenOverItsStart", {"GGGGGG"}, grey, 0, 1},
        // An open pen below the bar, the cursor back on it.
        StrokesCase{"OpenPenBelowIt", {"", "", "     ##########"}, black, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::test
