// A black shape with white holes in it (a ring, a letter's counter, a logo on
// white), imported as a picture and made in every kind: the holes are the
// drawing's ground, a wall to the maze. The maze stays closed towards every
// hole, the solve reaches the finish, and nothing is drawn in a hole.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/colours.h"
#include "platform/picture_files.h"
#include "support/headless_program.h"
#include "support/pixel_art.h"

namespace tarnwick::test {
namespace {

constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000;

// One character a block of pixels: '#' the black shape, '.' white (the ground
// around the shape and the holes in it).
struct Holes {
    const char* name;
    Art art;
    int block;
    // The holes lose the outer pixel of their edge blocks: blocks of 10 then
    // leave holes of whole cell boxes, edges beside the grid lines, where
    // whole blocks reach onto them.
    bool inset = false;

    bool whiteAt(long x, long y) const {
        auto at = [&](long i, long j) {
            return j < 0 || i < 0 || j >= static_cast<long>(art.size()) ||
                   i >= static_cast<long>(art[static_cast<std::size_t>(j)].size()) ||
                   art[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '.';
        };
        const long i = x / block, j = y / block;
        if (!at(i, j)) return false;
        if (!inset) return true;
        const long u = x % block, v = y % block;
        return !(u == 0 && !at(i - 1, j)) && !(u == block - 1 && !at(i + 1, j)) && !(v == 0 && !at(i, j - 1)) &&
               !(v == block - 1 && !at(i, j + 1));
    }
    int width() const { return static_cast<int>(art[0].size()) * block; }
    int height() const { return static_cast<int>(art.size()) * block; }
};

// Holes of several sizes in blocks of 13 pixels: their edges cut through the
// cells of every wall size.
const Art rooms = {
    "........................",
    ".######################.",
    ".######################.",
    ".###...#######...######.",
    ".###...#######...######.",
    ".#############...######.",
    ".######################.",
    ".#######.######..######.",
    ".######...#####..######.",
    ".#####.....####..######.",
    ".######...#############.",
    ".#######.##############.",
    ".######################.",
    ".###..##########....###.",
    ".###..##########....###.",
    ".######################.",
    ".######################.",
    "........................",
};
// A ring: one large hole.
const Art ring = {
    "........................",
    ".######################.",
    ".######################.",
    ".######################.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".####..............####.",
    ".######################.",
    ".######################.",
    ".######################.",
    "........................",
};
// Holes as a user draws them on the grid, for blocks of 10 pixels.
const Art onTheGrid = {
    "................................",
    ".##############################.",
    ".##############################.",
    ".######....###########...######.",
    ".######....###########...######.",
    ".######....###########...######.",
    ".##############################.",
    ".##############################.",
    ".####..#########....###########.",
    ".####..#########....###########.",
    ".##############################.",
    ".##############################.",
    ".##########......##############.",
    ".##########......#########..###.",
    ".#########################..###.",
    ".##############################.",
    ".##############################.",
    ".####....######################.",
    ".##############################.",
    ".##############################.",
    ".##############################.",
    "................................",
};

// Slots one cell wide at wall size 10: a dead end in line with one faces it
// across a single grid line.
const Art slots = {
    "................................",
    ".##############################.",
    ".##.......###########.....#####.",
    ".##############################.",
    ".####.######...#######.########.",
    ".####.################.########.",
    ".####.#######.########.########.",
    ".####.#######.#################.",
    ".####.#######.######.....######.",
    ".#############.################.",
    ".##..........#.################.",
    ".##############.######.##..####.",
    ".###.....#############.########.",
    ".#####################.###.####.",
    ".###.######......#####.###.####.",
    ".###.#####################.####.",
    ".###.#####################.####.",
    ".##############################.",
    "................................",
};
// Round holes in blocks of 7 pixels.
const Art round = {
    "..............................................",
    ".############################################.",
    ".############################################.",
    ".############################################.",
    ".############################################.",
    ".#######.....###############.################.",
    ".######.......############.....##############.",
    ".#####.........###########.....##############.",
    ".#####.........##########.......#############.",
    ".#####.........###########.....##############.",
    ".#####.........###########.....##############.",
    ".#####.........#############.########...#####.",
    ".######.......#######################...#####.",
    ".#######.....########################...#####.",
    ".############################################.",
    ".############################################.",
    ".###################.########################.",
    ".################.......#####################.",
    ".###############.........####################.",
    ".##############...........###################.",
    ".##############...........##########...######.",
    ".##############...........#########.....#####.",
    ".#############.............#######.......####.",
    ".##############...........########.......####.",
    ".######.#######...........########.......####.",
    ".#####...######...........#########.....#####.",
    ".####.....######.........###########...######.",
    ".#####...########.......#####################.",
    ".######.############.########################.",
    ".############################################.",
    ".############################################.",
    ".############################################.",
    ".############################################.",
    "..............................................",
};
const Holes shapes[] = {{"rooms off the grid", rooms, 13},
                        {"a ring off the grid", ring, 13},
                        {"round holes", round, 7},
                        {"holes on the grid lines", onTheGrid, 10},
                        {"holes of whole cell boxes", onTheGrid, 10, true},
                        {"slots of whole cell boxes", slots, 10, true}};

const char* const kinds[] = {"regular 2-d mazes", "3d-mazes", "3d-pipe-mazes"};

std::string importMakeAndSolve(const std::string& kind, long wall) {
    return "passes 3\nbutton \"Click to Begin\"\npasses 20\n"
           "menu \"Options\" \"New Tarnwick Drawing\" \"" + kind + "\"\npasses 5\n"
           "menu \"Options\" \"Import Bitmap\"\ntype shape\nkey Enter\npasses 3\n"
           "menu \"Options\" \"Change wall size\"\ntype " + std::to_string(wall) + "\nkey Enter\npasses 3\n"
           "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 2\n"
           "menu \"Maze Options\" \"New maze \"\npasses 3\nuntil-mode 2 4000000\npasses 3\nsave made.bmp\n"
           "menu \"Maze Options\" \"Solve maze\"\npasses 2\nuntil-mode 4 4000000\nexpect-messages 0\n";
}

// The picture around (x, y): 'o' the drawing's white as it was, 'X' where it
// changed, '.' the maze's way (passages, squares, trail), '#' the rest.
std::string around(const Holes& h, const Form57& f, const Picture& p, long x, long y) {
    std::ostringstream out;
    for (long v = y - 6; v <= y + 6; ++v) {
        for (long u = x - 12; u <= x + 12; ++u) {
            if (u < 0 || v < 0 || u >= p.width || v >= p.height) {
                out << ' ';
                continue;
            }
            const auto c = p.at(static_cast<int>(u), static_cast<int>(v));
            out << (h.whiteAt(u, v) ? (c == white ? 'o' : 'X') : isPathColourValue(f, static_cast<long>(c)) ? '.' : '#');
        }
        out << '\n';
    }
    return out.str();
}

// Every white pixel of the drawing kept, and no pixel of the maze's way beside one.
void expectHolesClosedAndClean(const Holes& h, const Form57& f, const Picture& p, const char* when) {
    for (long y = 0; y < p.height; ++y)
        for (long x = 0; x < p.width; ++x) {
            if (!h.whiteAt(x, y)) continue;
            if (p.at(static_cast<int>(x), static_cast<int>(y)) != white) {
                ADD_FAILURE() << when << ": painted in a hole at " << x << "," << y << "\n" << around(h, f, p, x, y);
                return;
            }
            static constexpr int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& [dx, dy] : sides) {
                const long nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || h.whiteAt(nx, ny)) continue;
                if (isPathColourValue(f, static_cast<long>(p.at(static_cast<int>(nx), static_cast<int>(ny))))) {
                    ADD_FAILURE() << when << ": the maze opens into a hole at " << nx << "," << ny << "\n"
                                  << around(h, f, p, nx, ny);
                    return;
                }
            }
        }
}

TEST(ShapeWithHoles, IsMadeClosedAndSolvedWithNothingDrawnInAHole) {
    for (const Holes& h : shapes)
        for (const char* kind : kinds)
            for (const long wall : {5, 10})
                for (const std::uint64_t seed : {1, 2, 3, 4}) {
                    SCOPED_TRACE(std::string(h.name) + ", " + kind + ", wall " + std::to_string(wall) + ", seed " +
                                 std::to_string(seed));
                    TempWorkDir dir;
                    Picture picture(h.width(), h.height());
                    for (int y = 0; y < picture.height; ++y)
                        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = h.whiteAt(x, y) ? white : black;
                    ASSERT_TRUE(savePictureFile(picture, "shape.bmp"));
                    HeadlessProgram program{picture.width, picture.height, 10'000'000};
                    program.form.random.seed(seed);
                    program.platform.setClock(HeadlessPlatform::defaultClockStart + static_cast<double>(seed));
                    EXPECT_EQ(program.runScript(importMakeAndSolve(kind, wall)), "");
                    if (const std::optional<Picture> made = loadPictureFile("made.bmp"))
                        expectHolesClosedAndClean(h, program.form, *made, "made");
                    else
                        ADD_FAILURE() << "no picture of the made maze";
                    expectHolesClosedAndClean(h, program.form, program.form.canvas.image(), "solved");
                }
}

}  // namespace
}  // namespace tarnwick::test
