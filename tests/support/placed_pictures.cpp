#include "support/placed_pictures.h"

#include "support/thin_stroke_pictures.h"

namespace tarnwick::test {

namespace {

// The units of `drawing` and the cells between them, unit (0, 0) moved to `origin`.
void copyUnits(const CellPicture& drawing, int stride, UnitLattice& into, long originI, long originJ) {
    const auto floorUnit = [stride](long cell) { return cell / stride; };
    const auto ceilUnit = [stride](long cell) { return (cell + stride - 1) / stride; };
    for (const auto& [x, y] : drawing.cells)
        into.open(originI + floorUnit(x), originJ + floorUnit(y), originI + ceilUnit(x), originJ + ceilUnit(y));
}

// The window that holds `units` across and down.
int windowFor(long units, int wall, int stride) { return static_cast<int>(((units - 1) * stride + 2) * wall); }

}  // namespace

const char* smallDrawingName(SmallDrawing drawing) {
    switch (drawing) {
        case SmallDrawing::Maze: return "small-maze";
        case SmallDrawing::Square150: return "square-150";
        case SmallDrawing::Square75: return "square-75";
    }
    return "";
}

const char* placementName(Placement where) {
    switch (where) {
        case Placement::TopLeft: return "top-left";
        case Placement::TopRight: return "top-right";
        case Placement::BottomLeft: return "bottom-left";
        case Placement::BottomRight: return "bottom-right";
        case Placement::Centre: return "centre";
    }
    return "";
}

CellPicture smallPicture(SmallDrawing drawing, Placement where, int width, int height, std::uint64_t seed, int wall,
                         int stride) {
    // The maze: ten nodes and the nine units between, and a stub below.
    constexpr long mazeUnits = 19;
    long across = mazeUnits, down = mazeUnits + 1;
    if (drawing != SmallDrawing::Maze) {
        const long cells = (drawing == SmallDrawing::Square150 ? 150 : 75) / wall;
        across = down = (cells - 1) / stride + 1;
    }
    UnitLattice window(width, height, wall, stride);
    const long spareI = window.across() - across, spareJ = window.down() - down;
    const bool right = where == Placement::TopRight || where == Placement::BottomRight;
    const bool low = where == Placement::BottomLeft || where == Placement::BottomRight;
    const long i = where == Placement::Centre ? spareI / 2 : right ? spareI : 0;
    const long j = where == Placement::Centre ? spareJ / 2 : low ? spareJ : 0;
    if (drawing == SmallDrawing::Maze) {
        const int side = windowFor(mazeUnits, wall, stride);
        copyUnits(thinStrokePicture(ThinStroke::Maze, side, side, seed, wall, stride), stride, window, i, j);
        // The finish goes on the lowest cell: there, at the end of a stub, it cuts
        // nothing off. Under the last node but one: the finish's scan may start
        // one cell in from the window's last column.
        window.open(i + mazeUnits - 3, j + mazeUnits - 1, i + mazeUnits - 3, j + mazeUnits);
    } else {
        window.open(i, j, i + across - 1, j + down - 1);
    }
    return window.draw();
}

}  // namespace tarnwick::test
