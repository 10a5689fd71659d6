// The sweep's drawn families: each is one piece a walk covers, on the lattice
// of the kind it is drawn for, and the ones joined along a tree close no ring;
// the words, drawn off the lattice, are letters run together around holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "drawn_families.h"
#include "drawn_words.h"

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
        if (family != DrawnFamily::Words)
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

// The black pixels' 4-connected pieces, and the white pixels no way of white
// pixels joins to the picture's edge.
struct Pieces {
    long black = 0, enclosedWhite = 0;
};
Pieces piecesOf(const Picture& p) {
    std::vector<int> piece(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), -1);
    const auto at = [&](int x, int y) -> int& { return piece[static_cast<std::size_t>(y) * p.width + x]; };
    Pieces out;
    long whiteOutside = 0, white = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1;
            const std::uint32_t colour = p.at(x, y);
            white += colour == 0xFFFFFF ? 1 : 0;
            if (at(x, y) >= 0 || (colour == 0xFFFFFF && !edge)) continue;
            // Each black piece, and the white joined to the edge.
            long size = 0;
            std::deque<std::pair<int, int>> todo{{x, y}};
            at(x, y) = 1;
            while (!todo.empty()) {
                const auto [u, v] = todo.front();
                todo.pop_front();
                ++size;
                for (const auto& [du, dv] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int a = u + du, b = v + dv;
                    if (a < 0 || b < 0 || a >= p.width || b >= p.height || at(a, b) >= 0 || p.at(a, b) != colour)
                        continue;
                    at(a, b) = 1;
                    todo.emplace_back(a, b);
                }
            }
            if (colour == 0xFFFFFF) whiteOutside += size;
            else ++out.black;
        }
    out.enclosedWhite = white - whiteOutside;
    return out;
}

// Black on white only; each line of letters one piece, so one or two; the
// counters white holes in it; black pixels in a run of black across or down at
// least a stem thick (1.5 units, a pixel given to the edges) but at the round
// ends of strokes, so that no letter thins to a hairline; the cells those black
// all over.
TEST(DrawnFamilies, WordsAreBoldLettersRunTogetherAroundHoles) {
    for (const Size size : sizes)
        // In a window too small for the thinnest letters the stems thin with the letters.
        if (size.width >= 800)
        for (const int stride : {1, 2})
            for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
                const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + " wall " +
                                         std::to_string(size.wall) + " stride " + std::to_string(stride) + " seed " +
                                         std::to_string(seed);
                const test::CellPicture drawing =
                    drawnFamilyPicture(DrawnFamily::Words, size.width, size.height, seed, size.wall, stride);
                const Picture& p = drawing.picture;
                const Pieces pieces = piecesOf(p);
                EXPECT_TRUE(pieces.black == 1 || pieces.black == 2) << what << ": " << pieces.black << " pieces";
                EXPECT_GT(pieces.enclosedWhite, 0) << what;
                const long stem = 3 * size.wall * stride / 2 - 1;
                long thin = 0, ink = 0;
                for (int y = 0; y < p.height; ++y)
                    for (int x = 0; x < p.width; ++x) {
                        const std::uint32_t colour = p.at(x, y);
                        ASSERT_TRUE(colour == 0 || colour == 0xFFFFFF) << what;
                        if (colour != 0) continue;
                        ++ink;
                        const auto run = [&](int dx, int dy) {
                            long n = 1;
                            for (int k = 1; x + k * dx < p.width && y + k * dy < p.height &&
                                            p.at(x + k * dx, y + k * dy) == 0;
                                 ++k)
                                ++n;
                            for (int k = 1; x - k * dx >= 0 && y - k * dy >= 0 && p.at(x - k * dx, y - k * dy) == 0;
                                 ++k)
                                ++n;
                            return n;
                        };
                        thin += std::max(run(1, 0), run(0, 1)) < stem ? 1 : 0;
                    }
                EXPECT_LT(thin * 100, ink) << what;
                EXPECT_EQ(drawing.cells, blackOnWhite(p, size.wall).cells) << what;
                EXPECT_FALSE(drawing.cells.empty()) << what;
            }
}

}  // namespace
}  // namespace tarnwick::bench
