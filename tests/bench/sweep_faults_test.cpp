// What the sweep counts as a fault in a made maze.
#include <gtest/gtest.h>

#include "sweep_tally.h"

namespace tarnwick::bench {
namespace {

struct MadeRun {
    const char* what;
    CleanRule rule;
    long largestPiece;  // of the clean cells a walk reaches
    long stillToCarve;  // cells the make's completion check still waited on as it ended
    long faults;
};

// A made maze, solved from its start to a finish elsewhere over a passage.
CostedMaze madeAndSolved() {
    CostedMaze maze;
    maze.out.made = maze.out.solved = true;
    State& s = maze.out.state;
    s.passagecolors.set(1, 0xF0E001);
    s.finishx1 = 11;
    maze.out.madePicture = Picture(2, 2, 0xF0E001);
    return maze;
}

// A made and solved maze, so that only its clean cells and its end can be at fault.
CostedMaze made(const MadeRun& run) {
    CostedMaze maze = madeAndSolved();
    maze.reachedClean = run.largestPiece;
    maze.clean.largest = run.largestPiece;
    if (run.largestPiece > 0) maze.clean.bySize[run.largestPiece] = 1;
    maze.stillToCarve = run.stillToCarve;
    return maze;
}

// The limit is the sweep's own, not making's: a 3d make that leaves a piece of
// 6 to 12 cells is at fault whatever piece making lets stand.
TEST(SweepFaults, CleanPiecesAndMakesEndedEarly) {
    const MadeRun runs[] = {
        {"3d, a cell between passages", CleanRule::LargePiece, 1, 0, 0},
        {"3d, a strip of 5", CleanRule::LargePiece, 5, 0, 0},
        {"3d, a piece of 6", CleanRule::LargePiece, 6, 0, 1},
        {"3d, a piece of 12", CleanRule::LargePiece, 12, 0, 1},
        {"3d, a block left unmade", CleanRule::LargePiece, 760, 0, 1},
        {"3d, ended with a cell its check waits on", CleanRule::LargePiece, 1, 1, 1},
        {"3d, both", CleanRule::LargePiece, 8, 2, 2},
        {"regular, carved whole", CleanRule::AnyCell, 0, 0, 0},
        {"regular, one clean cell", CleanRule::AnyCell, 1, 0, 1},
        {"regular, ended with cells its check waits on", CleanRule::AnyCell, 0, 3, 1},
    };
    for (const MadeRun& run : runs) {
        Tally tally(run.what, run.rule);
        tally.add(run.what, "rerun", made(run));
        EXPECT_EQ(tally.faults(), run.faults) << run.what;
    }
}

// A solve whose trail, read back from its pixels, is not one way from the
// start to the finish is a fault, however well the maze was made; so is a
// maze with a tunnel the solve would misread, whichever way the solve went.
TEST(SweepFaults, UnsoundTrailsAndMisreadTunnels) {
    const struct {
        const char* trail;
        const char* tunnel;
        long faults;
    } solves[] = {{"", "", 0},
                  {"the trail branches at (35, 60)", "", 1},
                  {"a piece of trail off the way at (5, 5)", "", 1},
                  {"", "a passage closed all round that no dig boxed at cell 247,7", 1}};
    for (const auto& solve : solves) {
        CostedMaze maze = madeAndSolved();
        maze.trailFault = solve.trail;
        maze.tunnelFault = solve.tunnel;
        Tally tally("3d", CleanRule::LargePiece);
        tally.add("3d", "rerun", maze);
        EXPECT_EQ(tally.faults(), solve.faults) << solve.trail << solve.tunnel;
    }
}

// A made maze's solve ends at the finish: one that stops by itself found a
// maze it cannot solve, a fault however well the maze looks.
TEST(SweepFaults, SolvesThatStop) {
    const struct {
        const char* what;
        bool made, solved, stopped;
        long faults;
    } ends[] = {{"solved", true, true, false, 0},
                {"solve stopped", true, false, true, 1},
                {"stalled in solving", true, false, false, 1},
                {"stalled in making", false, false, false, 1}};
    for (const auto& end : ends) {
        CostedMaze maze = madeAndSolved();
        maze.out.made = end.made;
        maze.out.solved = end.solved;
        maze.out.stopped = end.stopped;
        Tally tally("3d", CleanRule::LargePiece);
        tally.add(end.what, "rerun", maze);
        EXPECT_EQ(tally.faults(), end.faults) << end.what;
    }
}

}  // namespace
}  // namespace tarnwick::bench
