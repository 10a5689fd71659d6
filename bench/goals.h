#pragma once
#include <cstdint>

#include "bench_mazes.h"

namespace tarnwick::bench {

// The speed goals, each measured headless and in the real window (offscreen,
// maximized on a screen of the size named) in one run, printed beside its
// goal: making and solving whole mazes, the cost of a solving and of a finish
// search pass, a bare pass, the peak memory of a make and solve, and the
// start-up to the title screen. Returns the window's make + solve time of the
// 1920x1080 regular maze in seconds.
double goalsTable(std::uint64_t passBudget);

// The peak memory in MB of this process after it made and solved the regular
// wall-5 maze on a drawing open everywhere, on a screen of the size given. The
// goals table runs it in a fresh process of its own for each figure.
double peakMemoryOfMakeAndSolve(bool inWindow, int screenWidth, int screenHeight, std::uint64_t passBudget);

// The wall-5 maze of a kind (0 regular, 1 3d, 2 3d-pipe) made and solved on a
// drawing open everywhere, on a screen of the size given: the passes and the
// wall and CPU time of the two stretches added, not done when either did not
// end. One run, to profile.
Timed madeAndSolved(int kind, bool inWindow, int screenWidth, int screenHeight, std::uint64_t passBudget);

// Seconds from the program's creation until the title screen shows, on a
// screen of the size given. The goals table runs it in fresh processes.
double startupSeconds(bool inWindow, int screenWidth, int screenHeight);

}  // namespace tarnwick::bench
