// The sweep's drawn families: each is one piece a walk covers, on the lattice
// of the kind it is drawn for, and the ones joined along a tree close no ring.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "drawn_families.h"

namespace tarnwick::bench {
namespace {

using test::DrawingCell;

struct Size {
    int width, height, wall;
};
constexpr Size sizes[] = {{800, 600, 5}, {800, 600, 8}, {1280, 1024, 5}, {1920, 1080, 8}, {160, 120, 5}};

// Closed cells (in the lattice and one cell around it) that no way of closed
// cells, corner to corner too, joins to the lattice's edge: a ring of drawing
// cells encloses them.
long enclosedCells(const std::set<DrawingCell>& open, long across, long down) {
    const auto outside = [&](long i, long j) { return i < 0 || j < 0 || i >= across || j >= down; };
    std::set<DrawingCell> seen{{-1, -1}};
    std::deque<DrawingCell> todo{{-1, -1}};
    while (!todo.empty()) {
        const auto [i, j] = todo.front();
        todo.pop_front();
        for (long dj = -1; dj <= 1; ++dj)
            for (long di = -1; di <= 1; ++di) {
                const DrawingCell n{i + di, j + dj};
                if (n.first < -1 || n.second < -1 || n.first > across || n.second > down) continue;
                if (open.count(n) == 0 && seen.insert(n).second) todo.push_back(n);
            }
    }
    long closed = 0;
    for (long j = 0; j < down; ++j)
        for (long i = 0; i < across; ++i) closed += open.count({i, j}) == 0 && !outside(i, j) ? 1 : 0;
    long reached = 0;
    for (const DrawingCell& c : seen) reached += outside(c.first, c.second) ? 0 : 1;
    return closed - reached;
}

TEST(DrawnFamilies, OnePieceOnTheKindsLattice) {
    for (const DrawnFamily family : drawnFamilies)
        for (const Size size : sizes)
            for (const int stride : {1, 2})
                for (const std::uint64_t seed : {1, 2, 3}) {
                    const std::string what = std::string(drawnFamilyName(family)) + " " +
                                             std::to_string(size.width) + "x" + std::to_string(size.height) +
                                             " wall " + std::to_string(size.wall) + " stride " +
                                             std::to_string(stride) + " seed " + std::to_string(seed);
                    const test::CellPicture drawing =
                        drawnFamilyPicture(family, size.width, size.height, seed, size.wall, stride);
                    const std::set<DrawingCell>& cells = drawing.cells;
                    ASSERT_FALSE(cells.empty()) << what;
                    const long across = (size.width - size.wall) / size.wall;
                    const long down = (size.height - size.wall) / size.wall;
                    for (const auto& [i, j] : cells) {
                        ASSERT_TRUE(i >= 0 && j >= 0 && i < across && j < down) << what;
                        // A cell between two of a 3d-pipe maze's own joins them.
                        if (i % stride != 0) {
                            ASSERT_TRUE(cells.count({i - 1, j}) && cells.count({i + 1, j})) << what;
                        }
                        if (j % stride != 0) {
                            ASSERT_TRUE(cells.count({i, j - 1}) && cells.count({i, j + 1})) << what;
                        }
                    }
                    EXPECT_EQ(test::reachedFrom(cells, *cells.begin(), {-1, -1}).size(), cells.size()) << what;
                    // Caves may hold pillars of rock, and scattered, ringed and gridded blocks
                    // loops of corridor; the others are joined along a tree.
                    const bool looped = family == DrawnFamily::Caves || family == DrawnFamily::BlockScatter ||
                                        family == DrawnFamily::BlockRing || family == DrawnFamily::BlockGrid;
                    if (!looped) {
                        EXPECT_EQ(enclosedCells(cells, across, down), 0) << what;
                    }
                }
}

}  // namespace
}  // namespace tarnwick::bench
