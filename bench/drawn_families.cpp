/*
 * Draws the bench's test pictures one family at a time, from a seed and the window, wall and
 * stride sizes. drawnFamilyPicture hands the words to wordPicture and the joined blocks to
 * test::joinedBlocksPicture. The floor plan, caves and comb are opened unit by unit on a
 * UnitLattice, using one Dice made from the seed, and the lattice's drawing is returned. Each of
 * these drawers takes all its random draws from that Dice in a fixed order, so the same seed and
 * sizes give the same picture. joinedBlocks maps the four block families onto test::JoinedBlocks,
 * both for the picture and for the name.
 */
#include "drawn_families.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "drawn_words.h"
#include "support/joined_blocks.h"
#include "support/lattice_units.h"
#include "support/spanning_tree.h"

namespace tarnwick::bench {

namespace {

using test::Dice;
using test::UnitLattice;

// The rooms are 4 to 16 units a side.
constexpr long smallestSide = 4, largestSide = 16;

// `length` units cut into rooms of 4 to 16 with one unit of wall between: the
// first and last unit of each. A rest too short for a room joins the last one.
std::vector<std::pair<long, long>> roomRuns(long length, Dice& dice) {
    std::vector<std::pair<long, long>> runs;
    for (long at = 0; at < length;) {
        long size = dice.between(smallestSide, largestSide);
        // When the rest after this room and its wall could not hold a smallest room, this room
        // takes all that is left. With length 20, a room of 10 at 0 leaves 9 after its wall, so it
        // stays 10 and the next room starts at 11. A draw of 6 there would leave 2, so that room
        // grows to 9 and ends at unit 19.
        if (length - (at + size + 1) < smallestSide) size = length - at;
        runs.emplace_back(at, at + size - 1);
        // The unit just past the room's end is its wall, so the next room starts two units past
        // that end.
        at += size + 1;
    }
    return runs;
}

void floorPlan(UnitLattice& lattice, Dice& dice) {
    const std::vector<std::pair<long, long>> cols = roomRuns(lattice.across(), dice);
    const std::vector<std::pair<long, long>> rows = roomRuns(lattice.down(), dice);
    // Every column run crossed with every row run is a room, opened whole; the wall units between
    // rooms stay shut until a door opens them.
    for (const auto& [top, bottom] : rows)
        for (const auto& [left, right] : cols) lattice.open(left, top, right, bottom);
    const auto count = [](const auto& runs) { return static_cast<long>(runs.size()); };
    // The tree runs over the grid of rooms, column runs by row runs, and each join it gives opens
    // one door.
    for (const test::GridJoin& join : test::spanningTree(count(cols), count(rows), dice)) {
        const auto& [left, right] = cols[static_cast<std::size_t>(join.i)];
        const auto& [top, bottom] = rows[static_cast<std::size_t>(join.j)];
        // An across join links column run i to run i + 1 at a random row of the room: the opening
        // runs from this room's last column, through the wall unit, to the next room's first.
        // Otherwise the join links row run j to run j + 1 at a random column.
        if (join.across) {
            const long door = dice.between(top, bottom);
            lattice.open(right, door, cols[static_cast<std::size_t>(join.i + 1)].first, door);
        } else {
            const long door = dice.between(left, right);
            lattice.open(door, bottom, door, rows[static_cast<std::size_t>(join.j + 1)].first);
        }
    }
}

// Random fill, 45 units of rock in 100, then four rounds in which a unit
// becomes rock when five or more of the nine around and at it are (the
// window's edge counts as rock). Only the largest cavern is drawn.
void caves(UnitLattice& lattice, Dice& dice) {
    const long cols = lattice.across(), rows = lattice.down();
    const auto index = [cols](long i, long j) { return static_cast<std::size_t>(j * cols + i); };
    // One flag a unit, row after row, read and written through index.
    std::vector<bool> rock(static_cast<std::size_t>(cols * rows));
    for (std::size_t k = 0; k < rock.size(); ++k) rock[k] = dice.below(100) < 45;
    for (int round = 0; round < 4; ++round) {
        std::vector<bool> next(rock.size());
        for (long j = 0; j < rows; ++j)
            for (long i = 0; i < cols; ++i) {
                long around = 0;
                for (long dj = -1; dj <= 1; ++dj)
                    for (long di = -1; di <= 1; ++di)
                        around += !lattice.inside(i + di, j + dj) || rock[index(i + di, j + dj)] ? 1 : 0;
                next[index(i, j)] = around >= 5;
            }
        // Each round reads only the previous round's flags and writes into next, so the order in
        // which units are visited does not change the result.
        rock = std::move(next);
    }
    // For each open unit reached, cavern holds the index of the unit its flood fill started from;
    // -1 marks rock or a unit not yet reached.
    std::vector<long> cavern(rock.size(), -1);
    long largest = -1, largestSize = 0;
    for (long start = 0; start < cols * rows; ++start) {
        if (rock[static_cast<std::size_t>(start)] || cavern[static_cast<std::size_t>(start)] >= 0) continue;
        long size = 0;
        std::deque<long> todo{start};
        // A unit is marked when it is queued rather than when it is taken, so it is never queued
        // twice.
        cavern[static_cast<std::size_t>(start)] = start;
        while (!todo.empty()) {
            const long c = todo.front();
            todo.pop_front();
            ++size;
            for (const test::Unit d : test::headings) {
                // The column and row come back from the flat index c = j * cols + i.
                const long i = c % cols + d.i, j = c / cols + d.j;
                if (!lattice.inside(i, j) || rock[index(i, j)] || cavern[index(i, j)] >= 0) continue;
                cavern[index(i, j)] = start;
                todo.push_back(j * cols + i);
            }
        }
        // The test is strictly larger, so on a tie the cavern found first, the one with the lower
        // starting index, is kept.
        if (size > largestSize) largest = start, largestSize = size;
    }
    const auto inLargest = [&](long i, long j) { return lattice.inside(i, j) && cavern[index(i, j)] == largest; };
    for (long j = 0; j < rows; ++j)
        for (long i = 0; i < cols; ++i) {
            if (!inLargest(i, j)) continue;
            lattice.open(i, j);
            // Each pair of neighbouring units in the cavern is joined once, from the left or upper
            // one, towards the right and downwards.
            if (inLargest(i + 1, j)) lattice.open(i, j, i + 1, j);
            if (inLargest(i, j + 1)) lattice.open(i, j, i, j + 1);
        }
}

// Teeth one or two units apart, each reaching a random way towards the top
// and the bottom edge (or not at all).
void comb(UnitLattice& lattice, Dice& dice) {
    const long across = lattice.across(), down = lattice.down();
    // The spine spans columns 1 to across - 2, so a window smaller than 3 on either side is left
    // with nothing opened.
    if (across < 3 || down < 3) return;
    // The spine's top row is just above the middle, and its bottom is 0 to 2 rows lower but no
    // lower than the last row: with down 10, top is 4 and bottom is 4 to 6.
    const long top = down / 2 - 1, bottom = std::min(down - 1, top + dice.between(0, 2));
    lattice.open(1, top, across - 2, bottom);
    // Teeth start at column 1 or 2. Each is 1 to 3 columns wide and ends no further right than
    // across - 2, and the next tooth starts 1 or 2 columns past its right edge.
    for (long x = dice.between(1, 2); x < across - 1;) {
        const long right = std::min(across - 2, x + dice.between(0, 2));
        // The up tooth runs from a random row no higher than row 0 down to the spine's top, and
        // the down tooth from the spine's bottom to a random row inside the window. A draw of 0
        // gives a tooth that goes no further than the spine.
        lattice.open(x, top - dice.below(top + 1), right, top);
        lattice.open(x, bottom, right, bottom + dice.below(down - bottom));
        x = right + 1 + dice.between(1, 2);
    }
}

// Only the four block families have a value of their own; any other family falls to Tree, and
// callers reach this only on their default branches.
test::JoinedBlocks joinedBlocks(DrawnFamily family) {
    switch (family) {
        case DrawnFamily::BlockScatter: return test::JoinedBlocks::Scattered;
        case DrawnFamily::BlockRing: return test::JoinedBlocks::Ring;
        case DrawnFamily::BlockGrid: return test::JoinedBlocks::Grid;
        default: return test::JoinedBlocks::Tree;
    }
}

}  // namespace

const char* drawnFamilyName(DrawnFamily family) {
    switch (family) {
        case DrawnFamily::FloorPlan: return "floor-plan";
        case DrawnFamily::Caves: return "caves";
        case DrawnFamily::Comb: return "comb";
        case DrawnFamily::Words: return "words";
        default: return test::joinedBlocksName(joinedBlocks(family));
    }
}

test::CellPicture drawnFamilyPicture(DrawnFamily family, int width, int height, std::uint64_t seed, int wall,
                                     int stride) {
    // The words are drawn off the lattice and take the seed themselves, so they return before any
    // lattice or Dice is made.
    if (family == DrawnFamily::Words) return wordPicture(width, height, seed, wall, stride);
    UnitLattice lattice(width, height, wall, stride);
    Dice dice(seed);
    switch (family) {
        case DrawnFamily::FloorPlan: floorPlan(lattice, dice); break;
        case DrawnFamily::Caves: caves(lattice, dice); break;
        case DrawnFamily::Comb: comb(lattice, dice); break;
        // The block families are drawn by test::joinedBlocksPicture from the same arguments; the
        // lattice and Dice made above are left unused for them.
        default: return test::joinedBlocksPicture(joinedBlocks(family), width, height, seed, wall, stride);
    }
    return lattice.draw();
}

}  // namespace tarnwick::bench
