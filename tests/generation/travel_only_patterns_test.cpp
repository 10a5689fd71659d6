// Patterns whose only move is "travel" (5) carve nothing themselves: the walker
// steers itself wherever such a pattern would take over, and the maze is made.
#include <fstream>
#include <string>

#include "directionpatterns/pattern_files.h"
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

class TravelOnlyPatterns : public MakingTest {
protected:
    // The four patterns of the maze kind, each the one move given.
    void writePatterns(const std::string (&moves)[4]) {
        for (long pattern = 1; pattern <= 4; ++pattern) {
            std::ofstream out(patternfilename(form.mazekind, pattern), std::ios::binary | std::ios::trunc);
            out << moves[pattern - 1] << "\r\n9999,88\r\n";
        }
    }
    void setKind(long kind) {
        form.mazekind = kind;
        form.gridstepx = form.gridstepy = kind == 1 ? 2 * wall : wall;
        form.scanx = form.wallsizex + 1 - form.gridstepx;
        form.scany = form.wallsizey + 1 - form.gridstepy;
    }
    // The open cells of the maze's own lattice that show no passage; a 3d-maze may
    // leave a cell that no plain step can enter, which its scan passes over.
    std::vector<LatticeCell> uncarvedCells() {
        std::vector<LatticeCell> left;
        const long step = form.gridstepx / wall;
        for (long row = 0; row < static_cast<long>(drawing.size()); row += step)
            for (long col = 0; col < static_cast<long>(drawing[0].size()); col += step)
                if (!carved({col, row}) && (form.mazekind == 1 || stillToCarve({col, row})))
                    left.push_back({col, row});
        return left;
    }
};

TEST_F(TravelOnlyPatterns, TheMazeIsMadeAllTheSame) {
    const Drawing field = {"S..........",
                           "...........",
                           "...........",
                           "...........",
                           "...........",
                           "...........",
                           "..........F"};
    const struct {
        const char* name;
        std::string moves[4];
    } patternSets[] = {
        {"every pattern travels", {"5", "5", "5", "5"}},
        {"only the down pattern carves", {"5", "5", "5", "4"}},
    };
    for (const long kind : {0L, 1L, 2L})
        for (const auto& set : patternSets)
            for (const unsigned seed : {1u, 7u, 12345u}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + ", " + set.name + ", seed " + std::to_string(seed));
                paintDrawing(field);
                setKind(kind);
                writePatterns(set.moves);
                form.random.seed(seed);
                ASSERT_TRUE(makeMaze()) << "making did not end";
                EXPECT_EQ(form.programmode, 2);
                // The scan of a 3d-maze passes over every cell while none is carved.
                EXPECT_TRUE(carved(drawingCells('S')[0]));
                EXPECT_TRUE(carved(drawingCells('F')[0]));
                EXPECT_EQ(uncarvedCells(), std::vector<LatticeCell>{});
            }
}

}  // namespace
}  // namespace tarnwick::test
