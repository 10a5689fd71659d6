/*
 * Builds and inspects headless maze scenes for the solving tests. paintMaze turns character art
 * into canvas pixels, sets the wall size, grid step, lattice limits and square positions, and
 * records startCell and finishCell. Those two cells are shared state for the later helpers:
 * searchFromStart runs a breadth-first search from startCell over the art, and the distance, path
 * and trail helpers build on its map. expectOnlyTheTrailAdded then compares the canvas after
 * solveToTheEnd against that path, so paintMaze must run before any of them.
 */
#include "solving/solving_fixture.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <queue>
#include <utility>

#include "core/colours.h"

namespace tarnwick::test {

const MazeArt twisty = {
    "###########",
    "#S....#...#",
    "#.###.#.#.#",
    "#.#...#.#.#",
    "#.#.###.#.#",
    "#.#...#.#.#",
    "#.###.#.#.#",
    "#...#...#F#",
    "###########",
};

const MazeArt startInTheMiddle = {
    "###########",
    "#...#.....#",
    "#.#.#.###.#",
    "#.#...#S..#",
    "#.#####.###",
    "#.....#...#",
    "#####.###.#",
    "#F....#...#",
    "###########",
};

const MazeArt tee = {
    "#######",
    "#S....#",
    "###.###",
    "#F....#",
    "#######",
};

const MazeArt finishAbove = {
    "#########",
    "#F#.....#",
    "#.#.###.#",
    "#...#S..#",
    "#########",
};

void copyExampleSettings() {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(TARNWICK_DATA_DIR);
    // Each example file is copied into the current directory. copy_file with default options
    // throws if a file of that name is already there.
    for (const auto& entry : fs::directory_iterator(data)) fs::copy_file(entry.path(), entry.path().filename());
}

void standardColours(State& s) {
    setStandardPalette(s);
    // Entries 1 to 8 get one class flag and 9 to 16 the other.
    for (int k = 1; k <= 16; ++k) setColourClass(s, k, k <= 8);
    setExtraOpenColour(s);
    for (int k = 1; k <= 16; ++k) s.passagecolors.set(static_cast<std::size_t>(k), white);
    s.passagecolor = white;
    s.cursorcolor = s.palette[1] + 3;
    s.startcolor = startShifted;
    s.finishcolor = finishShifted;
    s.shortunderpasses = 1;
}

SolvingTest::SolvingTest(int width, int height)
    : program(width, height), form(program.form), platform(program.platform) {
    standardColours(form);
    // The tests start in mode 3, the mode the placing tests expect after a hand-over to the
    // solver.
    form.programmode = 3;
}

CellRect SolvingTest::box(Cell cell) const {
    const long w = form.wallsizex;
    // Art columns and rows 1 and 2 share lattice slot 0, 3 and 4 share slot 1, and so on. With w =
    // 10, cell (3, 5) gets origin x = 10 + 2*10 = 30, y = 10 + 1*10 = 20.
    return cellBox(w + (cell.col / 2) * w, w + (cell.row / 2) * w, w, w);
}

Pixel SolvingTest::centre(Cell cell) const {
    const CellRect b = box(cell);
    // With a wall of 10 the centre is 4 pixels in from the box's top-left corner on each axis.
    return {b.x1 + form.wallsizex / 2 - 1, b.y1 + form.wallsizey / 2 - 1};
}

void SolvingTest::paintMaze(const MazeArt& art, long wall) {
    form.wallsizex = form.wallsizey = wall;
    form.gridstepx = form.gridstepy = wall;
    form.canvas.setBackColour(black);
    // This is a full-surface copy that receives only the ground pixels. It is handed to the form
    // only if some 'o' was painted.
    auto drawing = std::make_shared<Picture>(form.canvas.width(), form.canvas.height(), static_cast<std::uint32_t>(black));
    bool anyGround = false;
    auto ground = [&](long x1, long y1, long x2, long y2) {
        form.canvas.fillBox(x1, y1, x2, y2, white);
        for (long y = y1; y <= y2; ++y)
            for (long x = x1; x <= x2; ++x) drawing->at(static_cast<int>(x), static_cast<int>(y)) = white;
        anyGround = true;
    };
    for (long r = 1; r < static_cast<long>(art.size()); ++r)
        for (long c = 1; c < static_cast<long>(art[r].size()); ++c) {
            if (art[r][c] != 'o') continue;
            // An even index is moved back to the cell before it, so a grid-line 'o' is placed
            // relative to the cell on its left or above.
            const CellRect b = box({r - (1 - r % 2), c - (1 - c % 2)});
            // A ground cell grows one pixel on every side; a ground line is the two pixels past
            // that cell's right or bottom edge.
            if (r % 2 == 1 && c % 2 == 1) ground(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1);
            else if (r % 2 == 1) ground(b.x2 + 1, b.y1, b.x2 + 2, b.y2);
            else if (c % 2 == 1) ground(b.x1, b.y2 + 1, b.x2, b.y2 + 2);
        }
    form.drawingground.set(anyGround ? std::move(drawing) : nullptr);
    for (long r = 1; r < static_cast<long>(art.size()); r += 2)
        for (long c = 1; c < static_cast<long>(art[r].size()); c += 2) {
            // An 'S' or 'F' that is missing leaves startCell or finishCell as it was before.
            if (art[r][c] == '#' || art[r][c] == 'o') continue;
            const CellRect b = box({r, c});
            form.canvas.fillBox(b.x1, b.y1, b.x2, b.y2, white);
            if (art[r][c] == 'S') startCell = {r, c};
            if (art[r][c] == 'F') finishCell = {r, c};
            // Only right and down openings are spanned, so each opening is painted once, from the
            // cell on its left or above.
            if (c + 2 < static_cast<long>(art[r].size()) && art[r][c + 1] == '.')
                spanBox(form.canvas, b, box({r, c + 2}), white);
            if (r + 2 < static_cast<long>(art.size()) && art[r + 1][c] == '.')
                spanBox(form.canvas, b, box({r + 2, c}), white);
        }
    // The last cell's origin: for 7-character rows, 7/2 - 1 = 2, so 10 + 2*10 = 30, the x of
    // column 5.
    form.lastcolumnx = wall + (static_cast<long>(art[0].size()) / 2 - 1) * wall;
    form.lastrowy = wall + (static_cast<long>(art.size()) / 2 - 1) * wall;
    const CellRect s = box(startCell), f = box(finishCell);
    form.startx1 = s.x1, form.starty1 = s.y1, form.startx2 = s.x2, form.starty2 = s.y2;
    form.finishx1 = f.x1, form.finishy1 = f.y1, form.finishx2 = f.x2, form.finishy2 = f.y2;
    form.startunder = form.finishunder = white;
}

std::map<Cell, Cell> SolvingTest::searchFromStart(const MazeArt& art) const {
    // The start maps to itself. This marks it as visited and also ends the walks back in the
    // helpers below.
    std::map<Cell, Cell> cameFrom{{startCell, startCell}};
    std::queue<Cell> todo;
    todo.push(startCell);
    while (!todo.empty()) {
        const Cell at = todo.front();
        todo.pop();
        for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            const Cell next{at.row + 2 * dr, at.col + 2 * dc};
            // The character between two cells decides the step, and it is read without a bounds
            // check. A '.' is therefore expected never to lie on the art's outer frame.
            if (art[at.row + dr][at.col + dc] != '.' || cameFrom.count(next)) continue;
            cameFrom[next] = at;
            todo.push(next);
        }
    }
    return cameFrom;
}

std::map<Cell, long> SolvingTest::distancesFromStart(const MazeArt& art) const {
    const auto cameFrom = searchFromStart(art);
    std::map<Cell, long> d;
    for (const auto& [cell, from] : cameFrom) {
        long length = 0;
        // The search is breadth-first, so this count of steps back to S is the shortest path
        // length.
        for (Cell c = cell; !(c == startCell); c = cameFrom.at(c)) ++length;
        d[cell] = length;
    }
    return d;
}

std::vector<Cell> SolvingTest::pathFromStartToFinish(const MazeArt& art) const {
    // If F was never reached, cameFrom.at throws std::out_of_range.
    const auto cameFrom = searchFromStart(art);
    std::vector<Cell> path{finishCell};
    while (!(path.back() == startCell)) path.push_back(cameFrom.at(path.back()));
    return {path.rbegin(), path.rend()};
}

std::set<std::pair<long, long>> SolvingTest::trailPixels(const std::vector<Cell>& path) const {
    std::set<std::pair<long, long>> pixels;
    const CellRect s = box(startCell);
    for (long y = s.y1; y <= s.y2; ++y)
        for (long x = s.x1; x <= s.x2; ++x) pixels.insert({x, y});
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Pixel a = centre(path[i - 1]), b = centre(path[i]);
        // Neighbouring centres differ on one axis only, so this rectangle is a straight line one
        // pixel wide.
        for (long y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            for (long x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) pixels.insert({x, y});
    }
    return pixels;
}

std::set<std::pair<long, long>> SolvingTest::pixelsOf(long colour) const {
    std::set<std::pair<long, long>> pixels;
    for (long y = 0; y < form.canvas.height(); ++y)
        for (long x = 0; x < form.canvas.width(); ++x)
            if (form.canvas.point(x, y) == colour) pixels.insert({x, y});
    return pixels;
}

void SolvingTest::expectOnlyTheTrailAdded(const MazeArt& art, const Picture& maze) {
    const auto expected = trailPixels(pathFromStartToFinish(art));
    EXPECT_EQ(pixelsOf(startShifted), expected);
    const CellRect f = box(finishCell);
    for (long y = 0; y < form.canvas.height(); ++y)
        for (long x = 0; x < form.canvas.width(); ++x) {
            // Trail pixels are skipped here because the equality check above has already covered
            // them.
            if (expected.count({x, y})) continue;
            const bool inFinish = x >= f.x1 && x <= f.x2 && y >= f.y1 && y <= f.y2;
            const long want = inFinish ? finishShifted : static_cast<long>(maze.at(x, y));
            // ASSERT returns from the function at the first wrong pixel, rather than reporting
            // every one.
            ASSERT_EQ(form.canvas.point(x, y), want) << "at (" << x << ", " << y << ")";
        }
}

void SolvingTest::solveToTheEnd(std::uint64_t passBudget) {
    platform.setPassBudget(passBudget);
    // Once solved, leave for the drawing stage, which paints nothing on the way out.
    platform.setFeeder([this](HeadlessPlatform&) {
        // Mode 4 marks the maze as solved, and switching to 0 ends the stage.
        if (form.programmode == 4) form.programmode = 0;
    });
    // A ProgramEnd escaping solvestage is reported as the pass budget running out.
    try {
        form.solvestage();
    } catch (const ProgramEnd&) {
        ADD_FAILURE() << "the walker did not reach the finish within " << passBudget << " passes";
    }
    platform.setFeeder({});
}

}  // namespace tarnwick::test
