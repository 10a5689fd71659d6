// While the space station is the drawing, unticking navy keeps navy an area
// colour. A drawing of the user's own (new, loaded or imported) takes the
// station's place, and with it navy goes by its box again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/colours.h"
#include "core/geometry.h"
#include "example_settings.h"
#include "support/headless_program.h"
#include "support/pixel_art.h"

namespace tarnwick::test {
namespace {

constexpr long navy = 0x800000, yellow = 0x00FFFF;

// One character a drawing cell of 10 pixels, from (10, 10): '.' green, an area
// colour by default and in the station's settings, and 'n' navy; the rest of
// the window is yellow, a border colour.
const Art userDrawing = {
    "................",
    "................",
    "................",
    "................",
    "......nnnn......",
    "......nnnn......",
    "................",
    "................",
    "................",
    "................",
};
const Legend cellColours = {{'.', 0x008000}, {'n', navy}};
// A pixel inside a navy cell.
constexpr long navyX = 10 + 7 * 10 + 5, navyY = 10 + 4 * 10 + 5;

// Saves the drawing as "mine.maze" and "mine.bmp", with the temple's settings
// but start and finish on the drawing's first and last cell.
void saveUserDrawing() {
    HeadlessProgram maker;
    Form57& f = maker.form;
    applyExampleSettings(f, 1);
    f.canvas.setScreenOnly(false);
    f.canvas.fillBox(0, 0, f.canvas.width() - 1, f.canvas.height() - 1, yellow);
    for (std::size_t row = 0; row < userDrawing.size(); ++row)
        for (std::size_t col = 0; col < userDrawing[row].size(); ++col) {
            const long x = 10 + 10 * static_cast<long>(col), y = 10 + 10 * static_cast<long>(row);
            f.canvas.fillBox(x, y, x + 9, y + 9, cellColours.at(userDrawing[row][col]));
        }
    const CellRect first = cellBox(10, 10, 10, 10), last = cellBox(160, 100, 10, 10);
    f.startx1 = first.x1, f.starty1 = first.y1, f.startx2 = first.x2, f.starty2 = first.y2;
    f.finishx1 = last.x1, f.finishy1 = last.y1, f.finishx2 = last.x2, f.finishy2 = last.y2;
    f.savedrawingfiles("mine");
}

const std::string begin = "passes 3\nbutton \"Click to Begin\"\npasses 5\n";
const std::string chooseStation = "menu \"Maze Picture\" \"space-station.maze\"\npasses 5\n";
// Clicks the class boxes of these colours in "Edit Colors".
std::string untick(const std::vector<int>& colours) {
    std::string script = "menu \"Options\" \"Edit Colors\"\n";
    for (const int k : colours) script += "check " + std::to_string(k) + "\n";
    return script + "passes 3\nbutton \"Done\"\npasses 3\n";
}
const std::string untickNavy = untick({2});
// The area colours besides navy: by default and in the temple's settings, and in the station's.
const std::vector<int> defaultAreaColours = {1, 3, 4, 5, 6, 7, 8}, stationAreaColours = {3, 4, 5, 6, 7, 8, 9, 10};
const std::string makeMaze =
    "menu \"Maze Settings\" \"Maze creation\" \"(2)-Computer creates maze\"\npasses 3\n"
    "menu \"Maze Options\" \"New maze \"\nuntil-mode 2 2000000\npasses 3\n";
const std::string backToDrawing = "menu \"Maze Options\" \"Go back to Drawing\"\npasses 5\n";
const std::string noAreaColour =
    "menu \"Maze Options\" \"New maze \"\npasses 50\nexpect-mode 0\n"
    "expect-message \"The drawing has no room for a maze: no colour is ticked as an area. Tick a colour as an "
    "area.\"\n";
const std::string navyStays = "expect-pixel " + std::to_string(navyX) + " " + std::to_string(navyY) + " &H800000\n";

// The program as the given seed starts it, with the example files beside it.
struct SeededProgram {
    explicit SeededProgram(std::uint64_t seed) {
        for (int e = 1; e <= 4; ++e) std::filesystem::copy_file(dataDir() / exampleFileName(e), exampleFileName(e));
        program.platform.setClock(HeadlessPlatform::defaultClockStart + static_cast<double>(seed));
        program.form.random.seed(seed);
    }
    TempWorkDir dir;
    HeadlessProgram program{800, 600, 8'000'000};
};

// A seed under which "Click to Begin" picks the space station; none when none of the first few does.
std::optional<std::uint64_t> seedPickingTheStation() {
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        SeededProgram run(seed);
        if (run.program.runScript(begin).empty() && run.program.form.exampledrawing == 2) return seed;
    }
    return std::nullopt;
}

// How the space station became the drawing: picked by "Click to Begin", or chosen from the menu after it.
struct Selection {
    const char* name;
    std::string script;
    std::vector<int> areaColours;  // besides navy, after it
};

class StationNavy : public ::testing::Test {
protected:
    void SetUp() override {
        const auto seed = seedPickingTheStation();
        ASSERT_TRUE(seed) << "no seed picks the space station";
        pickingSeed = *seed;
        selections = {{"picked by Click to Begin", begin, defaultAreaColours},
                      {"chosen from the menu", begin + chooseStation, stationAreaColours}};
    }
    std::uint64_t pickingSeed = 0;
    std::vector<Selection> selections;
};

TEST_F(StationNavy, AUserDrawingInItsPlaceTakesNavyByItsBox) {
    const struct {
        const char* name;
        std::string script;
        bool navyShape;  // the drawing has navy cells for a maze to go round
        bool bringsClasses;  // the temple's, which the saved drawing has
    } replacements[] = {
        {"a new drawing", "menu \"Options\" \"New Tarnwick Drawing\" \"regular 2-d mazes\"\npasses 5\n", false, false},
        {"a new drawing at a new wall size",
         "menu \"Options\" \"New Tarnwick Drawing\" \"New drawing and new wall size(in pixels)\"\ntype 10\n"
         "key Enter\npasses 5\n",
         false, false},
        {"a loaded drawing", "menu \"Options\" \"Load Tarnwick Drawing\"\ntype mine\nkey Enter\npasses 5\n", true,
         true},
        {"an imported picture", "menu \"Options\" \"Import Bitmap\"\ntype mine\nkey Enter\npasses 5\n", true, false},
    };
    for (const Selection& selection : selections)
        for (const auto& r : replacements) {
            SCOPED_TRACE(std::string(r.name) + ", the station " + selection.name);
            SeededProgram run(pickingSeed);
            saveUserDrawing();
            std::string script = selection.script + r.script + untickNavy;
            if (r.navyShape) script += makeMaze + navyStays + backToDrawing;
            script += untick(r.bringsClasses ? defaultAreaColours : selection.areaColours) + noAreaColour;
            const Form57& f = run.program.form;
            EXPECT_EQ(run.program.runScript(script), "");
            EXPECT_EQ(f.exampledrawing, 2);
            EXPECT_EQ(f.bordercolors[2], navy);
            EXPECT_EQ(f.opencolors[2], openMarker(2));
            EXPECT_EQ(f.ui.control("Check2").caption, "Border Color");
        }
}

// Its maze made and the drawing stage back, the station is still the drawing.
TEST_F(StationNavy, WhileItIsTheDrawingNavyStaysAnAreaColour) {
    const std::string firstMaze = "menu \"Maze Options\" \"New maze \"\npasses 20\n" + makeMaze + backToDrawing;
    for (const Selection& selection : selections) {
        SCOPED_TRACE(std::string("the station ") + selection.name);
        SeededProgram run(pickingSeed);
        const Form57& f = run.program.form;
        EXPECT_EQ(run.program.runScript(selection.script + firstMaze + untickNavy), "");
        EXPECT_EQ(f.opencolors[2], navy);
        EXPECT_EQ(f.ui.control("Check2").value, 0);
    }
}

}  // namespace
}  // namespace tarnwick::test
