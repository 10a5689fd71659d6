// tarnwick-bench [CASE...]: passes per second of the program's loops on each
// platform. With no names every case runs but the long ones, which run by name.
// tarnwick-bench sweep FLAGS...: some of the sweep's runs (see sweepUsage).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "finish_search.h"
#include "fuzz.h"
#include "goals.h"
#include "platform/headless/headless_platform.h"
#include "platform/large_blocks.h"
#include "making.h"
#include "polling_loop.h"
#include "property.h"
#include "qt_offscreen.h"
#include "solving.h"
#include "sweep.h"

namespace {

using namespace tarnwick;

// A case's figure, and what its line says in brackets where the case has more
// to say than what `passes` is (the passes its program made, say).
struct Figure {
    // Implicit so that a case's lambda can return a bare double and have it become a Figure with
    // an empty note, which makes report print the case's passes in brackets instead.
    Figure(double value) : value(value) {}  // NOLINT(google-explicit-constructor): most cases give the figure alone
    Figure(double value, std::string note) : value(value), note(std::move(note)) {}
    double value;
    std::string note;
};

// What `passes` is for most cases: a budget each run of the case may spend.
constexpr const char* budgetARun = "passes at most a run";
// Bracket text for the making-cost, sweep and joined-blocks cases, whose 16'384 is a bound each
// lattice cell gets in every stage rather than a budget for the whole run.
constexpr const char* boundACell = "passes at most a lattice cell, each stage";

// One row of the table. The name is matched exactly against the command line, `passes` is handed
// to `rate`, `byNameOnly` keeps the case out of a run with no arguments, and `unit` and
// `passesAre` only shape the printed line.
struct Case {
    std::string_view name;
    std::uint64_t passes;
    // Called with the case's own `passes`; the start-up cases have 0 there and ignore it.
    std::function<Figure(std::uint64_t passes)> rate;  // passes per second, or what `unit` says
    bool byNameOnly = false;
    const char* unit = "passes/s";
    const char* passesAre = budgetARun;
};

// The maze of a kind (0 regular, 1 3d, 2 3d-pipe) made and solved at 1920x1080:
// the CPU time the process spent on it, which a busy machine disturbs far less
// than the wall time beside it, and the passes it took.
Figure madeAndSolvedFigure(int kind, bool inWindow, std::uint64_t budget) {
    const bench::Timed run = bench::madeAndSolved(kind, inWindow, 1920, 1080, budget);
    // snprintf cuts a longer note to the buffer's 96 bytes rather than writing past it.
    char note[96];
    std::snprintf(note, sizeof note, "%.2f s wall, %llu passes made%s", run.seconds,
                  static_cast<unsigned long long>(run.passes), run.done ? "" : ", not done");
    // An unfinished run reports 0 as its figure, with ", not done" in the note, rather than the
    // CPU time it spent before stopping.
    return {run.done ? run.cpuSeconds : 0, note};
}

// Positional initialisers follow Case's fields in order; the ones left out keep their defaults.
// The table's order is both the run order and the order usage lists the names in.
const Case cases[] = {
    {"polling-loop/headless", 2'000'000,
     [](std::uint64_t passes) {
         // A fresh 800 by 600 platform is built for each call of the case.
         HeadlessPlatform platform(800, 600);
         return bench::pollingLoopRate(platform, passes);
     },
     false, "passes/s", "passes"},
    {"polling-loop/qt-offscreen", 2'000'000,
     [](std::uint64_t passes) {
         // Captured by reference to carry the result out of the callback; it stays 0 unless the
         // callback runs.
         double rate = 0;
         bench::withQtWindow([&](Platform& platform) { rate = bench::pollingLoopRate(platform, passes); });
         return rate;
     },
     false, "passes/s", "passes"},
    {"making", 10'000'000, bench::makingRate},
    {"making-cost/examples", 16'384, bench::examplesMakingCost, false, "passes a carved cell (largest)", boundACell},
    {"making-cost/thin-strokes/regular", 16'384, [](std::uint64_t p) { return bench::thinStrokeMakingCost(0, p); },
     false, "passes a carved cell (largest)", boundACell},
    {"making-cost/thin-strokes/3d", 16'384, [](std::uint64_t p) { return bench::thinStrokeMakingCost(1, p); }, false,
     "passes a carved cell (largest)", boundACell},
    {"making-cost/thin-strokes/3d-pipe", 16'384, [](std::uint64_t p) { return bench::thinStrokeMakingCost(2, p); },
     false, "passes a carved cell (largest)", boundACell},
    {"solving", 5'000'000, bench::solvingRate},
    {"solving-3d", 5'000'000, bench::solving3dRate},
    {"finish-search", 5'000'000, bench::finishSearchRate},
    {"property", 2'000'000, bench::propertyRate, true, "mazes/s"},
    {"fuzz", 4'000'000, bench::fuzzRate, true, "mazefiles/s"},
    {"sweep", 16'384, [](std::uint64_t p) { return bench::sweepFaults(p); }, true,
     "faults (stalls, solves that stopped, runs over 150 passes a carved cell, give-ups, unmade mazes solved, "
     "cells or pieces left clean, makes ended with cells to carve, unsound trails, misread tunnels)",
     boundACell},
    {"joined-blocks", 16'384, bench::joinedBlocksFaults, true,
     "faults (the sweep's, on its families of blocks joined by corridors)", boundACell},
    {"goals", 20'000'000, bench::goalsTable, true, "s (window, 1920x1080 regular make + solve)"},
    {"peak-memory/window/1280x1024", 20'000'000,
     [](std::uint64_t budget) { return bench::peakMemoryOfMakeAndSolve(true, 1280, 1024, budget); }, true, "MB"},
    {"peak-memory/window/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return bench::peakMemoryOfMakeAndSolve(true, 1920, 1080, budget); }, true, "MB"},
    {"peak-memory/headless/1280x1024", 20'000'000,
     [](std::uint64_t budget) { return bench::peakMemoryOfMakeAndSolve(false, 1280, 1024, budget); }, true, "MB"},
    {"peak-memory/headless/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return bench::peakMemoryOfMakeAndSolve(false, 1920, 1080, budget); }, true, "MB"},
    {"made-and-solved/regular/window/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(0, true, budget); }, true, "s CPU"},
    {"made-and-solved/regular/headless/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(0, false, budget); }, true, "s CPU"},
    {"made-and-solved/3d/window/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(1, true, budget); }, true, "s CPU"},
    {"made-and-solved/3d/headless/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(1, false, budget); }, true, "s CPU"},
    {"made-and-solved/3d-pipe/window/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(2, true, budget); }, true, "s CPU"},
    {"made-and-solved/3d-pipe/headless/1920x1080", 20'000'000,
     [](std::uint64_t budget) { return madeAndSolvedFigure(2, false, budget); }, true, "s CPU"},
    {"start-up/window/1920x1080", 0, [](std::uint64_t) { return bench::startupSeconds(true, 1920, 1080); }, true,
     "s"},
    {"start-up/headless/1920x1080", 0, [](std::uint64_t) { return bench::startupSeconds(false, 1920, 1080); }, true,
     "s"},
};

void usage(std::FILE* to) {
    std::fprintf(to, "usage: tarnwick-bench [CASE...]\n  CASE:");
    // `%s` needs a terminated string, which `data()` gives here because every name in the table is
    // a string literal.
    for (const Case& c : cases) std::fprintf(to, " %s", c.name.data());
    std::fprintf(to, "\n%s", bench::sweepUsage);
}

void report(const Case& c, const Figure& figure) {
    // The name is padded to 44 columns, so a line reads like "making   12345.67 passes/s
    // (10000000 passes at most a run)".
    std::printf("%-44s %12.2f %s", c.name.data(), figure.value, c.unit);
    // A note takes the place of the passes bracket; a case with 0 passes and no note (start-up)
    // prints no bracket at all.
    if (!figure.note.empty())
        std::printf("  (%s)", figure.note.c_str());
    else if (c.passes > 0)
        std::printf("  (%llu %s)", static_cast<unsigned long long>(c.passes), c.passesAre);
    std::printf("\n");
    // Each line is flushed as its case ends, so results already finished show up even while a
    // later, long case is still running.
    std::fflush(stdout);
}

bool chosen(const Case& c, int argc, char** argv) {
    // No arguments: every case but the by-name ones. Otherwise only the cases named, each run once
    // even if it is named twice.
    if (argc < 2) return !c.byNameOnly;
    for (int i = 1; i < argc; ++i)
        if (c.name == argv[i]) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    tarnwick::mapLargeBlocksAlone();  // as the program does
    // Help is given only when the flag is the sole argument; "-h" next to case names is reported
    // as an unknown case.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        usage(stdout);
        return 0;
    }
    // Filter mode needs a flag starting with '-' after "sweep". A bare "tarnwick-bench sweep"
    // falls through and runs the sweep case by name with no filter.
    if (argc > 2 && std::string_view(argv[1]) == "sweep" && argv[2][0] == '-') {
        std::string message;
        // Gets the arguments after "sweep"; on failure it returns nothing and leaves the reason in
        // `message`.
        const std::optional<bench::SweepFilter> only = bench::readSweepFilter(argc - 2, argv + 2, message);
        if (!only) {
            std::fprintf(stderr, "tarnwick-bench: %s\n", message.c_str());
            usage(stderr);
            return 2;
        }
        // Dereferenced unchecked, so the table must keep a case named "sweep".
        const Case& sweep =
            *std::find_if(std::begin(cases), std::end(cases), [](const Case& c) { return c.name == "sweep"; });
        // The filtered sweep uses the sweep case's 16'384 passes as its per-cell bound.
        const double faults = bench::sweepFaults(sweep.passes, *only);
        report(sweep, faults);
        // Exit status 1 when any fault was found, 0 when none.
        return faults > 0 ? 1 : 0;
    }
    // Every argument is checked before any case runs, so a misspelt name ends the program with
    // status 2 before the long cases start.
    for (int i = 1; i < argc; ++i) {
        const auto named = [&](const Case& c) { return c.name == argv[i]; };
        if (std::none_of(std::begin(cases), std::end(cases), named)) {
            std::fprintf(stderr, "tarnwick-bench: no case %s\n", argv[i]);
            usage(stderr);
            return 2;
        }
    }
    // Cases run in table order, not in the order they were named.
    for (const Case& c : cases)
        if (chosen(c, argc, argv)) report(c, c.rate(c.passes));
    return 0;
}
