/*
 * Paints a CellArt onto the headless program's canvas and reads the canvas back in the same
 * notation, so tests can set up a maze, run the form's walker or mends, and compare the two.
 * paint() also hands its ground to the form as the drawing's ground. read() asks the form about
 * passages and ground on grid lines, and looks at canvas colours only for cells.
 */
#include "underpasses/cell_art.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "core/colours.h"

namespace tarnwick::test {

namespace {
// read() tells cells apart by comparing canvas points with these values and the passage colours,
// so all of them must stay distinct.
constexpr long black = 0x000000, navy = 0x800000, red = 0x0000FF, gray = 0x808080;
}  // namespace

CellArtTest::CellArtTest() : form(program.form) {
    setStandardPalette(form);
    for (int k = 1; k <= 16; ++k) setColourClass(form, k, k <= 8);
    setExtraOpenColour(form);
    // Class k gets passage colour 0xF0E000 + k: class 1 gives blackPassage, class 2 navyPassage
    // and class 16 groundColour, the constants read() and the tests expect.
    for (int k = 1; k <= 16; ++k) form.passagecolors.set(static_cast<std::size_t>(k), 0xF0E000 + k);
    setWallSize(wall);
    form.cursorcolor = form.palette[1] + 3;
    form.picturedrawing = 1;
    form.shortunderpasses = 1;
    form.difficultylevel = 4;
    form.pathsize = 1;
    form.mazekind = 2;
    form.canvas.setScreenOnly(false);
}

void CellArtTest::setWallSize(long w) {
    wall = w;
    form.wallsizex = form.wallsizey = w;
    form.gridstepx = form.gridstepy = w;
}

// cellBox is handed x = wall + col * wall: with wall 10, cell (2, 1) is given (30, 20), so cell
// (0, 0) sits one wall in from the corner.
CellRect CellArtTest::box(Cell c) const { return cellBox(wall + c.col * wall, wall + c.row * wall, wall, wall); }

void CellArtTest::paint(const CellArt& art) {
    painted = art;
    form.trailunder.clear();  // a new maze, with no trail on it
    Canvas& canvas = form.canvas;
    // Gray fills the canvas and the new picture first, so whatever the art leaves out reads as
    // border.
    canvas.fillBox(0, 0, canvas.width() - 1, canvas.height() - 1, gray);
    auto drawing = std::make_shared<Picture>(static_cast<int>(canvas.width()), static_cast<int>(canvas.height()),
                                             static_cast<std::uint32_t>(gray));
    bool anyGround = false;
    auto ground = [&](long x1, long y1, long x2, long y2) {
        canvas.fillBox(x1, y1, x2, y2, groundColour);
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x) drawing->at(static_cast<int>(x), static_cast<int>(y)) = groundColour;
        anyGround = true;
    };
    // The cells first, then the grid lines, which reach into the cells' drawing cells.
    for (const bool cells : {true, false})
        for (std::size_t line = 0; line < art.size(); ++line)
            for (std::size_t i = 0; i < art[line].size(); ++i) {
                const char ch = art[line][i];
                const bool cellRow = line % 2 == 0;
                // Only even positions of even lines are cells; every other character is a grid
                // line, left to the other pass, and spaces leave gray.
                if ((cellRow && i % 2 == 0) != cells || ch == ' ') continue;
                // Cells and grid lines alike find their box at (i / 2, line / 2): art[2][5] is the
                // line right of cell (2, 1).
                const CellRect b = box({static_cast<long>(i / 2), static_cast<long>(line / 2)});
                if (cells && ch == 'o') {
                    ground(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1);
                    continue;
                }
                if (cells && ch == 'O') {
                    // A black frame around a ground box, which read() tells from 'o' by the pixel
                    // left of the box.
                    canvas.fillBox(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, black);
                    ground(b.x1, b.y1, b.x2, b.y2);
                    continue;
                }
                if (cells) {
                    const long drawn = ch == 'n' || ch == 'N' ? navy : ch == 'R' ? red : black;
                    canvas.fillBox(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, drawn);
                    const long colour = ch == '#'   ? blackPassage
                                        : ch == 'N' ? navyPassage
                                        : ch == 'c' ? static_cast<long>(form.cursorcolor)
                                                    : -1;
                    if (colour != -1) canvas.fillBox(b.x1, b.y1, b.x2, b.y2, colour);
                    continue;
                }
                // A grid line after a cell in a cell row, below one in a grid-line row;
                // a mark covers only its own cell's half.
                const long first = cellRow ? b.x2 + 1 : b.y2 + 1;
                // With first at F, '-' or '|' fill F and F+1, '>' or 'v' F alone, '<' or '^' F+1
                // alone, the two pixels read() samples.
                const long from = ch == '<' || ch == '^' ? first + 1 : first;
                const long to = ch == '>' || ch == 'v' ? first : first + 1;
                if (ch == 'o' && cellRow)
                    ground(from, b.y1, to, b.y2);
                else if (ch == 'o')
                    ground(b.x1, from, b.x2, to);
                else if (cellRow)
                    canvas.fillBox(from, b.y1, to, b.y2, blackPassage);
                else
                    canvas.fillBox(b.x1, from, b.x2, to, blackPassage);
            }
    // With no ground anywhere, the form gets no drawing ground.
    form.drawingground.set(anyGround ? std::move(drawing) : nullptr);
}

CellArt CellArtTest::read() const {
    auto passage = [this](long x, long y) { return form.mazepassageat(x, y); };
    auto ground = [this](long x, long y) { return form.mazepicture.ground(x, y); };
    auto line = [](bool nearOpen, bool farOpen, char open, char nearMark, char farMark) {
        return nearOpen && farOpen ? open : nearOpen ? nearMark : farOpen ? farMark : ' ';
    };
    CellArt art;
    for (std::size_t l = 0; l < painted.size(); ++l) {
        std::string text;
        for (std::size_t i = 0; i < painted[l].size(); ++i) {
            const Cell c{static_cast<long>(i / 2), static_cast<long>(l / 2)};
            const CellRect b = box(c);
            // In grid-line rows each even position is the line below that cell, read from the two
            // pixels under its box; odd positions are blank.
            if (l % 2 == 1) {
                if (i % 2 == 1) text += ' ';
                else if (ground(b.x1, b.y2 + 1) && ground(b.x1, b.y2 + 2)) text += 'o';
                else text += line(passage(b.x1, b.y2 + 1), passage(b.x1, b.y2 + 2), '|', 'v', '^');
                continue;
            }
            // The line right of a cell: both pixels open give '-', only the near one '>', only the
            // far one '<'.
            if (i % 2 == 1) {
                if (ground(b.x2 + 1, b.y1) && ground(b.x2 + 2, b.y1)) text += 'o';
                else text += line(passage(b.x2 + 1, b.y1), passage(b.x2 + 2, b.y1), '-', '>', '<');
                continue;
            }
            const long p = form.canvas.point(b.x1, b.y1);
            // A ground cell reads 'o' when the pixel left of its box is ground too, as painting
            // 'o' spreads one pixel out, and 'O' otherwise.
            text += ground(b.x1, b.y1) && p == groundColour ? (ground(b.x1 - 1, b.y1) ? 'o' : 'O')
                  : p == blackPassage ? '#' : p == navyPassage ? 'N' : p == form.cursorcolor ? 'c'
                  : p == black ? '.' : p == navy ? 'n' : p == red ? 'R' : '?';
        }
        art.push_back(text);
    }
    return art;
}

void CellArtTest::placeWalker(Cell c, long direction) {
    // Current and previous cell are the same box, so the walker has no step behind it.
    setCurrentCell(form, box(c));
    setPreviousCell(form, box(c));
    form.direction = direction;
    // Directions 1 to 4 step left, right, up and down by one wall.
    form.stepx = direction == 1 ? -wall : direction == 2 ? wall : 0;
    form.stepy = direction == 3 ? -wall : direction == 4 ? wall : 0;
    setLeadingEdge(form);
}

void CellArtTest::lookAhead(long k) {
    setLookCell(form, offsetCell(currentCell(form), k * form.stepx, k * form.stepy));
}

Cell CellArtTest::walkerCell() const { return {(form.cellx1 - 1) / wall - 1, (form.celly1 - 1) / wall - 1}; }
Cell CellArtTest::lookCellNow() const { return {(form.lookx1 - 1) / wall - 1, (form.looky1 - 1) / wall - 1}; }

}  // namespace tarnwick::test
