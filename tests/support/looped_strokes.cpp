#include "support/looped_strokes.h"

#include <algorithm>
#include <vector>

namespace tarnwick::test {

namespace {

// Where a row of letters lies: its line's rows are `line`..`line + pen - 1`.
struct Row {
    long top = 0, line = 0;
    long pen = 1;
};
constexpr long holeHeight = 2;                          // each of an e's two holes
long xHeight(long pen) { return 3 * pen + 2 * holeHeight; }  // top, bar and line around the e's holes
long ascent(long pen) { return xHeight(pen) + 4; }
long reachBelow(long pen) { return pen + 1; }  // an l crossing its line closes below it

// The rows, top down, each followed by two free rows and then whatever reaches
// down from it.
std::vector<Row> rowsIn(long down) {
    std::vector<Row> rows;
    for (long top = 0, k = 0;; ++k) {
        const long pen = 1 + k % 2;
        const Row row{top, top + ascent(pen) - pen, pen};
        if (row.line + pen - 1 + reachBelow(pen) >= down) break;
        rows.push_back(row);
        top = row.line + pen + reachBelow(pen) + 2;
    }
    return rows;
}

// A closed rectangle drawn with a pen `pen` units wide, (i1, j1) to (i2, j2) its outer corners.
void loop(UnitLattice& lattice, long i1, long j1, long i2, long j2, long pen) {
    lattice.open(i1, j1, i2, j1 + pen - 1);
    lattice.open(i1, j2 - pen + 1, i2, j2);
    lattice.open(i1, j1, i1 + pen - 1, j2);
    lattice.open(i2 - pen + 1, j1, i2, j2);
}

// A letter the seed picks: l, a tall loop now and then crossing the line to
// close below it; e, a loop with a bar across, open at the lower right; o.
struct Letter {
    enum { L, E, O } shape;
    long width, top, bottom;  // the columns it takes, and its rows
};

Letter pickLetter(Dice& dice, const Row& row) {
    const long pen = row.pen, base = row.line + pen - 1;
    switch (dice.below(3)) {
        case 0: {
            const long width = 2 * pen + 1 + dice.below(2), top = row.top + dice.below(3);
            return {Letter::L, width, top, dice.oneIn(2) ? base + reachBelow(pen) : base};
        }
        case 1: return {Letter::E, 2 * pen + 2, base - xHeight(pen) + 1, base};
        default: return {Letter::O, 2 * pen + 1 + dice.below(2), base - xHeight(pen) + 1, base};
    }
}

void drawLetter(UnitLattice& lattice, const Letter& l, long left, long pen) {
    const long right = left + l.width - 1;
    if (l.shape != Letter::E) return loop(lattice, left, l.top, right, l.bottom, pen);
    const long bar = l.top + pen + holeHeight;
    lattice.open(left, l.top, right, l.top + pen - 1);
    lattice.open(left, l.top, left + pen - 1, l.bottom);
    lattice.open(right - pen + 1, l.top, right, bar + pen - 1);
    lattice.open(left, bar, right, bar + pen - 1);
}

}  // namespace

void handwrittenRows(UnitLattice& lattice, Dice& dice) {
    const long last = lattice.across() - 1;
    const std::vector<Row> rows = rowsIn(lattice.down());
    // Where a stroke joins each row to the next, between two letters.
    std::vector<long> joins;
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) joins.push_back(4 + dice.below(std::max(1L, last - 7)));
    const auto nearJoin = [&](std::size_t k, long from, long to) {
        const auto near = [&](std::size_t r) { return to >= joins[r] - 1 && from <= joins[r] + 1; };
        return (k > 0 && near(k - 1)) || (k < joins.size() && near(k));
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        lattice.open(0, row.line, last, row.line + row.pen - 1);
        for (long left = 2;;) {
            const Letter l = pickLetter(dice, row);
            while (nearJoin(k, left, left + l.width - 1)) ++left;
            if (left + l.width > last) break;
            drawLetter(lattice, l, left, row.pen);
            left += l.width + 1 + dice.below(3) + (dice.oneIn(6) ? 4 : 0);
        }
        if (k + 1 < rows.size()) lattice.open(joins[k], row.line, joins[k], rows[k + 1].line);
    }
}

void joinedRings(UnitLattice& lattice, Dice& dice) {
    const long right = lattice.across() - 1, bottom = lattice.down() - 1;
    const auto fits = [&](long d) { return right - 2 * d >= 2 && bottom - 2 * d >= 2; };
    for (long d = 0; fits(d); d += 2) {
        loop(lattice, d, d, right - d, bottom - d, 1);
        if (!fits(d + 2)) break;
        // The way into the next ring: through the gap at a place along one of its sides.
        const long i = d + 2 + dice.below(right - 2 * d - 3), j = d + 2 + dice.below(bottom - 2 * d - 3);
        switch (dice.below(4)) {
            case 0: lattice.open(i, d, i, d + 2); break;
            case 1: lattice.open(i, bottom - d - 2, i, bottom - d); break;
            case 2: lattice.open(d, j, d + 2, j); break;
            default: lattice.open(right - d - 2, j, right - d, j); break;
        }
    }
}

}  // namespace tarnwick::test
