#include "sweep.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_mazes.h"
#include "costed_mazes.h"
#include "support/placed_pictures.h"
#include "sweep_tally.h"

namespace tarnwick::bench {

namespace {

struct Window {
    int width, height;
};
constexpr Window windows[] = {{800, 600}, {1280, 1024}, {1920, 1080}};
constexpr Window exampleWindow{800, 600};

// What one run is, as the filter sees it.
struct Pick {
    const char* drawing;
    const char* kind = nullptr;  // unset: an example's, told once made
    const char* place = nullptr;
    Window window = exampleWindow;
    std::uint64_t seed = 1;
    long wall = thinStrokeWall;
};

bool picks(const SweepFilter& f, const Pick& p) {
    return (f.drawing.empty() || f.drawing == p.drawing) && (f.kind.empty() || p.kind == nullptr || f.kind == p.kind) &&
           (f.place.empty() || (p.place != nullptr && f.place == p.place)) &&
           (f.width == 0 || (f.width == p.window.width && f.height == p.window.height)) &&
           (f.seed == 0 || f.seed == p.seed) && (f.wall == 0 || f.wall == p.wall);
}

std::string windowName(Window w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

std::size_t kindIndex(long mazekind) {
    for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
        if (mazeKinds[k].mazekind == mazekind) return k;
    return 0;
}

// The tallies of one part of the sweep, one a kind.
struct Part {
    std::vector<Tally> kinds;
    // The examples' clean cells are shown only: they tell what a sound make leaves.
    Part(const std::string& what, bool examples) {
        for (const MazeKind& k : mazeKinds)
            kinds.emplace_back(what + " " + k.name, examples          ? CleanRule::Shown
                                                    : k.mazekind == 0 ? CleanRule::AnyCell
                                                                      : CleanRule::LargePiece);
    }
    long runs() const {
        long n = 0;
        for (const Tally& t : kinds) n += t.runs();
        return n;
    }
};

void exampleRuns(Part& part, const SweepFilter& only, std::uint64_t passesPerCell) {
    for (const ExampleDrawing& example : exampleDrawings)
        for (long wall = 5; wall <= 50; ++wall)
            for (bool pipe : {false, true})
                for (std::uint64_t seed : {1, 2}) {
                    // Without the switch the example keeps its own kind, regular or 3d: told once made.
                    if (!picks(only, {example.name, nullptr, nullptr, exampleWindow, seed, wall}) ||
                        (!only.kind.empty() && (only.kind == "3d-pipe") != pipe))
                        continue;
                    MazeWorkDir dir;
                    const CostedMaze maze = exampleMaze(example.item, wall, pipe, seed, passesPerCell);
                    const std::size_t k = kindIndex(maze.out.state.mazekind);
                    if (!maze.out.kindChosen || !(only.kind.empty() || only.kind == mazeKinds[k].name)) continue;
                    part.kinds[k].add(std::string(example.name) + " " + mazeKinds[k].name + " wall " +
                                          std::to_string(wall) + " grid " + std::to_string(pipe ? 2 * wall : wall) +
                                          " seed " + std::to_string(seed),
                                      maze);
                }
}

// The thin-stroke or looped drawings at wall size 5 in each kind, three seeds at each size.
template <std::size_t n>
void strokeRuns(Part& part, const test::ThinStroke (&drawings)[n], const SweepFilter& only,
                std::uint64_t passesPerCell) {
    for (const Window w : windows)
        for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
            for (const test::ThinStroke drawing : drawings)
                for (std::uint64_t seed : {1, 2, 3})
                    if (picks(only, {test::thinStrokeName(drawing), mazeKinds[k].name, nullptr, w, seed}))
                        part.kinds[k].add(describe(drawing, mazeKinds[k], w.width, w.height, seed),
                                          thinStrokeMaze(drawing, mazeKinds[k], w.width, w.height, seed,
                                                         passesPerCell));
}

// Each small drawing in each corner and the middle of each window, in each kind.
void smallRuns(Part& part, const SweepFilter& only, std::uint64_t passesPerCell) {
    constexpr std::uint64_t seed = 1;
    for (const Window w : windows)
        for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
            for (const test::SmallDrawing drawing : test::smallDrawings)
                for (const test::Placement where : test::placements) {
                    const char* name = test::smallDrawingName(drawing);
                    if (!picks(only, {name, mazeKinds[k].name, test::placementName(where), w, seed})) continue;
                    const test::CellPicture picture = test::smallPicture(drawing, where, w.width, w.height, seed,
                                                                         thinStrokeWall, mazeKinds[k].stride);
                    part.kinds[k].add(std::string(name) + " " + test::placementName(where) + " " + mazeKinds[k].name +
                                          " " + windowName(w),
                                      drawnMaze(picture, mazeKinds[k], seed, passesPerCell));
                }
}

}  // namespace

double sweepFaults(std::uint64_t passesPerCell, const SweepFilter& only) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    Part examples("examples", true), thin("thin strokes", false), looped("looped strokes", false),
        small("small drawings", false);
    struct Section {
        const char* name;
        Part* part;
        std::function<void()> run;
        double seconds = 0;
    } parts[] = {
        {"examples", &examples, [&] { exampleRuns(examples, only, passesPerCell); }},
        {"thin strokes", &thin, [&] { strokeRuns(thin, test::thinStrokes, only, passesPerCell); }},
        {"looped strokes", &looped, [&] { strokeRuns(looped, test::loopedStrokes, only, passesPerCell); }},
        {"small drawings", &small, [&] { smallRuns(small, only, passesPerCell); }},
    };
    for (Section& p : parts) {
        const Clock::time_point start = Clock::now();
        p.run();
        p.seconds = seconds(start, Clock::now());
    }
    long faults = 0, runs = 0;
    std::string times;
    for (const Section& p : parts) {
        for (const Tally& t : p.part->kinds)
            if (t.runs() > 0) {
                t.print();
                faults += t.faults();
            }
        runs += p.part->runs();
        if (p.part->runs() > 0) times += std::string(times.empty() ? "" : ", ") + p.name + " " +
                                         std::to_string(static_cast<long>(p.seconds + 0.5)) + " s";
    }
    if (runs == 0) std::printf("sweep: no run matches\n");
    else std::printf("sweep: %s\n", times.c_str());
    return static_cast<double>(faults);
}

}  // namespace tarnwick::bench
