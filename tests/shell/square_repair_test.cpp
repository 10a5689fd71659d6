#include <array>
#include <memory>

#include "core/colours.h"
#include "support/headless_program.h"
#include "support/pixel_art.h"

namespace tarnwick::test {
namespace {

constexpr long white = 0xFFFFFF;

// A drawing whose cells are wider than high (a loaded drawing may have that).
// The finish and its fallback lie off the maze, so the placing-stage entry
// searches the finish from the bottom-right; the only carved cell that fits is
// the one at (8, 12), whose box is 8 by 6 pixels.
class UnequalWallSizes : public ::testing::Test {
protected:
    TempWorkDir workDir;
    HeadlessProgram program{24, 22};
    Form57& form = program.form;

    void SetUp() override {
        setStandardPalette(form);
        for (int k = 1; k <= 16; ++k) setColourClass(form, k, k <= 8);
        for (int k = 1; k <= 16; ++k) form.passagecolors.set(static_cast<std::size_t>(k), white);
        form.cursorcolor = form.palette[1] + 3;
        form.wallsizex = form.gridstepx = 8;
        form.wallsizey = form.gridstepy = 6;
        form.lastcolumnx = 16;
        form.lastrowy = 12;
        form.creationmode = 1;
        form.startx1 = 1, form.starty1 = 1, form.startx2 = 6, form.starty2 = 4;
        form.finishx1 = form.fallbackx1 = 17, form.finishy1 = form.fallbacky1 = 1;
        form.finishx2 = form.fallbackx2 = 22, form.finishy2 = form.fallbacky2 = 4;
        paintArt(form.canvas, 0, 0,
                 {
                     "########################",
                     "#......#################",
                     "#......#################",
                     "#......#################",
                     "#......#################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "#########......#########",
                     "#########......#########",
                     "#########......#########",
                     "#########......#########",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                     "########################",
                 });
    }
};

// Heights are measured in the wall size in y: the cell's box is tested on its
// own rows only, and the finish gets the cell's height.
TEST_F(UnequalWallSizes, FinishSearchMeasuresRowsByTheWallSizeInY) {
    form.repairfinish();
    EXPECT_EQ((std::array<long, 4>{form.finishx1, form.finishy1, form.finishx2, form.finishy2}),
              (std::array<long, 4>{9, 13, 14, 16}));
}

// Cells of 5 pixels, white the passage colour: `drawing` ('.' white) is the
// picture as its stage ended, so its white is the drawing's ground.
void paintGroundDrawing(Form57& form, const Art& drawing) {
    setStandardPalette(form);
    for (int k = 1; k <= 16; ++k) setColourClass(form, k, k <= 8);
    for (int k = 1; k <= 16; ++k) form.passagecolors.set(static_cast<std::size_t>(k), white);
    form.cursorcolor = form.palette[1] + 3;
    form.wallsizex = form.wallsizey = form.gridstepx = form.gridstepy = 5;
    form.creationmode = 1;
    paintArt(form.canvas, 0, 0, drawing);
    form.drawingground.set(std::make_shared<const Picture>(form.canvas.image()));
}

// A 3d-maze whose start lies on a cell the maze left clean, beside the white
// ground of the picture (cells of 5 pixels: the ground is the two left cells
// of the upper rows) and no maze cell, or on the ground itself. White is the
// passage colour, yet the ground is no maze: the start goes home, to the
// carved cell at the bottom right.
TEST(GroundBesideASquare, IsNoMazeCellToMoveTheStartOnto) {
    for (const long at : {6L, 1L}) {
        SCOPED_TRACE(at == 1 ? "on the ground" : "beside the ground");
        TempWorkDir workDir;
        HeadlessProgram program{20, 15};
        Form57& form = program.form;
        form.mazekind = 2;
        const Art drawing = {
            ".....###############", ".....###############", ".....###############", ".....###############",
            ".....###############", ".....###############", ".....###############", ".....###############",
            ".....###############", ".....###############", "####################", "####################",
            "####################", "####################", "####################",
        };
        paintGroundDrawing(form, drawing);
        paintArt(form.canvas, 16, 11, {"...", "...", "..."});
        form.startx1 = at, form.starty1 = at, form.startx2 = at + 2, form.starty2 = at + 2;
        form.homex1 = 16, form.homey1 = 11, form.homex2 = 18, form.homey2 = 13;
        form.repairstart();
        EXPECT_EQ((std::array<long, 4>{form.startx1, form.starty1, form.startx2, form.starty2}),
                  (std::array<long, 4>{16, 11, 18, 13}));
    }
}

// The finish and its fallback lie off the maze, so the finish is searched from
// the bottom-right. The first boxes it meets there are white ground of the
// picture (the lower right, cells of 5 pixels), which is passage colour yet no
// maze: the finish goes on past them, to the one carved cell.
TEST(GroundBesideASquare, IsNoMazeCellForTheFinishSearch) {
    TempWorkDir workDir;
    HeadlessProgram program{20, 15};
    Form57& form = program.form;
    form.lastcolumnx = 15;  // the lattice's last column and row in this window
    form.lastrowy = 10;
    const Art drawing = {
        "####################", "####################", "####################", "####################",
        "####################", "####################", "####################", "####################",
        "####################", "####################", "##########..........", "##########..........",
        "##########..........", "##########..........", "##########..........",
    };
    paintGroundDrawing(form, drawing);
    paintArt(form.canvas, 6, 6, {"...", "...", "..."});
    form.startx1 = 1, form.starty1 = 1, form.startx2 = 3, form.starty2 = 3;
    form.finishx1 = form.fallbackx1 = 1, form.finishy1 = form.fallbacky1 = 6;
    form.finishx2 = form.fallbackx2 = 3, form.finishy2 = form.fallbacky2 = 8;
    form.repairfinish();
    EXPECT_EQ((std::array<long, 4>{form.finishx1, form.finishy1, form.finishx2, form.finishy2}),
              (std::array<long, 4>{6, 6, 8, 8}));
}

}  // namespace
}  // namespace tarnwick::test
