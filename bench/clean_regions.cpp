#include "clean_regions.h"

#include "core/colours.h"

namespace tarnwick::bench {

test::CellPicture drawnCells(const State& s, const Picture& made) {
    const long wall = s.wallsizex;
    // A carved cell shows a passage colour; one left clean is open colour
    // throughout, as making found it: a cell the drawing only partly covers is
    // no cell of the maze.
    const auto drawn = [&](long x, long y) {
        if (isPassageColourValue(s, made.at(static_cast<int>(x + 1), static_cast<int>(y + 1)))) return true;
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
