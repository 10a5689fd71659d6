/*
 * Lists every right and down join of the grid, shuffles them with the dice, then keeps each join
 * whose two ends are not yet in one group, merging the two groups as it goes.
 */
#include "support/spanning_tree.h"

#include <numeric>
#include <utility>

namespace tarnwick::test {

std::vector<GridJoin> spanningTree(long cols, long rows, Dice& dice) {
    std::vector<GridJoin> all;
    for (long j = 0; j < rows; ++j)
        for (long i = 0; i < cols; ++i) {
            if (i + 1 < cols) all.push_back({i, j, true});
            if (j + 1 < rows) all.push_back({i, j, false});
        }
    // Each k swaps slot k-1 with a slot from 0 to k-1 drawn by the dice, so the order follows the
    // seed alone.
    for (std::size_t k = all.size(); k > 1; --k)
        std::swap(all[k - 1], all[static_cast<std::size_t>(dice.below(static_cast<long>(k)))]);
    std::vector<long> group(static_cast<std::size_t>(cols * rows));
    std::iota(group.begin(), group.end(), 0L);
    // Follows parent links up to a group's root, with no path shortening.
    const auto root = [&group](long n) {
        while (group[static_cast<std::size_t>(n)] != n) n = group[static_cast<std::size_t>(n)];
        return n;
    };
    std::vector<GridJoin> tree;
    for (const GridJoin& join : all) {
        const long a = root(join.j * cols + join.i);
        const long b = root(join.across ? join.j * cols + join.i + 1 : (join.j + 1) * cols + join.i);
        // Both ends are already linked, so keeping this join would close a loop: a 2 by 2 grid has
        // four joins and keeps three.
        if (a == b) continue;
        group[static_cast<std::size_t>(a)] = b;
        tree.push_back(join);
    }
    return tree;
}

}  // namespace tarnwick::test
