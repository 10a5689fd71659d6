/*
 * Paints a LatticeArt onto its own canvas and reads it back in the same notation, so mends tests
 * can compare before and after. The constructor paints the drawing layer per cell and keeps it as
 * drawing, then lays passages and open grid lines over it; cellkind, passageat and read go only by
 * canvas pixels.
 */
#include "generation/mends_lattice.h"

#include <algorithm>

namespace tarnwick::test {

namespace {

// Only even lines hold cells, alternating with line characters: "#-#" gives two cells.
long columnsOf(const LatticeArt& art) {
    std::size_t widest = 0;
    for (std::size_t line = 0; line < art.size(); line += 2) widest = std::max(widest, art[line].size());
    return static_cast<long>(widest + 1) / 2;
}

// Past a line's end reads as a space: a closed grid line or a border cell.
char at(const LatticeArt& art, std::size_t line, std::size_t i) {
    return line < art.size() && i < art[line].size() ? art[line][i] : ' ';
}

}  // namespace

MendsLattice::MendsLattice(const LatticeArt& art, long step)
    : grid{1, 1, step, columnsOf(art), static_cast<long>(art.size() + 1) / 2},
      canvas(static_cast<int>(1 + grid.cols * step), static_cast<int>(1 + grid.rows * step)) {
    canvas.setScreenOnly(false);
    canvas.fillBox(0, 0, canvas.width() - 1, canvas.height() - 1, border);
    // Each cell's drawing cell takes in the grid lines on its four sides.
    for (long j = 0; j < grid.rows; ++j)
        for (long i = 0; i < grid.cols; ++i) {
            const auto [x, y] = grid.corner(i, j);
            const char ch = at(art, static_cast<std::size_t>(2 * j), static_cast<std::size_t>(2 * i));
            // Boxes step pixels wide, starting one pixel before the corner, tile the canvas and
            // take in the grid lines.
            canvas.fillBox(x - 1, y - 1, x + step - 2, y + step - 2, ch == 'R' || ch == ' ' ? border : clean);
        }
    drawing = canvas.image();
    for (long j = 0; j < grid.rows; ++j)
        for (long i = 0; i < grid.cols; ++i) {
            const auto [x, y] = grid.corner(i, j);
            const std::size_t line = static_cast<std::size_t>(2 * j), col = static_cast<std::size_t>(2 * i);
            // With step 6 and corner x, the cell's passage is x..x+3 and its right grid line
            // x+4..x+5. Lines are painted even beside a cell that is not '#'.
            if (at(art, line, col) == '#') canvas.fillBox(x, y, x + step - 3, y + step - 3, passage);
            if (at(art, line, col + 1) != ' ') canvas.fillBox(x + step - 2, y, x + step - 1, y + step - 3, passage);
            if (at(art, line + 1, col) != ' ') canvas.fillBox(x, y + step - 2, x + step - 3, y + step - 1, passage);
        }
}

std::uint8_t MendsLattice::cellkind(long i, long j) const {
    const auto [x, y] = grid.corner(i, j);
    const long colour = canvas.point(x, y);
    // Judged by the corner pixel alone.
    return colour == passage ? 2 : colour == clean ? 1 : 0;
}

bool MendsLattice::keptcell(long x, long y) const {
    for (const auto& [col, row] : squares)
        if (grid.corner(col, row) == std::pair{x, y}) return true;
    return false;
}

LatticeArt MendsLattice::read() const {
    LatticeArt art;
    const long far = grid.step - 2;
    // A grid line is open when both cells show a passage at their sides of it.
    auto line = [&](long xa, long ya, long xb, long yb) {
        const bool a = passageat(xa, ya), b = passageat(xb, yb);
        // far and far + 1 are the grid line's two pixels.
        return a && b ? '-' : a || b ? '?' : ' ';
    };
    for (long j = 0; j < grid.rows; ++j) {
        std::string cells, below;
        for (long i = 0; i < grid.cols; ++i) {
            const auto [x, y] = grid.corner(i, j);
            const std::uint8_t kind = cellkind(i, j);
            cells += kind == 2 ? '#' : kind == 1 ? '.' : 'R';
            if (i + 1 < grid.cols) cells += line(x + far, y, x + far + 1, y);
            const char down = j + 1 < grid.rows ? line(x, y + far, x, y + far + 1) : ' ';
            below += down == '-' ? '|' : down;
            if (i + 1 < grid.cols) below += ' ';
        }
        while (!below.empty() && below.back() == ' ') below.pop_back();
        art.push_back(cells);
        if (j + 1 < grid.rows) art.push_back(below);
    }
    return art;
}

}  // namespace tarnwick::test
