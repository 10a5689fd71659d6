#include "clean_pieces.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/colours.h"

namespace tarnwick::bench {

CleanPieces cleanPieces(const std::vector<test::DrawingCell>& clean, const State& s) {
    const long stride = s.wallsizex > 0 ? std::max(1L, static_cast<long>(s.gridstepx) / s.wallsizex) : 1;
    const std::set<test::DrawingCell> all(clean.begin(), clean.end());
    std::set<test::DrawingCell> left;
    for (const test::DrawingCell& c : clean)
        if (c.first % stride == 0 && c.second % stride == 0) left.insert(c);
    CleanPieces out;
    out.onGrid = static_cast<long>(left.size());
    // Neighbouring grid cells are joined where every cell between them is clean too.
    const auto joined = [&](test::DrawingCell from, long di, long dj) {
        for (long k = 1; k < stride; ++k)
            if (all.count({from.first + di * k, from.second + dj * k}) == 0) return false;
        return true;
    };
    while (!left.empty()) {
        const test::DrawingCell first = *left.begin();
        left.erase(left.begin());
        std::deque<test::DrawingCell> todo{first};
        long size = 0;
        while (!todo.empty()) {
            const test::DrawingCell c = todo.front();
            todo.pop_front();
            ++size;
            for (const auto& [di, dj] : {std::pair{1L, 0L}, {-1L, 0L}, {0L, 1L}, {0L, -1L}}) {
                const test::DrawingCell n{c.first + di * stride, c.second + dj * stride};
                if (left.count(n) != 0 && joined(c, di, dj)) {
                    left.erase(n);
                    todo.push_back(n);
                }
            }
        }
        ++out.bySize[size];
        if (size > out.largest) out.largest = size, out.largestAt = first;
    }
    return out;
}

test::CellPicture drawnCells(const State& s, const Picture& made) {
    const long wall = s.wallsizex;
    // A carved cell shows a passage colour; one left clean is open colour
    // throughout, as making found it: a cell the drawing only partly covers is
    // no cell of the maze.
    const auto drawn = [&](long x, long y) {
        if (isPassageColour(s, made.at(static_cast<int>(x + 1), static_cast<int>(y + 1)))) return true;
        for (long py = y; py < y + wall; ++py)
            for (long px = x; px < x + wall; ++px)
                if (!isOpenColour(s, made.at(static_cast<int>(px), static_cast<int>(py)))) return false;
        return true;
    };
    test::CellPicture drawing;  // the cells alone: reading them back needs no picture
    for (long j = 0; wall + (j + 1) * wall <= made.height; ++j)
        for (long i = 0; wall + (i + 1) * wall <= made.width; ++i)
            if (drawn(wall + i * wall, wall + j * wall)) drawing.cells.insert({i, j});
    return drawing;
}

}  // namespace tarnwick::bench
