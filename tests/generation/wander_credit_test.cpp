// A stretch without carving may wander a few passes for each step of the way to
// the nearest cell still to carve, plus a credit that every carve adds to. The
// credit keeps ordinary makes as they are; it must not let one late stretch
// wander for as long as everything carved before it, however much it holds.
#include <cstdint>
#include <string>

#include "generation/making_fixture.h"

namespace tarnwick::test {
namespace {

constexpr long passage = 0xF0E001;

class WanderCredit : public MakingTest {
protected:
    // Every cell a passage, open to its neighbours, but `clean` and the finish.
    void carvedBut(LatticeCell clean) {
        for (long row = 0; row < static_cast<long>(drawing.size()); ++row)
            for (long col = 0; col < static_cast<long>(drawing[row].size()); ++col) {
                if (LatticeCell{col, row} == clean || drawing[row][col] == 'F') continue;
                const CellRect b = box({col, row});
                // The cell and its openings to the right and below, but into `clean`.
                const bool intoClean = LatticeCell{col + 1, row} == clean || LatticeCell{col, row + 1} == clean;
                const long right = col + 1 < static_cast<long>(drawing[row].size()) && !intoClean ? wall : 0;
                const long down = row + 1 < static_cast<long>(drawing.size()) && !intoClean ? wall : 0;
                form.canvas.fillBox(b.x1, b.y1, b.x2 + right, b.y2, passage);
                form.canvas.fillBox(b.x1, b.y1, b.x2, b.y2 + down, passage);
            }
        form.walkerreach.stale = true;
    }
};

// The walker stands at home with a credit as large as a long make puts by, and
// the one cell left to carve lies some steps away. Before a bound that follows
// that way (a few hundred passes a step), the walker is being guided there.
TEST_F(WanderCredit, CannotOutgrowTheWayToTheNextCell) {
    const struct {
        const char* name;
        LatticeCell clean;
        long steps;  // the way from home to it
    } cases[] = {{"next to home", {1, 0}, 1}, {"across the drawing", {8, 4}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paintDrawing({"S........",
                      ".........",
                      ".........",
                      ".........",
                      "........F"});
        carvedBut(c.clean);
        form.restartcarvingwatch();
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;  // as every pass sets it
        form.wandercredit = 1'000'000'000;  // a credit no single stretch should spend
        const std::uint64_t bound = 200 * (64 + 16 * static_cast<std::uint64_t>(c.steps));
        std::uint64_t passes = 0;
        while (!form.walkerguide.on && passes < bound) {
            form.walkcarvingcheck();
            ++passes;
        }
        EXPECT_TRUE(form.walkerguide.on) << "still wandering after " << passes << " passes";
        EXPECT_EQ(form.walkerguide.targetx, box(c.clean).x1);
        EXPECT_EQ(form.walkerguide.targety, box(c.clean).y1);
    }
}

}  // namespace
}  // namespace tarnwick::test
