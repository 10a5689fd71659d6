// A mazefile whose four patterns of its maze kind only travel (5) still makes a
// maze in the temple: the finish is placed away from the start.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "example_settings.h"
#include "support/headless_program.h"

namespace tarnwick::test {
namespace {

namespace fs = std::filesystem;

// The temple made as a maze of this kind, with that kind's four pattern sections
// each the one move 5. Sections come in the order regular, 3d, 3d-pipe.
std::string travellingTemple(long kind) {
    const std::string temple = fileBytes(dataDir() / exampleFileName(1));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < temple.size(); at = end + 2) {
        end = temple.find("\r\n", at);
        if (end == std::string::npos) end = temple.size();
        lines.push_back(temple.substr(at, end - at));
    }
    std::vector<std::string> record = recordInFile((dataDir() / exampleFileName(1)).string());
    record[19] = std::to_string(kind);
    if (kind == 1) record[17] = record[18] = "20";  // a 3d-pipe maze steps two cells
    const int firstSection = kind == 0 ? 0 : kind == 2 ? 4 : 8;
    std::string sections;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int section = static_cast<int>(k - 1) / 2;
        const bool move = (k - 1) % 2 == 0;
        sections += (move && section >= firstSection && section < firstSection + 4 ? "5" : lines[k]) + "\r\n";
    }
    return mazefileText(record, sections);
}

TEST(TravelOnlyMazefile, MakesAMazeWithTheFinishAwayFromTheStart) {
    for (const long kind : {0L, 2L, 1L}) {
        for (const std::uint64_t seed : {1u, 4u}) {
            SCOPED_TRACE("maze kind " + std::to_string(kind) + ", seed " + std::to_string(seed));
            TempWorkDir dir;
            for (int e = 2; e <= 4; ++e) fs::copy_file(dataDir() / exampleFileName(e), exampleFileName(e));
            writeFileBytes(exampleFileName(1), travellingTemple(kind));
            HeadlessProgram program{800, 600, 8'000'000};
            program.platform.setClock(HeadlessPlatform::defaultClockStart + static_cast<double>(seed));
            program.form.random.seed(seed);
            const std::string failures = program.runScript(
                "passes 3\nbutton \"Click to Begin\"\npasses 5\nmenu \"Maze Picture\" \"temple.maze\"\npasses 5\n"
                "menu \"Maze Options\" \"New maze \"\npasses 20\nmenu \"Maze Options\" \"New maze \"\n"
                "until-mode 2 3000000\npasses 3\n");
            EXPECT_EQ(failures, "");
            const Form57& f = program.form;
            EXPECT_EQ(f.mazekind, kind);
            EXPECT_TRUE(f.finishx1 != f.startx1 || f.finishy1 != f.starty1) << "the finish is on the start";
        }
    }
}

}  // namespace
}  // namespace tarnwick::test
