// An example whose drawing a new, loaded or imported drawing replaced is chosen
// again: its item is no longer ticked, and the next "New maze " makes it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/colours.h"
#include "example_settings.h"
#include "files/example_pictures.h"
#include "platform/picture_files.h"
#include "support/headless_program.h"
#include "support/headless_work_dir.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

const char* const exampleItems[5] = {"", "usetemple", "usespace", "usediamond", "usetree"};
const char* const exampleCaptions[5] = {"", "temple.maze", "space-station.maze", "Diamond.maze",
                                        "Christmas-tree.maze"};

// Another drawing put in the example's place, by the menu in a script and by
// its procedure called at once.
struct Replacement {
    const char* name;
    const char* lines;
    void (*replace)(Form57&);
};

const Replacement replacements[] = {
    {"a new regular drawing", "menu \"Options\" \"New Tarnwick Drawing\" \"regular 2-d mazes\"\n",
     [](Form57& f) { f.startnewdrawing(0); }},
    {"a new 3d drawing", "menu \"Options\" \"New Tarnwick Drawing\" \"3d-mazes\"\n",
     [](Form57& f) { f.startnewdrawing(2); }},
    {"a new 3d-pipe drawing", "menu \"Options\" \"New Tarnwick Drawing\" \"3d-pipe-mazes\"\n",
     [](Form57& f) { f.startnewdrawing(1); }},
    {"a new drawing at a new wall size",
     "menu \"Options\" \"New Tarnwick Drawing\" \"New drawing and new wall size(in pixels)\"\n"
     "type \"12\"\nkey Enter\n",
     [](Form57& f) {
         f.newdrawing = 1;
         f.ui.setControlText("wallsizebox", "12");
         f.setwallsize(13);
     }},
    {"a loaded drawing", "menu \"Options\" \"Load Tarnwick Drawing\"\ntype \"plain\"\nkey Enter\n",
     [](Form57& f) { EXPECT_TRUE(f.loaddrawingfiles("plain")); }},
    {"an imported picture", "menu \"Options\" \"Import Bitmap\"\ntype \"plain\"\nkey Enter\n",
     [](Form57& f) {
         f.ui.setControlText("importbox", "plain");
         f.importbitmap(13);
     }},
};

// Each case runs the whole program in a fresh directory holding the examples'
// settings files and "plain": the diamond's settings with a picture of one
// colour that no example has, where no maze has room.
void prepareDirectory() {
    for (int example = 1; example <= 4; ++example)
        fs::copy_file(dataDir() / exampleFileName(example), exampleFileName(example));
    fs::copy_file(dataDir() / exampleFileName(3), "plain.maze");
    ASSERT_TRUE(savePictureFile(Picture(800, 600, 0x123456), "plain.bmp"));
}

// The example goes on at the first "New maze ", another drawing replaces it,
// and the example is chosen again and its maze made at the next "New maze ".
std::string chosenAgainScript(int example, const Replacement& r) {
    const std::string choose = "menu \"Maze Picture\" \"" + std::string(exampleCaptions[example]) + "\"\n";
    return "passes 3\nbutton \"Click to Begin\"\npasses 5\n" + choose +
           "passes 5\nmenu \"Maze Options\" \"New maze \"\npasses 20\nexpect-mode 0\n" + r.lines +
           "passes 5\n" + choose +
           "passes 5\nmenu \"Maze Options\" \"New maze \"\npasses 20\nexpect-messages 0\nuntil-mode 2 900000\n";
}

// The pixels of the example's picture that are no area (the maze paints only
// areas) that the window shows otherwise.
long examplePixelsMissing(const Form57& f, int example) {
    const Picture wanted = builtinPicture(example);
    const Picture& shown = f.canvas.image();
    long missing = 0;
    for (int y = 0; y < wanted.height; ++y)
        for (int x = 0; x < wanted.width; ++x)
            if (!isOpenColour(f, static_cast<long>(wanted.at(x, y))) && shown.at(x, y) != wanted.at(x, y)) ++missing;
    return missing;
}

TEST(ReplacedExample, IsMadeWhenChosenAgain) {
    for (int example = 1; example <= 4; ++example)
        for (const Replacement& r : replacements) {
            SCOPED_TRACE(std::string(exampleCaptions[example]) + " after " + r.name);
            TempWorkDir workDir;
            prepareDirectory();
            HeadlessProgram program;
            EXPECT_EQ(program.runScript(chosenAgainScript(example, r)), "");
            EXPECT_EQ(program.form.exampledrawing, example);
            EXPECT_EQ(program.form.programmode, 2);
            EXPECT_EQ(examplePixelsMissing(program.form, example), 0);
        }
}

// What a user sees of it in the menu: the item of an example whose drawing is
// gone from the window is not ticked.
TEST(ReplacedExample, LeavesNoExampleTicked) {
    for (int example = 1; example <= 4; ++example)
        for (const Replacement& r : replacements) {
            SCOPED_TRACE(std::string(exampleCaptions[example]) + " after " + r.name);
            TempWorkDir workDir;
            prepareDirectory();
            HeadlessProgram program;
            Form57& f = program.form;
            f.commandtaken = 0;
            f.menuHandlers.at(exampleItems[example])();
            ASSERT_TRUE(f.ui.menu(exampleItems[example]).checked);
            r.replace(f);
            for (int e = 1; e <= 4; ++e) EXPECT_FALSE(f.ui.menu(exampleItems[e]).checked) << exampleItems[e];
        }
}

}  // namespace
}  // namespace tarnwick::test
