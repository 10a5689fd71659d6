/*
 * Splits the clean cells into pieces on the maze's own grid: only cells on multiples of the stride
 * count, and two of them a stride apart join when every cell between is clean too. Each piece is
 * flooded breadth-first from the smallest cell left, and its size is tallied.
 */
#include "support/clean_regions.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace tarnwick::test {

CleanPieces cleanPieces(const std::vector<DrawingCell>& clean, const State& s) {
    // Example: grid step 10 and wall 5 give stride 2; a zero wall gives 1.
    const long stride = s.wallsizex > 0 ? std::max(1L, static_cast<long>(s.gridstepx) / s.wallsizex) : 1;
    const std::set<DrawingCell> all(clean.begin(), clean.end());
    std::set<DrawingCell> left;
    for (const DrawingCell& c : clean)
        if (c.first % stride == 0 && c.second % stride == 0) left.insert(c);
    CleanPieces out;
    out.onGrid = static_cast<long>(left.size());
    // Neighbouring grid cells are joined where every cell between them is clean too.
    const auto joined = [&](DrawingCell from, long di, long dj) {
        for (long k = 1; k < stride; ++k)
            if (all.count({from.first + di * k, from.second + dj * k}) == 0) return false;
        return true;
    };
    while (!left.empty()) {
        const DrawingCell first = *left.begin();
        // Cells leave the set as they are queued, so none is counted in two pieces.
        left.erase(left.begin());
        std::deque<DrawingCell> todo{first};
        long size = 0;
        while (!todo.empty()) {
            const DrawingCell c = todo.front();
            todo.pop_front();
            ++size;
            for (const auto& [di, dj] : {std::pair{1L, 0L}, {-1L, 0L}, {0L, 1L}, {0L, -1L}}) {
                const DrawingCell n{c.first + di * stride, c.second + dj * stride};
                if (left.count(n) != 0 && joined(c, di, dj)) {
                    left.erase(n);
                    todo.push_back(n);
                }
            }
        }
        ++out.bySize[size];
        // Only a strictly larger piece replaces the largest, so a tie keeps the earlier piece.
        if (size > out.largest) out.largest = size, out.largestAt = first;
    }
    return out;
}

}  // namespace tarnwick::test
