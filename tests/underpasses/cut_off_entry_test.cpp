// Where no other mend opens a clean piece, a cell of it beside a passage is
// joined to that passage and on to the clean cell beyond it, for the walker
// to carve on from there. That cell beyond must lead on: a dead end that no
// step leaves, its closed end facing a passage, would read to the solve as
// an underpass's mouth.
#include <algorithm>
#include <string>
#include <vector>

#include "underpasses/cell_art.h"

namespace tarnwick::test {
namespace {

// Cells of the art that are dead ends whose closed end faces a passage, but
// for the mouths and landings of tunnels dug.
std::vector<Cell> falseMouths(const CellArt& art, const std::vector<Cell>& dug) {
    auto at = [&](long line, long i) {
        return line >= 0 && i >= 0 && line < static_cast<long>(art.size()) &&
                       i < static_cast<long>(art[static_cast<std::size_t>(line)].size())
                   ? art[static_cast<std::size_t>(line)][static_cast<std::size_t>(i)]
                   : ' ';
    };
    std::vector<Cell> mouths;
    for (long line = 0; line < static_cast<long>(art.size()); line += 2)
        for (long i = 0; i < static_cast<long>(art[static_cast<std::size_t>(line)].size()); i += 2) {
            if (at(line, i) != '#') continue;
            // Left, right, up, down, as steps over the art.
            static constexpr long sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            int open = 0, side = 0;
            for (int s = 0; s < 4; ++s) {
                const char link = at(line + sides[s][1], i + sides[s][0]);
                if (link == '-' || link == '|') ++open, side = s;
            }
            const Cell cell{i / 2, line / 2};
            if (open != 1 || at(line - 2 * sides[side][1], i - 2 * sides[side][0]) != '#') continue;
            if (std::find(dug.begin(), dug.end(), cell) == dug.end()) mouths.push_back(cell);
        }
    return mouths;
}

class CutOffEntry : public CellArtTest {
protected:
    // The computer making a 3d maze on `art`, with the walker on `walker`, and
    // the drawing as it was before making: the art with every passage clean.
    void makingOn(CellArt art, Cell walker) {
        // Read back as wide as the widest row, every grid line included.
        std::size_t width = 0;
        for (const std::string& line : art) width = std::max(width, line.size());
        for (std::string& line : art) line.resize(width, ' ');
        CellArt drawn = art;
        for (std::string& line : drawn)
            for (char& ch : line) ch = ch == '#' ? '.' : ch == '-' || ch == '|' ? ' ' : ch;
        paint(drawn);
        drawing = form.canvas.image();
        paint(art);
        form.mazekind = 2;
        form.creationmode = 1;
        form.gridstepx = form.gridstepy = wall;
        placeWalker(walker, 2);
        const CellRect home = box(walker);
        form.homex1 = home.x1, form.homey1 = home.y1, form.homex2 = home.x2, form.homey2 = home.y2;
        form.walkercanreach(form.cellx1, form.celly1);
        ASSERT_TRUE(form.walkerreach.filtering);
        const ReachLattice& r = form.walkerreach;
        form.cutoffmends.reopened.assign(static_cast<std::size_t>(r.cols * r.rows), false);
    }
    // The cell of the reach's lattice under an art cell.
    long latticeCell(Cell c) const {
        const ReachLattice& r = form.walkerreach;
        return (box(c).y1 - r.originy) / r.step * r.cols + (box(c).x1 - r.originx) / r.step;
    }
    Picture drawing;
};

// The clean cell (4, 2) lies between two dead ends that face it, (3, 2) and
// (5, 2); below it (4, 3) heads the clean row (4, 3) to (10, 3), and below that
// runs a passage. A tunnel dug down column 3 from (3, 0) crosses under (3, 2)
// and row 4 and closed (3, 3) as a box between them: no step enters (4, 3)
// beside that box, nor any other of those eight cells. Joined to a dead end,
// the cell would lead only to (4, 3), which the walker cannot step on from (a
// step right would run beside the passage below): a dead end whose closed
// end faces that passage, which the solve would read as an underpass's mouth.
// (As a 3d make of the corridor into a block at 1920x1080, seed 1, left it.)
TEST_F(CutOffEntry, LeadsOnlyWhereTheWalkerStepsOnFromTheCellBeyond) {
    const CellArt art = {"#-#-#-#-#-#-#-#-#-#-#",
                         "|     |             |",
                         "# R R # R R R R R R #",
                         "|                   |",
                         "#-#-#-# . #-#-#-#-#-#",
                         "|",
                         "# R R # . . . . . . .",
                         "|",
                         "#-#-#-#-#-#-#-#-#-#-#",
                         "|",
                         "# R R # R R R R R R R",
                         "|     |",
                         "#-#-#-# R R R R R R R"};
    makingOn(art, {0, 6});
    const CellRect from = box({3, 0});
    form.cutoffmends.dugunderpasses.push_back({from.x1, from.y1, 0, 1, 6, {0}, {1, 3}});
    const std::vector<Cell> tunnel{{3, 1}, {3, 5}};  // its mouth and its landing
    ASSERT_EQ(falseMouths(read(), tunnel), std::vector<Cell>{}) << "before the mend";
    for (const Cell c : {Cell{4, 2}, Cell{4, 3}, Cell{5, 3}, Cell{10, 3}}) {
        form.scanx = box(c).x1, form.scany = box(c).y1;
        EXPECT_FALSE(form.scanwaitson(form.scanx, form.scany)) << "a step enters (" << c.col << "," << c.row << ")";
    }
    const long c = latticeCell({4, 2}), cols = form.walkerreach.cols;
    form.cutoffmends.openentry(c % cols, c / cols, drawing);
    const CellArt after = read();
    EXPECT_EQ(falseMouths(after, tunnel), std::vector<Cell>{}) << ::testing::PrintToString(after);
}

}  // namespace
}  // namespace tarnwick::test
