// The kinds of the reach lattice's cells are kept from one read to the next and
// forgotten where the picture, the colours or the drawing's ground change: kept
// or read afresh, a cell shows the same kind. The lattices print as one
// character a cell ('0' closed, '1' permeable, '2' passage).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colours.h"
#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

using Kinds = std::vector<std::string>;

using AtTheBox = std::function<void(Form57&, const CellRect&)>;

struct KindChange {
    const char* name;
    long mazekind;
    // Changes the picture or what it is read with, at the box of the cell in the test.
    AtTheBox change;
    AtTheBox before = [](Form57&, const CellRect&) {};  // the picture as the kinds are first read
    // The cell's box starts this many pixels past a tile of the canvas's changes,
    // so that the pixels the change writes lie in a tile of their own.
    long pastTile = 0;
};

class CellKindsTest : public MakingTest {
protected:
    Kinds lattice(const std::function<std::uint8_t(long, long)>& kindOf) const {
        Kinds rows;
        for (long j = 0; j < form.walkerreach.rows; ++j) {
            rows.emplace_back();
            for (long i = 0; i < form.walkerreach.cols; ++i) rows.back() += static_cast<char>('0' + kindOf(i, j));
        }
        return rows;
    }
    Kinds kept() const {
        return lattice([this](long i, long j) { return form.walkercellkind(i, j); });
    }
    Kinds readAfresh() const {
        return lattice([this](long i, long j) { return form.readcellkind(i, j); });
    }
};

class KeptCellKinds : public CellKindsTest, public ::testing::WithParamInterface<KindChange> {
protected:
    // Open cells of five pixels, so that one of them starts where the test
    // needs it against the tiles.
    void paintOpenDrawing(long mazekind) {
        Drawing open(20, std::string(20, '.'));
        open.front().front() = 'S';
        open.back().back() = 'F';
        paintDrawing(open, 5);
        form.mazekind = mazekind;
        form.shortunderpasses = 0;
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;
        form.walkerreach.stale = true;
        ASSERT_TRUE(form.walkercanreach(form.cellx1, form.celly1));
        ASSERT_TRUE(form.walkerreach.filtering);
    }
    // The drawing cell whose box starts `pastTile` pixels right of and below a tile's corner.
    LatticeCell testedCell() const {
        LatticeCell c;
        while (box(c).x1 % Canvas::changeTileSide != GetParam().pastTile) ++c.col;
        while (box(c).y1 % Canvas::changeTileSide != GetParam().pastTile) ++c.row;
        return c;
    }
    // Its lattice cell.
    long cellIndex() const {
        const Form57::WalkerReach& r = form.walkerreach;
        const CellRect b = box(testedCell());
        return (b.y1 - r.originy) / r.step * r.cols + (b.x1 - r.originx) / r.step;
    }
};

// Every kind read and kept, then the change: the cell's kind changes, and the
// kept lattice follows it everywhere.
TEST_P(KeptCellKinds, FollowTheChange) {
    paintOpenDrawing(GetParam().mazekind);
    ASSERT_LT(testedCell().col, 19);
    ASSERT_LT(testedCell().row, 19);
    GetParam().before(form, box(testedCell()));
    const Kinds before = kept();
    ASSERT_EQ(before, readAfresh());
    GetParam().change(form, box(testedCell()));
    const Kinds after = readAfresh();
    const long c = cellIndex(), cols = form.walkerreach.cols;
    ASSERT_NE(before[static_cast<std::size_t>(c / cols)][static_cast<std::size_t>(c % cols)],
              after[static_cast<std::size_t>(c / cols)][static_cast<std::size_t>(c % cols)])
        << "the change leaves the cell's kind as it was";
    EXPECT_EQ(kept(), after);
}

// A long underpass's scan reads every second pixel of two rings: a border
// pixel on the first ring off that beat closes the cell to the one-ring scan
// only, and one on the second ring's corner then closes it to both.
void offTheLongScansBeat(Form57& f, const CellRect& b) { f.canvas.pset(b.x1 - 1, b.y1, f.palette[13]); }
void onTheSecondRingsCorner(Form57& f, const CellRect& b) { f.canvas.pset(b.x1 - 2, b.y1 - 2, f.palette[13]); }

// The box shows a passage colour, read as passage until a drawing that showed
// it already is the ground.
void passageInTheBox(Form57& f, const CellRect& b) { f.canvas.fillBox(b.x1, b.y1, b.x2, b.y2, passageColourOf(1)); }
void aGroundOfThatPicture(Form57& f, const CellRect&) {
    f.drawingground.set(std::make_shared<const Picture>(f.canvas.image()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptCellKinds,
    ::testing::Values(
        KindChange{"BorderPixelInTheBox", 2, [](Form57& f, const CellRect& b) { f.canvas.pset(b.x2, b.y2, f.palette[13]); }},
        KindChange{"BorderPixelOnTheRing", 2,
                   [](Form57& f, const CellRect& b) { f.canvas.pset(b.x1 - 1, b.y1 - 1, f.palette[13]); }},
        KindChange{"BorderPixelOnALongUnderpassSecondRing", 1, onTheSecondRingsCorner, offTheLongScansBeat, 1},
        KindChange{"PassageAtTheBoxEnd", 2,
                   [](Form57& f, const CellRect& b) { f.canvas.pset(b.x1, b.y2, passageColourOf(1)); }},
        KindChange{"TheWalkerOnIt", 2, [](Form57& f, const CellRect& b) { f.canvas.pset(b.x1, b.y1, f.palette[1] + 3); }},
        KindChange{"ScreenLayerOverIt", 2,
                   [](Form57& f, const CellRect& b) {
                       f.canvas.setScreenOnly(true);
                       f.canvas.pset(b.x1 + 1, b.y1 + 1, f.palette[13]);
                       f.canvas.setScreenOnly(false);
                   }},
        KindChange{"ItsColourMadeABorder", 2, [](Form57& f, const CellRect&) { setColourClass(f, 1, false); }},
        KindChange{"TheDrawingsGroundOnIt", 2, aGroundOfThatPicture, passageInTheBox}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole 3d make paints thousands of times between reads: what is kept at its
// end is what the picture shows.
TEST_F(CellKindsTest, KeptThroughAWholeMake) {
    paintDrawing({"S..........R....",
                  "......RR...R....",
                  "..R...RR........",
                  "..R.........RR..",
                  "..RRRR......RR..",
                  "........R......F"});
    form.mazekind = 2;
    ASSERT_TRUE(makeMaze());
    ASSERT_TRUE(form.walkerreach.filtering);
    EXPECT_EQ(kept(), readAfresh());
}

}  // namespace
}  // namespace tarnwick::test
