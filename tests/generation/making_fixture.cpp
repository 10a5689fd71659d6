/*
 * Sets up a headless program for maze-making tests and reads results back from its pixels. The
 * constructor installs the standard colours; paintDrawing then paints a character drawing and sets
 * the form as the maze stage starts it, so it must run before makeMaze or any pixel reader, since
 * box, carved, opening and drawingCells use the drawing and wall it stores.
 */
#include "generation/making_fixture.h"

#include <memory>

#include "core/colours.h"
#include "core/program_end.h"

namespace tarnwick::test {

namespace {
// Characters not listed fall to gray; 'o' lands here too, but paintDrawing paints it in a passage
// colour instead.
int paletteIndexOf(char c) {
    switch (c) {
        case '.': case 'S': case 'F': return 1;  // black
        case 'n': return 2;                      // navy
        case 'g': return 3;                      // green
        case 'G': return 9;                      // gray
        case 'R': return 13;                     // red
        default: return 9;
    }
}
}  // namespace

// Index 1 gives 0xF0E001, the same value MendsLattice paints as passage.
long passageColourOf(int paletteIndex) { return 0xF0E000 + paletteIndex; }

MakingTest::MakingTest(int width, int height)
    : program(width, height), form(program.form), platform(program.platform) {
    standardColours();
}

void MakingTest::standardColours() {
    setStandardPalette(form);
    // Palette colours 1 to 8 get class true and 9 to 16 false.
    for (int k = 1; k <= 16; ++k) setColourClass(form, k, k <= 8);
    setExtraOpenColour(form);
    for (int k = 1; k <= 16; ++k) form.passagecolors.set(static_cast<std::size_t>(k), passageColourOf(k));
}

void MakingTest::paintDrawing(const Drawing& d, long w) {
    drawing = d;
    wall = w;
    form.canvas.setScreenOnly(false);
    form.canvas.fillBox(0, 0, form.canvas.width() - 1, form.canvas.height() - 1, form.palette[9]);
    for (long row = 0; row < static_cast<long>(d.size()); ++row)
        for (long col = 0; col < static_cast<long>(d[row].size()); ++col) {
            // Cells tile without gaps from (w, w): with w = 10, cell (2, 1) starts at x 30, y 20.
            const long x = w + col * w, y = w + row * w;
            const char c = d[row][col];
            form.canvas.fillBox(x, y, x + w - 1, y + w - 1,
                                c == 'o' ? passageColourOf(16) : form.palette[paletteIndexOf(c)]);
            const CellRect b = box({col, row});
            if (d[row][col] == 'S') form.startx1 = b.x1, form.starty1 = b.y1, form.startx2 = b.x2, form.starty2 = b.y2;
            if (d[row][col] == 'F')
                form.finishx1 = b.x1, form.finishy1 = b.y1, form.finishx2 = b.x2, form.finishy2 = b.y2;
        }
    form.wallsizex = w;
    form.wallsizey = w;
    form.gridstepx = w;
    form.gridstepy = w;
    form.mazekind = 0;
    form.areawidth = form.canvas.width();
    form.areaheight = form.canvas.height();
    form.resetallpatternfiles();
    form.savesnapshot("drawing1b.bmp");
    // As the drawing stage leaves it: what shows a passage colour now is ground.
    bool ground = false;
    for (const std::string& row : d) ground = ground || row.find('o') != std::string::npos;
    // Without an 'o' the ground is cleared, so none is left over from an earlier paint.
    form.drawingground.set(ground ? std::make_shared<const Picture>(form.canvas.image()) : nullptr);
    // The maze-stage entry.
    form.programmode = 1;
    form.creationmode = 1;
    // Copies the start just set; a drawing with no 'S' keeps the form's earlier start.
    form.homex1 = form.startx1, form.homey1 = form.starty1, form.homex2 = form.startx2, form.homey2 = form.starty2;
    form.cellx1 = form.homex1, form.celly1 = form.homey1, form.cellx2 = form.homex2, form.celly2 = form.homey2;
    form.prevcellx1 = form.cellx1, form.prevcelly1 = form.celly1;
    form.prevcellx2 = form.cellx2, form.prevcelly2 = form.celly2;
    form.scanx = form.wallsizex + 1 - form.gridstepx;
    form.scany = form.wallsizey + 1 - form.gridstepy;
    // A fixed seed makes runs repeatable; tests wanting another seed set it after painting.
    form.random.seed(12345);
}

CellRect MakingTest::box(LatticeCell c) const { return cellBox(wall + c.col * wall, wall + c.row * wall, wall, wall); }

void MakingTest::carveRun(LatticeCell from, LatticeCell to) {
    const CellRect a = box(from), b = box(to);
    // One rectangle, grid lines included, so from must lie above or left of to.
    form.canvas.fillBox(a.x1, a.y1, b.x2, b.y2, passageColourOf(1));
}

bool MakingTest::stillToCarve(LatticeCell c) {
    const CellRect b = box(c);
    form.scanx = b.x1;
    form.scany = b.y1;
    form.picturedrawing = 1;
    form.finishmaking();
    // True when finishmaking leaves the scan away from the cell's corner.
    return form.scanx != b.x1 || form.scany != b.y1;
}

bool MakingTest::makeMaze(std::uint64_t passBudget) {
    // Counted from the passes already run, so each call gets the full budget.
    platform.setPassBudget(platform.passes() + passBudget);
    try {
        form.makemaze();
    } catch (const ProgramEnd&) {
        return false;
    }
    return true;
}

bool MakingTest::carved(LatticeCell c) const {
    const CellRect b = box(c);
    return isPassageColourValue(form, pixel(b.x1, b.y1));
}

bool MakingTest::opening(LatticeCell a, LatticeCell b) const {
    const CellRect ba = box(a);
    // Either argument order works: the larger right edge less one wall is the left cell's. Both
    // pixels just past it, on a's top row, must be passage. Cells not in one row are taken as one
    // column.
    if (a.row == b.row) {
        const long x = std::max(ba.x2, box(b).x2) - wall;  // right edge of the left cell
        return isPassageColourValue(form, pixel(x + 1, ba.y1)) && isPassageColourValue(form, pixel(x + 2, ba.y1));
    }
    const long y = std::max(ba.y2, box(b).y2) - wall;
    return isPassageColourValue(form, pixel(ba.x1, y + 1)) && isPassageColourValue(form, pixel(ba.x1, y + 2));
}

std::vector<LatticeCell> MakingTest::drawingCells(char which) const {
    std::vector<LatticeCell> cells;
    for (long row = 0; row < static_cast<long>(drawing.size()); ++row)
        for (long col = 0; col < static_cast<long>(drawing[row].size()); ++col)
            if (drawing[row][col] == which) cells.push_back({col, row});
    // Row-major, so front() is the topmost, then leftmost; empty when the character is absent.
    return cells;
}

}  // namespace tarnwick::test
