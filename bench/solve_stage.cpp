/*
 * Times the solving stage of an already made maze on a given platform, either headless or in an
 * offscreen Qt window. timeSolveStage builds a Form57 over a ScriptedPlatform and lets it settle.
 * It then copies in the made maze's state and picture, applies the run's prepare step and enters
 * solving mode before calling solvestage. A feeder set on the scripted platform ends the stage by
 * setting programmode to 0, either once the run's finished check holds or once the pass budget is
 * spent. timeSolveStages makes each script's maze headless once, times its solve both ways, prints
 * both and adds only the headless figures to the overall rate.
 */
#include "solve_stage.h"

#include <chrono>
#include <cstdio>

#include "platform/headless/headless_platform.h"
#include "qt_offscreen.h"
#include "scripted_platform.h"
#include "shell/form57.h"

namespace tarnwick::bench {

// The solved maze waits for the user's next command: it is left at once, as by
// "Go back to Drawing", and so is a walk that has used up its passes.
const SolveRun solvedMazeRun{[](Form57&) {}, [](const Form57& form) { return form.programmode == 4; }};

// Clears the finish so that the run counts as finished only when the solve itself sets finishfound
// to 1 again.
const SolveRun finishSearchRun{[](Form57& form) {
                                   form.endpointoption = 1;
                                   form.finishfound = 0;
                                   form.finishx1 = form.finishy1 = form.finishx2 = form.finishy2 = -100;
                               },
                               [](const Form57& form) { return form.finishfound == 1; }};

Timed timeSolveStage(Platform& platform, const MadeMaze& maze, std::uint64_t passBudget, const SolveRun& run) {
    ScriptedPlatform scripted(platform);
    Form57 form(scripted);
    // The real window hands its surface's size to the canvas in its first passes.
    for (int i = 0; i < 10; ++i) form.doEvents();
    // Only the State base of the form is overwritten; the made picture reaches the canvas
    // separately on the next line.
    static_cast<State&>(form) = maze.state;
    form.canvas.paintPicture(maze.picture, 0, 0);
    run.prepare(form);
    form.programmode = 3;
    // Passes are counted from here, so the settling passes above count neither toward the budget
    // nor in the returned passes.
    const std::uint64_t startPass = scripted.passes();
    bool done = false;
    // Setting programmode to 0 is what ends the stage in both branches; only the finished branch
    // sets done, so a run that spends its budget returns done false.
    scripted.setFeeder([&](ScriptedPlatform& p) {
        if (run.finished(form)) {
            done = true;
            form.programmode = 0;
        } else if (p.passes() - startPass >= passBudget) {
            form.programmode = 0;
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = processCpuSeconds();
    form.solvestage();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // finished is checked once more after solvestage returns, so a run that finished without the
    // feeder seeing it still counts as done; the CPU figure is the process CPU time spent across
    // the stage.
    return {scripted.passes() - startPass, seconds, done || run.finished(form), processCpuSeconds() - startCpu};
}

Timed timeSolveStageHeadless(const MadeMaze& maze, std::uint64_t passBudget, const SolveRun& run) {
    HeadlessPlatform platform(800, 600);
    platform.setPassBudget(passBudget + 100);
    return timeSolveStage(platform, maze, passBudget, run);
}

Timed timeSolveStageInWindow(const MadeMaze& maze, std::uint64_t passBudget, const SolveRun& run) {
    Timed timed;
    // withQtWindow hands the window's platform to the callback, so the result comes back through
    // the captured timed.
    withQtWindow([&](Platform& platform) { timed = timeSolveStage(platform, maze, passBudget, run); });
    return timed;
}

double timeSolveStages(const std::string& group, const std::vector<MazeScript>& scripts, std::uint64_t passBudget,
                       const SolveRun& run, const char* undone, bool showCells) {
    OverallRate overall;
    for (const MazeScript& script : scripts) {
        const std::string name = group + "/" + script.name;
        MazeWorkDir dir;
        // The maze is made once, headless, and both timed solves start from this same maze; a maze
        // not made is reported and skipped and adds nothing to the overall rate.
        const MadeMaze maze = makeMazeHeadless(script, passBudget);
        if (!maze.making.done) {
            std::printf("%-44s (maze not made)\n", name.c_str());
            continue;
        }
        const auto [window, headless] = timeBoth([&] { return timeSolveStageInWindow(maze, passBudget, run); },
                                                 [&] { return timeSolveStageHeadless(maze, passBudget, run); });
        // With showCells the line carries the maze's cell count, for example " 4800 cells";
        // otherwise the column is empty.
        const std::string cells = showCells ? " " + std::to_string(maze.cells) + " cells" : "";
        printTimed(name, cells, headless, undone);
        overall.add(headless);
        // The window line also carries its time as a multiple of the headless time for the same
        // maze.
        printTimed(name + "/qt-offscreen", cells, window, undone, timesHeadless(window, headless));
    }
    return overall.passesPerSecond();
}

}  // namespace tarnwick::bench
