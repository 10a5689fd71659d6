/*
 * Measures the bench's speed and memory goals and prints them as a table, each figure headless
 * beside the real window. makeAndSolve runs the make stretch and then the solve stretch through a
 * caller-given way of getting a platform. makeAndSolveBoth alternates window and headless runs
 * through timeBoth, and the headless canvas takes the size of the window's first canvas. Peak
 * memory and start-up are read instead from this same executable run again as a child process with
 * a case name, whose printed figure figureOfAFreshRun parses. goalsTable measures its cases in a
 * fixed order and returns the window's regular 1920x1080 time.
 */
#include "goals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "bench_mazes.h"
#include "platform/headless/headless_platform.h"
#include "polling_loop.h"
#include "qt_offscreen.h"
#include "scripted_platform.h"
#include "shell/form57.h"
#include "solve_stage.h"

namespace tarnwick::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Peak memory of this process so far, in MB.
double peakMemoryMB() {
    // VmHWM is the process's peak resident size in kB. A line "VmHWM:   81920 kB" gives 81920 /
    // 1024 = 80 MB, with std::stod skipping the spaces and stopping at " kB". The result is 0 when
    // there is no such file or line.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct MadeAndSolved {
    Timed timed;
    int width = 0, height = 0;  // the canvas
};

// The script's maze made and then solved on one platform, the two stretches added.
MadeAndSolved makeAndSolve(const MazeScript& script, std::uint64_t passBudget,
                           const std::function<void(const std::function<void(Platform&)>&)>& onPlatform) {
    MadeAndSolved result;
    MadeMaze made;
    // Making and solving use two separate calls to onPlatform, so each may get a platform of its
    // own; made carries the maze from the first call to the second.
    onPlatform([&](Platform& p) { made = makeMaze(p, script, passBudget); });
    result.width = made.picture.width, result.height = made.picture.height;
    result.timed = made.making;
    // If making did not finish, the result is the make stretch alone, and no solve is tried.
    if (made.making.done) {
        Timed solved;
        onPlatform([&](Platform& p) { solved = timeSolveStage(p, made, passBudget, solvedMazeRun); });
        // Passes, wall seconds and CPU seconds of the two stretches are added, and done is taken
        // from the solve.
        result.timed = {made.making.passes + solved.passes, made.making.seconds + solved.seconds, solved.done,
                        made.making.cpuSeconds + solved.cpuSeconds};
    }
    return result;
}

struct BothSides {
    MadeAndSolved window, headless;
};

// On a window maximized on a screen of the size given, then headless on a
// canvas of the window's size: the same maze. The median of five, taking turns.
BothSides makeAndSolveBoth(const MazeScript& script, int screenWidth, int screenHeight, std::uint64_t passBudget,
                           bool solve = true) {
    // first keeps the canvas size and the run of the first turn on each side; at the end its times
    // are replaced by the medians.
    BothSides first;
    const Medians medians = timeBoth(
        [&] {
            MazeWorkDir dir(screenWidth, screenHeight);
            const auto onWindow = [&](const std::function<void(Platform&)>& work) {
                withMaximizedQtWindow(screenWidth, screenHeight, work);
            };
            MadeAndSolved run;
            if (solve) {
                run = makeAndSolve(script, passBudget, onWindow);
            } else {
                onWindow([&](Platform& p) {
                    const MadeMaze made = makeMaze(p, script, passBudget);
                    run = {made.making, made.picture.width, made.picture.height};
                });
            }
            // A width of 0 means no window run has been kept yet, so only the first window run is
            // stored.
            if (first.window.width == 0) first.window = run;
            return run.timed;
        },
        [&] {
            MazeWorkDir dir(screenWidth, screenHeight);
            // The headless side takes its canvas from the first window run, so it relies on a
            // window turn having run before the first headless one.
            const int width = first.window.width, height = first.window.height;
            const auto onHeadless = [&](const std::function<void(Platform&)>& work) {
                HeadlessPlatform platform(width, height);
                // The budget covers two stretches plus some room: with passBudget 1,000,000 the
                // platform allows 2,001,000 passes.
                platform.setPassBudget(2 * passBudget + 1000);
                work(platform);
            };
            MadeAndSolved run;
            if (solve) {
                run = makeAndSolve(script, passBudget, onHeadless);
            } else {
                // When only making, the headless side goes through makeMazeHeadless at the
                // window's canvas size instead of building a platform here.
                const MadeMaze made = makeMazeHeadless(script, passBudget, width, height);
                run = {made.making, width, height};
            }
            if (first.headless.width == 0) first.headless = run;
            return run.timed;
        });
    first.window.timed = medians.window;
    first.headless.timed = medians.headless;
    return first;
}

}  // namespace

// The time from the program's creation (and, in the window, the application's)
// until the title screen shows at the size of the window.
double startupSeconds(bool inWindow, int screenWidth, int screenHeight) {
    MazeWorkDir dir;
    // The clock starts before the platform and Form57 are built, so the time to build them is part
    // of the figure.
    const Clock::time_point start = Clock::now();
    double took = 0;
    const auto program = [&](Platform& inner) {
        ScriptedPlatform scripted(inner);
        Form57 form(scripted);
        scripted.setFeeder([&](ScriptedPlatform& p) {
            // Laid out means the title's width has reached the canvas width and the canvas is
            // wider than half the screen; on a 1920-wide screen that is over 960.
            const bool laidOut = form.titlewidth == form.canvas.width() && form.canvas.width() > screenWidth / 2;
            // took == 0 keeps only the first laid-out time, and the run ends as soon as it is
            // taken.
            if (took == 0 && laidOut) {
                took = std::chrono::duration<double>(Clock::now() - start).count();
                p.requestEnd();
            } else if (std::chrono::duration<double>(Clock::now() - start).count() > 10) {
                p.requestEnd();  // never laid out: no figure
            }
        });
        form.run();
    };
    if (inWindow) {
        withMaximizedQtWindow(screenWidth, screenHeight, program);
    } else {
        HeadlessPlatform platform(screenWidth, screenHeight);
        program(platform);
    }
    return took;
}

namespace {

// Example: 0.5 s over 250,000 passes gives 2 us a pass. A run with no passes gives 0 rather than a
// division by zero.
double microsPerPass(const Timed& t) { return t.passes ? t.seconds * 1e6 / t.passes : 0; }

void row(const char* figure, const std::string& headless, const std::string& window, const char* goal) {
    // The fixed widths line each row up under the header that goalsTable prints with the same
    // pattern.
    std::printf("%-48s %14s %14s   %s\n", figure, headless.c_str(), window.c_str(), goal);
    // Flushing after each row makes every figure show as soon as it is measured, also when stdout
    // is a pipe.
    std::fflush(stdout);
}

std::string format(const char* pattern, double value) {
    char text[32];
    // snprintf cuts a longer text to 31 characters plus the terminator.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A run that did not end prints "not done" in place of its time.
std::string seconds(const Timed& t) { return t.done ? format("%.3f s", t.seconds) : "not done"; }

// The figure a bench process of its own prints for the case named: peak memory
// and start-up are those of a program that did nothing before.
double figureOfAFreshRun(const std::string& caseName) {
    // /proc/<pid>/exe is this process's own executable, so the child is a fresh run of the same
    // bench with the case name as its only argument.
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe " + caseName;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return 0;
    char line[256] = {};
    double figure = 0;
    const std::string format = caseName + " %lf";
    while (std::fgets(line, sizeof line, child))
        if (std::sscanf(line, format.c_str(), &figure) == 1) break;
    pclose(child);
    return figure;
}

}  // namespace

namespace {

// The script's maze made and solved in a window maximized on a screen of the
// size given, or headless on a canvas of that size.
MadeAndSolved makeAndSolveOnScreen(const MazeScript& script, bool inWindow, int screenWidth, int screenHeight,
                                   std::uint64_t passBudget) {
    // The window side runs in a maximized window. The headless side runs on a canvas the screen's
    // size, with a budget of twice passBudget plus 1000.
    if (inWindow)
        return makeAndSolve(script, passBudget, [&](const std::function<void(Platform&)>& work) {
            withMaximizedQtWindow(screenWidth, screenHeight, work);
        });
    return makeAndSolve(script, passBudget, [&](const std::function<void(Platform&)>& work) {
        HeadlessPlatform platform(screenWidth, screenHeight);
        platform.setPassBudget(2 * passBudget + 1000);
        work(platform);
    });
}

}  // namespace

double peakMemoryOfMakeAndSolve(bool inWindow, int screenWidth, int screenHeight, std::uint64_t passBudget) {
    MazeWorkDir dir(screenWidth, screenHeight);
    makeAndSolveOnScreen(openMaze("5"), inWindow, screenWidth, screenHeight, passBudget);
    // This is the high-water mark of the whole process, so it speaks for this maze only when
    // nothing larger ran earlier in the same process.
    return peakMemoryMB();
}

Timed madeAndSolved(int kind, bool inWindow, int screenWidth, int screenHeight, std::uint64_t passBudget) {
    MazeWorkDir dir(screenWidth, screenHeight);
    // Kind 1 is the 3d maze and kind 2 the 3d-pipe-short one; every other value gives the regular
    // maze.
    const MazeScript script = kind == 1   ? openMaze3d("mazes3d1", "3d", false, "5")
                              : kind == 2 ? openMaze3d("mazes3d", "3d-pipe-short", false, "5")
                                          : openMaze("5");
    return makeAndSolveOnScreen(script, inWindow, screenWidth, screenHeight, passBudget).timed;
}

double goalsTable(std::uint64_t passBudget) {
    std::printf("%-48s %14s %14s   %s\n", "figure", "headless", "window", "goal");

    // The medians of this case and of the 3d one are kept for the window / headless ratio rows
    // further down.
    const BothSides big = makeAndSolveBoth(openMaze("5"), 1920, 1080, passBudget);
    row("1920x1080 wall 5, regular, make + solve", seconds(big.headless.timed), seconds(big.window.timed),
        "window <= 1.0 s");
    const BothSides big3d = makeAndSolveBoth(openMaze3d("mazes3d1", "3d", false, "5"), 1920, 1080, passBudget);
    row("1920x1080 wall 5, 3d, make + solve", seconds(big3d.headless.timed), seconds(big3d.window.timed),
        "window <= 1.3 s");
    // With solve false, the small case times only the make.
    const BothSides small = makeAndSolveBoth(openMaze("10"), 800, 600, passBudget, false);
    row("800x600 wall 10, regular, make", seconds(small.headless.timed), seconds(small.window.timed),
        "window <= 0.06 s");

    // run points to solvedMazeRun or finishSearchRun. One maze is made headless first, and only
    // its solve stage is timed, in the window and headless, with the median taken for each.
    for (const auto& [name, run] : {std::pair{"solving, per pass (800x600 wall 5)", &solvedMazeRun},
                                    std::pair{"finish search, per pass (800x600 wall 5)", &finishSearchRun}}) {
        MazeWorkDir dir;
        const MadeMaze maze = makeMazeHeadless(openMaze("5"), passBudget);
        const Medians timed = timeBoth([&] { return timeSolveStageInWindow(maze, passBudget, *run); },
                                       [&] { return timeSolveStageHeadless(maze, passBudget, *run); });
        row(name, format("%.3f us", microsPerPass(timed.headless)), format("%.3f us", microsPerPass(timed.window)),
            ">= 2x faster than before the speed-ups");
    }

    // The window's median seconds divided by the headless ones; a ratio above 1 means the window
    // was slower.
    row("window / headless at 1920x1080, regular", "",
        format("%.2f", big.window.timed.seconds / big.headless.timed.seconds), "<= 1.05");
    row("window / headless at 1920x1080, 3d", "",
        format("%.2f", big3d.window.timed.seconds / big3d.headless.timed.seconds), "<= 1.05");

    constexpr std::uint64_t barePasses = 2'000'000;
    HeadlessPlatform bare(800, 600);
    // The bare rate is in passes per second: 2,000,000 a second shows as 1e6 / 2e6 = 0.5 us a
    // pass.
    const double headlessRate = pollingLoopRate(bare, barePasses);
    double windowRate = 0;
    // This window comes from withQtWindow and is not maximized on a screen of a set size.
    withQtWindow([&](Platform& platform) { windowRate = pollingLoopRate(platform, barePasses); });
    row("bare pass (polling loop)", format("%.3f us", 1e6 / headlessRate), format("%.3f us", 1e6 / windowRate),
        "window <= 1.5x headless");
    // Headless rate over window rate: 1.5 means a window pass takes 1.5 times as long as a
    // headless one.
    row("  window / headless", "", format("%.2f", headlessRate / windowRate), "<= 1.5");

    for (const auto& [figure, size, goal] :
         {std::tuple{"peak memory, make + solve, 1280x1024 wall 5", "1280x1024", "window <= 80 MB"},
          std::tuple{"peak memory, make + solve, 1920x1080 wall 5", "1920x1080", "window <= 110 MB"}}) {
        // Each figure comes from its own child process named by its case string, the headless one
        // first and then the window one.
        row(figure, format("%.0f MB", figureOfAFreshRun(std::string("peak-memory/headless/") + size)),
            format("%.0f MB", figureOfAFreshRun(std::string("peak-memory/window/") + size)), goal);
    }

    // Single start-ups vary a lot: the median of five each, taking turns.
    std::vector<double> headlessStarts, windowStarts;
    // The two sides take turns, so any drift in the machine's speed falls on both.
    for (int run = 0; run < 5; ++run) {
        headlessStarts.push_back(figureOfAFreshRun("start-up/headless/1920x1080"));
        windowStarts.push_back(figureOfAFreshRun("start-up/window/1920x1080"));
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        // With five runs, the median is the third value after sorting, v[2].
        return v[v.size() / 2];
    };
    row("start-up to the title screen, 1920x1080", format("%.3f s", median(headlessStarts)),
        format("%.3f s", median(windowStarts)), "window <= 0.3 s");
    std::printf("(peak memory and start-up are those of fresh bench processes, the one maze made and solved, or\n"
                " the title screen shown; start-up is timed from the application's creation, the loading of the\n"
                " program itself left out)\n");
    return big.window.timed.seconds;
}

}  // namespace tarnwick::bench
