// A black shape on a ground of the passage colour (white), imported as a
// picture: the ground is a wall to the maze as a border colour would be. The
// maze stays closed inside the shape, its squares lie in the shape, the solve
// reaches the finish and the ground keeps every pixel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/colours.h"
#include "platform/picture_files.h"
#include "support/headless_program.h"

namespace tarnwick::test {
namespace {

// One character a block of pixels: '#' the black shape, 'r' red, '.' the ground.
using Shape = std::vector<std::string>;

const Shape centre = {
    "........................", "........................", "........................",
    "......############......", "......############......", "......############......",
    "......############......", "......############......", "......############......",
    "......############......", "......############......", "......############......",
    "......############......", "......############......", "......############......",
    "........................", "........................", "........................",
};
const Shape topLeftCorner = {
    "###########.............", "###########.............", "###########.............",
    "###########.............", "###########.............", "###########.............",
    "###########.............", "###########.............", "###########.............",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
};
const Shape bottomRightCorner = {
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    ".............###########", ".............###########", ".............###########",
    ".............###########", ".............###########", ".............###########",
    ".............###########", ".............###########", ".............###########",
};
// Blocks of one wall size, on the lattice: a border colour one cell wide
// between the shape and the ground.
const Shape framedInRed = {
    "........................", "........................", "...rrrrrrrrrrrrrrrrrr...",
    "...r################r...", "...r################r...", "...r################r...",
    "...r################r...", "...r################r...", "...r################r...",
    "...r################r...", "...r################r...", "...r################r...",
    "...r################r...", "...r################r...", "...r################r...",
    "...rrrrrrrrrrrrrrrrrr...", "........................", "........................",
};
// The walker begins in the left shape; the ground between is a wall to it.
const Shape twoShapes = {
    "........................", "........................", "..#########..#########..",
    "..#########..#########..", "..#########..#########..", "..#########..#########..",
    "..#########..#########..", "..#########..#########..", "..#########..#########..",
    "..#########..#########..", "..#########..#########..", "..#########..#########..",
    "..#########..#########..", "..#########..#########..", "..#########..#########..",
    "........................", "........................", "........................",
};
const Shape circle = {
    "........................", ".........######.........", ".......##########.......",
    "......############......", ".....##############.....", "....################....",
    "....################....", "....################....", "....################....",
    "....################....", "....################....", "....################....",
    "....################....", ".....##############.....", "......############......",
    ".......##########.......", ".........######.........", "........................",
};

constexpr std::uint32_t white = 0xFFFFFF, red = 0x0000FF, black = 0x000000;

struct Placed {
    const char* name;
    const Shape* shape;
    int block;  // 13 pixels cut through cells of every wall size and grid step
    char at(long x, long y) const {
        return (*shape)[static_cast<std::size_t>(y / block)][static_cast<std::size_t>(x / block)];
    }
};
const Placed shapes[] = {{"centre", &centre, 13},
                         {"top-left corner", &topLeftCorner, 13},
                         {"bottom-right corner", &bottomRightCorner, 13},
                         {"circle", &circle, 13},
                         {"framed in red", &framedInRed, 10},
                         {"two shapes", &twoShapes, 13}};

Picture pictureOf(const Placed& p, std::uint32_t ground) {
    Picture picture(static_cast<int>((*p.shape)[0].size()) * p.block, static_cast<int>(p.shape->size()) * p.block);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const char c = p.at(x, y);
            picture.at(x, y) = c == '#' ? black : c == 'r' ? red : ground;
        }
    return picture;
}

std::string importAndMake(const std::string& kind) {
    return "passes 3\nbutton \"Click to Begin\"\npasses 20\n"
           "menu \"Options\" \"New Tarnwick Drawing\" \"" + kind + "\"\npasses 5\n"
           "menu \"Options\" \"Import Bitmap\"\ntype shape\nkey Enter\npasses 3\n"
           "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 2\n"
           "menu \"Maze Options\" \"New maze \"\npasses 3\nuntil-mode 2 2000000\npasses 3\nsave made.bmp\n";
}
const std::string solve = "menu \"Maze Options\" \"Solve maze\"\npasses 2\nuntil-mode 4 1000000\nexpect-messages 0\n";

const char* const kinds[] = {"regular 2-d mazes", "3d-mazes", "3d-pipe-mazes"};

struct Ground {
    const char* name;
    std::uint32_t colour;
};
const Ground grounds[] = {{"white", white}, {"red", red}};

// The program run on the imported shape by `script` (which saves made.bmp).
struct ShapeRun {
    ShapeRun(const Placed& s, std::uint32_t groundColour, std::uint64_t seed)
        : shape(s), ground(groundColour), picture(pictureOf(s, groundColour)),
          program{picture.width, picture.height, 6'000'000} {
        program.form.random.seed(seed);
        program.platform.setClock(HeadlessPlatform::defaultClockStart + static_cast<double>(seed));
        EXPECT_TRUE(savePictureFile(picture, "shape.bmp"));
    }

    // The ground as the drawing had it, and no maze passage beside it: the
    // walk can only leave the shape through a pixel of the passage colour.
    void expectClosedOnUntouchedGround(const Picture& after) const {
        long changed = 0, open = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (shape.at(x, y) != '.') continue;
                if (after.at(x, y) != ground) ++changed;
                static constexpr int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& [dx, dy] : sides) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
                    if (shape.at(nx, ny) == '#' && isPathColourValue(program.form, static_cast<long>(after.at(nx, ny))))
                        ++open;
                }
            }
        EXPECT_EQ(changed, 0) << "ground pixels painted";
        EXPECT_EQ(open, 0) << "maze pixels beside the ground";
    }

    void expectSquaresInShape() const {
        const Form57& f = program.form;
        auto inside = [&](long x1, long y1, long x2, long y2) {
            if (x1 < 0 || y1 < 0 || x2 >= picture.width || y2 >= picture.height || x1 > x2 || y1 > y2) return false;
            for (long y = y1; y <= y2; ++y)
                for (long x = x1; x <= x2; ++x)
                    if (shape.at(x, y) != '#') return false;
            return true;
        };
        EXPECT_TRUE(inside(f.startx1, f.starty1, f.startx2, f.starty2))
            << "start " << f.startx1 << "," << f.starty1 << " - " << f.startx2 << "," << f.starty2;
        EXPECT_TRUE(inside(f.finishx1, f.finishy1, f.finishx2, f.finishy2))
            << "finish " << f.finishx1 << "," << f.finishy1 << " - " << f.finishx2 << "," << f.finishy2;
    }

    const Placed& shape;
    std::uint32_t ground;
    Picture picture;
    HeadlessProgram program;
};

std::optional<Picture> made() { return loadPictureFile("made.bmp"); }

// The computer makes the maze and solves it, on white as on red.
TEST(ShapeOnPassageGround, IsAClosedMazeWhoseSolveReachesTheFinish) {
    for (const Ground& g : grounds)
        for (const Placed& p : shapes)
            for (const char* kind : kinds)
                for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
                    SCOPED_TRACE(std::string(p.name) + " on " + g.name + ", " + kind + ", seed " + std::to_string(seed));
                    TempWorkDir dir;
                    ShapeRun run(p, g.colour, seed);
                    EXPECT_EQ(run.program.runScript(importAndMake(kind) + solve), "");
                    if (const std::optional<Picture> maze = made()) run.expectClosedOnUntouchedGround(*maze);
                    else ADD_FAILURE() << "no picture of the made maze";
                    run.expectSquaresInShape();
                    run.expectClosedOnUntouchedGround(run.program.form.canvas.image());
                    // The reach, the scan and the walker agree on the ground: no cell is given up.
                    EXPECT_FALSE(run.program.form.carvinggivenup);
                }
}

// The user's own order: the picture imported first, then a Create command or
// "New maze ". Blocks of one wall size put the shape's edge on a grid line, so
// the ground lies one pixel past it, where the first cell's crossing check
// looks for passages beside it.
TEST(ShapeOnPassageGround, ImportedOnTheLatticeThenCreatedIsMadeAndSolved) {
    struct Flow {
        const char* name;
        std::string before, make;
    };
    const std::string computer = "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 2\n";
    const std::string import = "menu \"Options\" \"Import Bitmap\"\ntype shape\nkey Enter\npasses 3\n";
    const std::string create3d = "menu \"Options\" \"Create 3d-mazes inside drawing\"\npasses 3\n";
    const std::string newMaze = "menu \"Maze Options\" \"New maze \"\npasses 3\n";
    auto newDrawing = [](const char* kind) {
        return std::string("menu \"Options\" \"New Tarnwick Drawing\" \"") + kind + "\"\npasses 5\n";
    };
    const Flow flows[] = {
        {"computer, import, create 3d", computer + import, create3d},
        {"import, create 3d, computer", import + create3d, computer},
        {"create 3d, then a new maze", computer + import + create3d + "until-mode 2 2000000\npasses 3\n", newMaze},
        {"new regular drawing, new maze", newDrawing(kinds[0]) + computer + import, newMaze},
        {"new 3d drawing, new maze", newDrawing(kinds[1]) + computer + import, newMaze},
        {"new 3d-pipe drawing, new maze", newDrawing(kinds[2]) + computer + import, newMaze},
    };
    const Placed onLattice[] = {{"centre", &centre, 10},
                                {"top-left corner", &topLeftCorner, 10},
                                {"bottom-right corner", &bottomRightCorner, 10},
                                {"circle", &circle, 10}};
    for (const Flow& flow : flows)
        for (const Placed& p : onLattice)
            for (const std::uint64_t seed : {1, 2, 3}) {
                SCOPED_TRACE(std::string(p.name) + ", " + flow.name + ", seed " + std::to_string(seed));
                TempWorkDir dir;
                ShapeRun run(p, white, seed);
                const std::string script = "passes 3\nbutton \"Click to Begin\"\npasses 20\n" + flow.before +
                                           flow.make + "until-mode 2 2000000\npasses 3\nsave made.bmp\n";
                EXPECT_EQ(run.program.runScript(script + solve), "");
                const std::optional<Picture> maze = made();
                if (!maze) {
                    ADD_FAILURE() << "no picture of the made maze";
                    continue;
                }
                run.expectClosedOnUntouchedGround(*maze);
                run.expectSquaresInShape();
                long carved = 0;
                for (int y = 0; y < maze->height; ++y)
                    for (int x = 0; x < maze->width; ++x)
                        if (p.at(x, y) == '#' &&
                            isPassageColourValue(run.program.form, static_cast<long>(maze->at(x, y))))
                            ++carved;
                EXPECT_GT(carved, 0) << "nothing carved";
            }
}

// "Reset end-points" searches the squares from the corners of the window, on
// the finished maze or, while it is made, on the maze's area: the ground is no
// maze cell to put them on.
TEST(ShapeOnPassageGround, ResetEndPointsPutsTheSquaresInTheShape) {
    const std::string reset = "menu \"Maze Options\" \"Reset end-points\"\npasses 3\n";
    const std::string whileMaking = "menu \"Maze Options\" \"New maze \"\npasses 3\n" + reset +
                                    "until-mode 2 2000000\npasses 3\nsave made.bmp\n";
    for (const Placed& p : shapes)
        for (const char* kind : kinds)
            for (const bool making : {true, false}) {
                SCOPED_TRACE(std::string(p.name) + ", " + kind + (making ? ", while making" : ", when made"));
                TempWorkDir dir;
                ShapeRun run(p, white, 1);
                std::string script = importAndMake(kind);
                if (making) script = script.substr(0, script.find("menu \"Maze Options\" \"New maze")) + whileMaking;
                else script += reset;
                EXPECT_EQ(run.program.runScript(script + solve), "");
                run.expectSquaresInShape();
            }
}

// The user moves a square by keys onto the maze cell beside it, or over one
// cell: pushed against the shape's edge it stays on the maze.
TEST(ShapeOnPassageGround, SquaresMovedByKeysStayInTheShape) {
    const char* const pushes[] = {"Left", "Right", "Up", "Down", "J", "L", "I", "K"};
    for (const char* kind : {"regular 2-d mazes", "3d-mazes"})
        for (const char* key : pushes) {
            SCOPED_TRACE(std::string(kind) + ", key " + key);
            TempWorkDir dir;
            ShapeRun run(shapes[0], white, 1);
            std::string presses;
            for (int i = 0; i < 25; ++i) presses += std::string("key ") + key + "\npasses 1\n";
            EXPECT_EQ(run.program.runScript(importAndMake(kind) + presses), "");
            run.expectSquaresInShape();
        }
}

}  // namespace
}  // namespace tarnwick::test
