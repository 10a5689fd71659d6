#include "support/joined_blocks.h"

#include <algorithm>
#include <vector>

#include "support/lattice_units.h"
#include "support/spanning_tree.h"

namespace tarnwick::test {

namespace {

struct Block {
    long i1, j1, i2, j2;
    Unit centre() const { return {(i1 + i2) / 2, (j1 + j2) / 2}; }
    // With a unit of clean ground between them, two blocks are joined only by corridors.
    bool near(const Block& o) const { return i1 <= o.i2 + 2 && o.i1 <= i2 + 2 && j1 <= o.j2 + 2 && o.j1 <= j2 + 2; }
};

// Blocks 4 to 16 units a side laid at random where they fit, as many as
// fit of 25 in a bounded number of tries.
std::vector<Block> scatteredBlocks(const UnitLattice& lattice, Dice& dice) {
    constexpr long wanted = 25, tries = 2000, smallest = 4, largest = 16;
    std::vector<Block> blocks;
    for (long t = 0; t < tries && static_cast<long>(blocks.size()) < wanted; ++t) {
        const long w = smallest + dice.below(largest - smallest + 1), h = smallest + dice.below(largest - smallest + 1);
        if (w > lattice.across() || h > lattice.down()) continue;
        const long i = dice.below(lattice.across() - w + 1), j = dice.below(lattice.down() - h + 1);
        const Block b{i, j, i + w - 1, j + h - 1};
        if (std::none_of(blocks.begin(), blocks.end(), [&](const Block& o) { return b.near(o); })) blocks.push_back(b);
    }
    return blocks;
}

// A corridor from the middle of one block to the middle of the other, along
// the row first and then down the column (or the other way round).
void join(UnitLattice& lattice, const Block& a, const Block& b, bool rowFirst) {
    const Unit p = a.centre(), q = b.centre();
    const Unit turn = rowFirst ? Unit{q.i, p.j} : Unit{p.i, q.j};
    lattice.open(p.i, p.j, turn.i, turn.j);
    lattice.open(turn.i, turn.j, q.i, q.j);
}

// Blocks of 4 to 8 units on cells of a grid 12 units apart, each joined to its
// neighbours to the right and below.
void gridOfBlocks(UnitLattice& lattice, Dice& dice) {
    constexpr long pitch = 12;
    const long across = lattice.across() / pitch, down = lattice.down() / pitch;
    std::vector<Block> blocks;
    for (long r = 0; r < down; ++r)
        for (long c = 0; c < across; ++c) {
            const long w = 4 + dice.below(5), h = 4 + dice.below(5);
            const long i = c * pitch + dice.below(pitch - w), j = r * pitch + dice.below(pitch - h);
            blocks.push_back({i, j, i + w - 1, j + h - 1});
        }
    for (const Block& b : blocks) lattice.open(b.i1, b.j1, b.i2, b.j2);
    for (long r = 0; r < down; ++r)
        for (long c = 0; c < across; ++c) {
            const Block& b = blocks[static_cast<std::size_t>(r * across + c)];
            if (c + 1 < across) join(lattice, b, blocks[static_cast<std::size_t>(r * across + c + 1)], dice.oneIn(2));
            if (r + 1 < down) join(lattice, b, blocks[static_cast<std::size_t>((r + 1) * across + c)], dice.oneIn(2));
        }
}

// Up to 5 by 5 slots, each holding a block 4 to 16 units a side with at least
// two units free around it. A corridor leaves its block at a random row or
// column, turns once in the line between two slots, and enters the next block:
// no corridor meets another or runs beside a block, so the blocks are joined
// along a spanning tree of the slots alone.
void treeOfBlocks(UnitLattice& lattice, Dice& dice) {
    constexpr long most = 5, margin = 2, smallest = 4, largest = 16, slotLeast = smallest + 2 * margin;
    if (lattice.across() < slotLeast || lattice.down() < slotLeast) return;
    const long cols = std::min(most, lattice.across() / slotLeast), rows = std::min(most, lattice.down() / slotLeast);
    const long slotWidth = lattice.across() / cols, slotHeight = lattice.down() / rows;
    const auto side = [&](long slot) { return dice.between(smallest, std::min(largest, slot - 2 * margin)); };
    std::vector<Block> blocks;
    for (long j = 0; j < rows; ++j)
        for (long i = 0; i < cols; ++i) {
            const long w = side(slotWidth), h = side(slotHeight);
            const long left = i * slotWidth + dice.between(margin, slotWidth - margin - w);
            const long top = j * slotHeight + dice.between(margin, slotHeight - margin - h);
            blocks.push_back({left, top, left + w - 1, top + h - 1});
            lattice.open(left, top, left + w - 1, top + h - 1);
        }
    for (const GridJoin& join : spanningTree(cols, rows, dice)) {
        const Block& a = blocks[static_cast<std::size_t>(join.j * cols + join.i)];
        const Block& b = blocks[static_cast<std::size_t>(join.across ? join.j * cols + join.i + 1
                                                                     : (join.j + 1) * cols + join.i)];
        if (join.across) {
            const long turn = (join.i + 1) * slotWidth - 1;
            const long from = dice.between(a.j1, a.j2), to = dice.between(b.j1, b.j2);
            lattice.open(a.i2, from, turn, from);
            lattice.open(turn, from, turn, to);
            lattice.open(turn, to, b.i1, to);
        } else {
            const long turn = (join.j + 1) * slotHeight - 1;
            const long from = dice.between(a.i1, a.i2), to = dice.between(b.i1, b.i2);
            lattice.open(from, a.j2, from, turn);
            lattice.open(from, turn, to, turn);
            lattice.open(to, turn, to, b.j1);
        }
    }
}

}  // namespace

const char* joinedBlocksName(JoinedBlocks drawing) {
    switch (drawing) {
        case JoinedBlocks::Tree: return "block-tree";
        case JoinedBlocks::Scattered: return "block-scatter";
        case JoinedBlocks::Ring: return "block-ring";
        case JoinedBlocks::Grid: return "block-grid";
    }
    return "";
}

CellPicture joinedBlocksPicture(JoinedBlocks drawing, int width, int height, std::uint64_t seed, int wall,
                                int stride) {
    UnitLattice lattice(width, height, wall, stride);
    Dice dice(seed);
    if (drawing == JoinedBlocks::Grid) {
        gridOfBlocks(lattice, dice);
        return lattice.draw();
    }
    if (drawing == JoinedBlocks::Tree) {
        treeOfBlocks(lattice, dice);
        return lattice.draw();
    }
    const std::vector<Block> blocks = scatteredBlocks(lattice, dice);
    for (const Block& b : blocks) lattice.open(b.i1, b.j1, b.i2, b.j2);
    for (std::size_t k = 1; k < blocks.size(); ++k) {
        const std::size_t to = drawing == JoinedBlocks::Ring ? k - 1 : static_cast<std::size_t>(dice.below(k));
        join(lattice, blocks[k], blocks[to], dice.oneIn(2));
    }
    if (drawing == JoinedBlocks::Ring && blocks.size() > 2) join(lattice, blocks.back(), blocks.front(), dice.oneIn(2));
    return lattice.draw();
}

}  // namespace tarnwick::test
