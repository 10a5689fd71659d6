// A stretch of pattern entries the walker refuses, however long, is passed over
// at once, ending where reading it entry by entry would.
#include <random>
#include <string>
#include <vector>

#include "directionpatterns/pattern_files.h"
#include "directionpatterns/pattern_runs.h"
#include "shell/frame_fixture.h"

namespace tarnwick::test {
namespace {

using WalkAt = Form57::WalkAt;

// One character an entry: a move code, 'x' for a value that is no whole number,
// 'E' for the end of the pattern (9999).
std::vector<ReadValue> entriesOf(const std::string& moves) {
    std::vector<ReadValue> values;
    for (const char c : moves)
        values.push_back(c == 'x'   ? ReadValue{.value = 1.5, .number = true}
                         : c == 'E' ? ReadValue{.value = double(movesend), .number = true}
                                    : ReadValue{.value = double(c - '0'), .number = true});
    return values;
}

// Every start and every pair of moves, against a scan one entry at a time.
TEST(PatternRuns, FirstOutsideIsWhereAScanStops) {
    std::mt19937 random(3);
    std::vector<std::string> patterns{"", "1", "11112", "121212123", "2121x0x0x01", "5151551555514", "3434343434"};
    for (int k = 0; k < 40; ++k) {
        std::string moves;
        for (int i = 0; i < 30; ++i) moves += "01234555x"[random() % 9];
        patterns.push_back(moves);
    }
    for (const std::string& moves : patterns) {
        const std::vector<ReadValue> values = entriesOf(moves);
        const PatternRuns runs(values);
        for (std::size_t from = 0; from <= moves.size(); ++from)
            for (long a = 0; a <= 5; ++a)
                for (long b = 0; b <= 5; ++b) {
                    std::size_t scan = from;
                    while (scan < values.size() && (patternValue(values[scan]) == a || patternValue(values[scan]) == b))
                        ++scan;
                    EXPECT_EQ(runs.firstOutside(from, a, b), scan) << moves << " from " << from << " a " << a << " b " << b;
                }
    }
}

// Only a move of its own before the pattern's end makes a pattern carve.
TEST(PatternRuns, CarvesOnlyWithAMoveBeforeItsEnd) {
    const struct {
        const char* moves;
        bool carves;
    } cases[] = {
        {"", false}, {"E", false},  {"5", false},   {"555E", false}, {"0x56E", false}, {"5E1", false},
        {"1", true}, {"55x4E", true}, {"5553E", true}, {"2E", true},
    };
    for (const auto& c : cases) EXPECT_EQ(PatternRuns(entriesOf(c.moves)).carves(), c.carves) << c.moves;
}

struct RefusedCase {
    const char* name;
    const char* pattern;  // the entries of file 1, the first already read
    bool moved;           // the walker left its cell in the pass before
    long carvemode, prevdirection;
    long nextEntry;      // what the walker reads next
    long lastPassedOver;  // `direction` until then
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntries : public HeadlessProgramTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    Form57& f = program.form;
};

TEST_P(RefusedEntries, ArePassedOverAtOnce) {
    const RefusedCase& c = GetParam();
    writeBytes(patternfilename(0, 1), c.pattern + std::string("\r\n9999,88\r\n"));
    f.mazekind = 0;
    f.wallsizex = f.wallsizey = 10;
    f.patternchoice = 1;
    f.patternstate = 1;
    f.panelopen = 0;
    f.stuckflag = 0;
    f.cellx1 = f.celly1 = 21;
    f.prevcellx1 = c.moved ? 11 : 21, f.prevcelly1 = 21;
    f.carvemode = c.carvemode;
    f.prevdirection = c.prevdirection;
    ASSERT_TRUE(f.files.open(1, patternfilename(0, 1), FileMode::Input));
    f.readpatternentry();
    f.direction = f.patternentry;
    // A stop code is taken by the step; a refused move by the refusal.
    const WalkAt at = f.direction == 5 ? (f.walkreject(), f.walkstepsetup()) : f.walkreject();
    EXPECT_EQ(at, WalkAt::PatternRead);
    EXPECT_EQ(f.direction, c.lastPassedOver);
    f.readpatternentry();
    EXPECT_EQ(f.patternentry, c.nextEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, RefusedEntries,
    ::testing::Values(
        // Left failed: every further left goes, the first other move is taken next.
        RefusedCase{"TheFailedDirection", "1,1,1,1,1,1,3", false, 1, 1, 3, 1},
        // While carving the way back goes too, in any order with the failed direction.
        RefusedCase{"FailedAndBackWhileCarving", "2,1,2,2,1,1,2,0,1", false, 1, 1, 0, 2},
        // After a move only the way back is refused.
        RefusedCase{"BackAfterAMove", "2,2,2,1,2", true, 1, 1, 1, 2},
        // To the pattern's end: the end is read next, the last move passed over stays.
        RefusedCase{"ToTheEnd", "4,3,4,4,3", false, 1, 3, 9999, 3},
        // A stop ends carving, and further stops and the failed direction change nothing.
        RefusedCase{"StopsAndTheFailedDirection", "5,5,2,5,2,2,5,1", false, 1, 2, 1, 5},
        // Once carving stops the way back is a move again.
        RefusedCase{"StopThenTheWayBack", "5,1,1", false, 1, 2, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::test
