// What the sweep counts as a tunnel the solve would misread in a made 3d maze.
#include <gtest/gtest.h>

#include "core/geometry.h"
#include "generation/making_fixture.h"
#include "tunnel_reading.h"

namespace tarnwick::test {
namespace {

class TunnelReading : public MakingTest {
protected:
    // A vertical passage down column 4 and a passage along row 4 that meets it
    // from both sides, carved in 3d; `landing` is the row's last cell right of
    // the column. With `dug`, the row crosses under the column: a tunnel dug
    // right from (2, 4), its mouth (3, 4), its landing (5, 4).
    std::string misread(LatticeCell landing, bool dug) {
        paintDrawing({"...........", "...........", "...........", "...........", "S..........", "...........",
                      "...........", "...........", "...........", "...........", "..........F"});
        form.mazekind = 2;
        form.picturedrawing = 1;
        form.cursorcolor = form.palette[1] + 3;
        for (const auto& [from, to] : {std::pair{LatticeCell{0, 4}, LatticeCell{3, 4}},
                                       std::pair{LatticeCell{4, 2}, LatticeCell{4, 6}},
                                       std::pair{LatticeCell{5, 4}, landing}})
            carveRun(from, to);
        setCurrentCell(form, box({0, 4}));
        form.walkerreach.stale = true;
        form.walkercanreach(form.cellx1, form.celly1);
        form.cutoffmends.dugunderpasses.clear();
        if (dug) form.cutoffmends.dugunderpasses.push_back({box({2, 4}).x1, box({2, 4}).y1, 1, 0, 4, {0}, {1}});
        return bench::misreadTunnels(form);
    }
};

TEST_F(TunnelReading, OnlyWhatADigMadeReadsAsATunnel) {
    const struct {
        const char* what;
        LatticeCell landing;
        bool dug;
        const char* fault;  // the start of what is reported, or empty
    } cases[] = {
        {"a tunnel as dug, the walker on from its landing", {6, 4}, true, ""},
        {"the same passages, no dig: mouths nobody made", {6, 4}, false, "a dead end facing a passage"},
        {"the landing shut at its far end", {5, 4}, true, "a passage closed all round"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = misread(c.landing, c.dug);
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault) << fault;
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << fault;
    }
}

}  // namespace
}  // namespace tarnwick::test
