/*
 * Times making followed by solving for each 3d bench maze, in an offscreen Qt window and headless,
 * and separately times solving alone over the bench mazes. For the 3d runs, the window side sets
 * width and height from its own made picture, and the headless make is given those same two
 * values. Each side's time is the sum of its make and its solve.
 */
#include "solving.h"

#include <cstdio>
#include <functional>
#include <string>

#include "bench_mazes.h"
#include "qt_offscreen.h"
#include "shell/form57.h"
#include "solve_stage.h"

namespace tarnwick::bench {

namespace {

Timed solveHeadless(const MadeMaze& maze, std::uint64_t passBudget) {
    return timeSolveStageHeadless(maze, passBudget, solvedMazeRun);
}

Timed solveInWindow(const MadeMaze& maze, std::uint64_t passBudget) {
    return timeSolveStageInWindow(maze, passBudget, solvedMazeRun);
}

// The maze made and then solved on one platform: the two stretches added.
Timed makeAndSolve(const std::function<MadeMaze()>& make, const std::function<Timed(const MadeMaze&)>& solve) {
    const MadeMaze maze = make();
    // A make that did not finish returns its own timing alone, and no solve is tried.
    if (!maze.making.done) return maze.making;
    const Timed solved = solve(maze);
    // Passes, wall seconds and CPU seconds are each summed over the two stages, but done comes
    // from the solve alone.
    return {maze.making.passes + solved.passes, maze.making.seconds + solved.seconds, solved.done,
            maze.making.cpuSeconds + solved.cpuSeconds};
}

}  // namespace

double solving3dRate(std::uint64_t passBudget) {
    OverallRate overall;
    for (const MazeScript& script : bench3dMazes()) {
        const std::string name = "made-and-solved/" + script.name;
        int width = 800, height = 600;
        const auto [window, headless] = timeBoth(
            [&] {
                // Each side keeps its own MazeWorkDir for the whole of its make and solve.
                MazeWorkDir dir;
                return makeAndSolve(
                    [&] {
                        MadeMaze made;
                        withQtWindow([&](Platform& platform) { made = makeMaze(platform, script, passBudget); });
                        // The window's picture size is recorded here; the headless make below
                        // reads it and falls back to 800 by 600 if it was never set.
                        width = made.picture.width, height = made.picture.height;
                        return made;
                    },
                    [&](const MadeMaze& made) { return solveInWindow(made, passBudget); });
            },
            [&] {
                MazeWorkDir dir;
                return makeAndSolve([&] { return makeMazeHeadless(script, passBudget, width, height); },
                                    [&](const MadeMaze& made) { return solveHeadless(made, passBudget); });
            });
        char size[32];
        // Width is right-aligned and height left-aligned, each in four places, so 800 by 600
        // prints as " 800x600 ".
        std::snprintf(size, sizeof size, " %4dx%-4d", width, height);
        printTimed(name, size, headless, "  (not made or not solved)");
        overall.add(headless);
        printTimed(name + "/qt-offscreen", size, window, "  (not made or not solved)", timesHeadless(window, headless));
    }
    return overall.passesPerSecond();
}

double solvingRate(std::uint64_t passBudget) {
    // Solving alone uses benchMazes(true) and solvedMazeRun, and prints no cell count.
    return timeSolveStages("solving", benchMazes(true), passBudget, solvedMazeRun, "  (not solved)", false);
}

}  // namespace tarnwick::bench
