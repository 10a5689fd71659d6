/*
 * Builds the test drawings and reads made mazes back. UnitLattice keeps open drawing cells as
 * multiples of its stride and paints them black on red, reachedFrom walks those cells
 * breadth-first from home, and the two readers judge a cell by the pixel one in from its top-left
 * corner. reachedUncarved chains these: it maps the state's pixel squares to drawing cells, walks
 * the drawing, and keeps walked cells showing no passage colour.
 */
#include "support/cell_picture.h"

#include <algorithm>
#include <deque>

#include "core/colours.h"

namespace tarnwick::test {

UnitLattice::UnitLattice(int width, int height, int wall, int stride)
    : width_(width), height_(height), wall_(wall), stride_(stride) {
    // Example: width 53, wall 5 gives (53 - 5) / 5 = 9 cells; stride 2 gives (9 - 1) / 2 + 1 = 5
    // units, on cells 0, 2, 4, 6 and 8.
    const long cellsAcross = (width - wall) / wall, cellsDown = (height - wall) / wall;
    across_ = (cellsAcross - 1) / stride + 1;
    down_ = (cellsDown - 1) / stride + 1;
}

// A unit is stored as its drawing cell, so unit (i, j) is open when cell (i * stride, j * stride)
// is.
bool UnitLattice::isOpen(long i, long j) const { return cells_.count({i * stride_, j * stride_}) != 0; }

void UnitLattice::open(long i1, long j1, long i2, long j2) {
    // Either corner may come first; the cells between units are filled as well, which is what
    // joins neighbouring units when the stride is 2.
    for (long j = std::min(j1, j2) * stride_; j <= std::max(j1, j2) * stride_; ++j)
        for (long i = std::min(i1, i2) * stride_; i <= std::max(i1, i2) * stride_; ++i) cells_.insert({i, j});
}

CellPicture UnitLattice::draw() const {
    constexpr std::uint32_t red = 0x0000FF, black = 0x000000;
    CellPicture out{Picture(width_, height_, red), cells_};
    for (const auto& [i, j] : cells_)
        for (long y = wall_ + j * wall_; y < wall_ + (j + 1) * wall_; ++y)
            for (long x = wall_ + i * wall_; x < wall_ + (i + 1) * wall_; ++x)
                out.picture.at(static_cast<int>(x), static_cast<int>(y)) = black;
    return out;
}

std::set<DrawingCell> reachedFrom(const std::set<DrawingCell>& cells, DrawingCell home, DrawingCell finish,
                                  int stride) {
    std::set<DrawingCell> seen{home};
    std::deque<DrawingCell> todo{home};
    constexpr long sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!todo.empty()) {
        const DrawingCell c = todo.front();
        todo.pop_front();
        // The finish is marked seen but never expanded, so the walk stops there and cells behind
        // it stay unreached.
        if (c == finish) continue;
        for (const auto& d : sides) {
            const DrawingCell n{c.first + d[0], c.second + d[1]};
            if (cells.count(n) == 0) continue;
            if (stride == 1) {
                if (seen.insert(n).second) todo.push_back(n);
                continue;
            }
            // The cell between two of the lattice's is passed, never stood on.
            const DrawingCell far{c.first + 2 * d[0], c.second + 2 * d[1]};
            if (cells.count(far) == 0) continue;
            // The middle cell counts as reached but is not queued, so the walk never turns in it.
            seen.insert(n);
            if (seen.insert(far).second) todo.push_back(far);
        }
    }
    return seen;
}

long carvedGridCells(const State& s, const Picture& shown, const Picture* before) {
    long cells = 0;
    const auto passage = [&s](const Picture& p, long x, long y) {
        // One pixel in from the corner lands inside the cell.
        return isPassageColourValue(s, p.at(static_cast<int>(x + 1), static_cast<int>(y + 1)));
    };
    // Only cells whose whole grid step fits in the picture are read.
    for (long y = s.wallsizey; y + s.gridstepy <= shown.height; y += s.gridstepy)
        for (long x = s.wallsizex; x + s.gridstepx <= shown.width; x += s.gridstepx)
            cells += passage(shown, x, y) && (before == nullptr || !passage(*before, x, y)) ? 1 : 0;
    return cells;
}

std::vector<DrawingCell> reachedUncarved(const CellPicture& drawing, const State& s, const Picture& shown) {
    const long wall = s.wallsizex;
    // Inverse of the lattice's layout: with wall 5, pixel x 11 gives 10 / 5 - 1 = cell 1, whose
    // pixels start at 5 + 5 = 10.
    auto cellOf = [wall](long x, long y) { return DrawingCell{(x - 1) / wall - 1, (y - 1) / wall - 1}; };
    const DrawingCell start = cellOf(s.startx1, s.starty1), finish = cellOf(s.finishx1, s.finishy1);
    std::vector<DrawingCell> uncarved;
    // A zero wall is kept from dividing, and the stride is at least 1.
    const int stride = static_cast<int>(std::max(s.gridstepx / std::max(wall, 1L), 1L));
    for (const DrawingCell& c : reachedFrom(drawing.cells, cellOf(s.homex1, s.homey1), finish, stride)) {
        const int x = static_cast<int>(wall + c.first * wall + 1), y = static_cast<int>(wall + c.second * wall + 1);
        if (c != start && c != finish && !isPassageColourValue(s, shown.at(x, y))) uncarved.push_back(c);
    }
    return uncarved;
}

}  // namespace tarnwick::test
