/*
 * Runs the sweep. Each drawing group is walked in a fixed order, and every candidate run is
 * described by a Pick and offered to one shared Picker. A picked run is made and solved, then
 * added to the Tally of its maze kind in that group's TalliesByKind. sweepFaults builds the
 * sections (the picture file alone, or else the examples, the stroke groups, the small drawings
 * and each drawn family), runs them in turn while timing each, then prints every kind's tally that
 * has runs and sums their faults. The Picker's deal counter carries across sections and moves only
 * on matching runs, so processes given the same flags and different --part values split one fixed
 * order between them.
 */
#include "sweep.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_mazes.h"
#include "costed_mazes.h"
#include "drawn_families.h"
#include "drawn_words.h"
#include "platform/picture_files.h"
#include "support/placed_pictures.h"
#include "sweep_tally.h"

namespace tarnwick::bench {

namespace {

struct Window {
    int width, height;
};
// The three window sizes every non-example group is made at, in this order.
constexpr Window windows[] = {{800, 600}, {1280, 1024}, {1920, 1080}};
constexpr Window exampleWindow{800, 600};
// The drawn families are made at these wall sizes as well as at the thin strokes' 5.
constexpr long familyWalls[] = {thinStrokeWall, 8};

// What one run is, as the filter sees it.
struct Pick {
    const char* drawing;
    // A null kind passes any --kind filter in matches; the example group then filters by kind
    // itself once the maze is made.
    const char* kind = nullptr;  // unset: an example's, told once made
    // A null place never matches when --place is given, so that flag keeps only the small
    // drawings.
    const char* place = nullptr;
    Window window = exampleWindow;
    std::uint64_t seed = 1;
    long wall = thinStrokeWall;
};

// The runs the filter picks, in the sweep's order, dealt out in turn to its parts.
class Picker {
public:
    explicit Picker(const SweepFilter& f) : f_(f) {}
    const SweepFilter& filter() const { return f_; }
    // Whether to make the run: it matches every flag and falls to the part asked for.
    bool picks(const Pick& p) {
        if (!matches(p)) return false;
        // dealt_ counts matching runs only, so part K of N takes the matching runs numbered K-1,
        // K-1+N and so on; with --part 2/3 these are the 2nd, 5th and 8th matching runs.
        return dealt_++ % f_.parts == f_.part - 1;
    }

private:
    bool matches(const Pick& p) const {
        // An empty string or zero field lets every value through; a size must match both width and
        // height, and the seed range is inclusive at both ends.
        return (f_.drawing.empty() || f_.drawing == p.drawing) &&
               (f_.kind.empty() || p.kind == nullptr || f_.kind == p.kind) &&
               (f_.place.empty() || (p.place != nullptr && f_.place == p.place)) &&
               (f_.width == 0 || (f_.width == p.window.width && f_.height == p.window.height)) &&
               (f_.firstSeed == 0 || (f_.firstSeed <= p.seed && p.seed <= f_.lastSeed)) &&
               (f_.wall == 0 || f_.wall == p.wall);
    }

    // Held by reference, so the filter must outlive the Picker.
    const SweepFilter& f_;
    long dealt_ = 0;
};

std::string windowName(Window w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

// The command that makes the run alone, its kind as made.
std::string rerun(const Pick& p, const char* kind) {
    // The kind is passed apart from the pick because an example's pick has no kind until its maze
    // is made.
    return std::string("tarnwick-bench sweep --drawing ") + p.drawing + " --kind " + kind +
           (p.place != nullptr ? std::string(" --place ") + p.place : "") + " --size " + windowName(p.window) +
           " --seed " + std::to_string(p.seed) + " --wall " + std::to_string(p.wall);
}

// A linear search over mazeKinds; a mazekind missing from the table falls to index 0.
std::size_t kindIndex(long mazekind) {
    for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
        if (mazeKinds[k].mazekind == mazekind) return k;
    return 0;
}

// The tallies of one part of the sweep, one for each kind of maze.
struct TalliesByKind {
    std::vector<Tally> kinds;
    // One tally per mazeKinds entry, in the same order, so an index from kindIndex or a kind loop
    // lines up with kinds; only mazekind 0 is judged by any clean cell, and every other kind is
    // judged by large pieces.
    explicit TalliesByKind(const std::string& what) {
        for (const MazeKind& k : mazeKinds)
            kinds.emplace_back(what + " " + k.name, k.mazekind == 0 ? CleanRule::AnyCell : CleanRule::LargePiece);
    }
    long runs() const {
        // Summed over all kinds; sweepFaults uses this to report a section's time only when
        // something ran.
        long n = 0;
        for (const Tally& t : kinds) n += t.runs();
        return n;
    }
};

void exampleRuns(TalliesByKind& tallies, Picker& picker, std::uint64_t passesPerCell) {
    const SweepFilter& only = picker.filter();
    // Each example takes 46 wall sizes (5 to 50), times 2 pipe settings, times 2 seeds, which is
    // 184 candidate runs.
    for (const ExampleDrawing& example : exampleDrawings)
        for (long wall = 5; wall <= 50; ++wall)
            for (bool pipe : {false, true})
                for (std::uint64_t seed : {1, 2}) {
                    // Without the switch the example keeps its own kind, regular or 3d: told once made.
                    const Pick pick{example.name, nullptr, nullptr, exampleWindow, seed, wall};
                    // The kind is not known yet, so a --kind filter is applied here only through
                    // the pipe flag: "3d-pipe" keeps only the pipe runs and any other kind keeps
                    // only the non-pipe runs.
                    if ((!only.kind.empty() && (only.kind == "3d-pipe") != pipe) || !picker.picks(pick)) continue;
                    MazeWorkDir dir;
                    const CostedMaze maze = exampleMaze(example.item, wall, pipe, seed, passesPerCell);
                    const std::size_t k = kindIndex(maze.out.state.mazekind);
                    // The maze's kind is known only once it is made; a run whose kind was not
                    // chosen, or whose kind differs from --kind, is dropped, although picks has
                    // already counted it in the deal.
                    if (!maze.out.kindChosen || !(only.kind.empty() || only.kind == mazeKinds[k].name)) continue;
                    // The grid step is twice the wall for pipe runs, so wall 7 with pipe is named
                    // "grid 14".
                    tallies.kinds[k].add(std::string(example.name) + " " + mazeKinds[k].name + " wall " +
                                             std::to_string(wall) + " grid " +
                                             std::to_string(pipe ? 2 * wall : wall) + " seed " + std::to_string(seed),
                                         rerun(pick, mazeKinds[k].name), maze);
                }
}

// The thin-stroke or looped drawings at wall size 5 in each kind, three seeds at each size.
template <std::size_t n>
void strokeRuns(TalliesByKind& tallies, const test::ThinStroke (&drawings)[n], Picker& picker,
                std::uint64_t passesPerCell) {
    for (const Window w : windows)
        for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
            for (const test::ThinStroke drawing : drawings)
                for (std::uint64_t seed : {1, 2, 3}) {
                    // The pick keeps the default wall thinStrokeWall, so any other --wall drops
                    // every stroke run.
                    const Pick pick{test::thinStrokeName(drawing), mazeKinds[k].name, nullptr, w, seed};
                    if (picker.picks(pick))
                        tallies.kinds[k].add(describe(drawing, mazeKinds[k], w.width, w.height, seed),
                                             rerun(pick, mazeKinds[k].name),
                                             thinStrokeMaze(drawing, mazeKinds[k], w.width, w.height, seed,
                                                            passesPerCell));
                }
}

// Each small drawing in each corner and the middle of each window, in each kind.
void smallRuns(TalliesByKind& tallies, Picker& picker, std::uint64_t passesPerCell) {
    // Small drawings are made at a single seed, so a --seed range that leaves out 1 drops them
    // all.
    constexpr std::uint64_t seed = 1;
    for (const Window w : windows)
        for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
            for (const test::SmallDrawing drawing : test::smallDrawings)
                for (const test::Placement where : test::placements) {
                    const char* name = test::smallDrawingName(drawing);
                    const Pick pick{name, mazeKinds[k].name, test::placementName(where), w, seed};
                    if (!picker.picks(pick)) continue;
                    // Built at thinStrokeWall and with the kind's stride, once per placement and
                    // window.
                    const test::CellPicture picture = test::smallPicture(drawing, where, w.width, w.height, seed,
                                                                         thinStrokeWall, mazeKinds[k].stride);
                    tallies.kinds[k].add(std::string(name) + " " + test::placementName(where) + " " +
                                             mazeKinds[k].name + " " + windowName(w),
                                         rerun(pick, mazeKinds[k].name),
                                         drawnMaze(picture, mazeKinds[k], seed, passesPerCell));
                }
}

// One drawn family in each kind at each window and wall size, three seeds
// each; or at the seeds asked for, whichever they are.
void familyRuns(TalliesByKind& tallies, DrawnFamily family, Picker& picker, std::uint64_t passesPerCell) {
    const char* name = drawnFamilyName(family);
    const SweepFilter& only = picker.filter();
    // Without --seed a family runs at seeds 1 to 3; with it, the range replaces them entirely, so
    // --seed 4-6 makes seeds 4, 5 and 6, which also pass the filter's seed check.
    std::vector<std::uint64_t> seeds{1, 2, 3};
    if (only.firstSeed != 0) {
        seeds.clear();
        for (std::uint64_t seed = only.firstSeed; seed <= only.lastSeed; ++seed) seeds.push_back(seed);
    }
    for (const Window w : windows)
        for (const long wall : familyWalls)
            for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
                for (const std::uint64_t seed : seeds) {
                    const Pick pick{name, mazeKinds[k].name, nullptr, w, seed, wall};
                    if (!picker.picks(pick)) continue;
                    const test::CellPicture picture = drawnFamilyPicture(family, w.width, w.height, seed,
                                                                         static_cast<int>(wall), mazeKinds[k].stride);
                    tallies.kinds[k].add(std::string(name) + " " + mazeKinds[k].name + " " + windowName(w) + " wall " +
                                             std::to_string(wall) + " seed " + std::to_string(seed),
                                         rerun(pick, mazeKinds[k].name),
                                         drawnMaze(picture, mazeKinds[k], seed, passesPerCell, wall));
                }
}

// The picture file alone, in each kind at each wall size and seed asked for.
void pictureRuns(TalliesByKind& tallies, Picker& picker, std::uint64_t passesPerCell) {
    const SweepFilter& only = picker.filter();
    // A file that cannot be read prints a message and adds no run, so sweepFaults then reports
    // that no run matches.
    const std::optional<Picture> picture = loadPictureFile(only.picture);
    if (!picture) {
        std::printf("sweep: cannot read %s\n", only.picture.c_str());
        return;
    }
    std::vector<long> walls(std::begin(familyWalls), std::end(familyWalls));
    // --wall replaces the default walls 5 and 8 with its single value.
    if (only.wall != 0) walls = {only.wall};
    // The window is the picture's own size, so a --size filter must equal the file's dimensions to
    // keep any run.
    const Window w{picture->width, picture->height};
    for (const long wall : walls)
        for (std::size_t k = 0; k < std::size(mazeKinds); ++k)
            for (std::uint64_t seed = std::max<std::uint64_t>(only.firstSeed, 1);
                 seed <= std::max<std::uint64_t>(only.lastSeed, 1); ++seed) {
                // The pick's drawing is "", so giving --drawing together with --picture matches
                // nothing.
                if (!picker.picks({"", mazeKinds[k].name, nullptr, w, seed, wall})) continue;
                const test::CellPicture drawing = blackOnWhite(*picture, static_cast<int>(wall));
                tallies.kinds[k].add(only.picture + " " + mazeKinds[k].name + " wall " + std::to_string(wall) +
                                         " seed " + std::to_string(seed),
                                     "tarnwick-bench sweep --picture " + only.picture + " --kind " + mazeKinds[k].name +
                                         " --wall " + std::to_string(wall) + " --seed " + std::to_string(seed),
                                     drawnMaze(drawing, mazeKinds[k], seed, passesPerCell, wall));
            }
}

}  // namespace

double sweepFaults(std::uint64_t passesPerCell, const SweepFilter& only) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    // tallies is initialised from name, which is declared before it, so name is already set when
    // the tally names are built.
    struct Section {
        std::string name;
        std::function<void(TalliesByKind&)> run;
        TalliesByKind tallies{name};
        double seconds = 0;
    };
    Picker picker(only);
    std::vector<Section> sections;
    // A picture file replaces every built-in group.
    if (!only.picture.empty()) {
        sections.push_back({"picture", [&](TalliesByKind& t) { pictureRuns(t, picker, passesPerCell); }});
    } else {
        sections.push_back({"examples", [&](TalliesByKind& t) { exampleRuns(t, picker, passesPerCell); }});
        sections.push_back(
            {"thin strokes", [&](TalliesByKind& t) { strokeRuns(t, test::thinStrokes, picker, passesPerCell); }});
        sections.push_back(
            {"looped strokes", [&](TalliesByKind& t) { strokeRuns(t, test::loopedStrokes, picker, passesPerCell); }});
        sections.push_back({"small drawings", [&](TalliesByKind& t) { smallRuns(t, picker, passesPerCell); }});
        for (const DrawnFamily family : drawnFamilies)
            sections.push_back({drawnFamilyName(family),
                                [&, family](TalliesByKind& t) { familyRuns(t, family, picker, passesPerCell); }});
    }
    // Sections run strictly in order because they share the one Picker and its deal counter.
    for (Section& section : sections) {
        const Clock::time_point start = Clock::now();
        section.run(section.tallies);
        section.seconds = seconds(start, Clock::now());
    }
    long faults = 0, runs = 0;
    std::string times;
    for (const Section& section : sections) {
        for (const Tally& t : section.tallies.kinds)
            if (t.runs() > 0) {
                t.print();
                faults += t.faults();
            }
        runs += section.tallies.runs();
        if (section.tallies.runs() > 0)
            times += (times.empty() ? "" : ", ") + section.name + " " +
                     std::to_string(static_cast<long>(section.seconds + 0.5)) + " s";
    }
    if (runs == 0) std::printf("sweep: no run matches\n");
    else std::printf("sweep: %s\n", times.c_str());
    return static_cast<double>(faults);
}

double joinedBlocksFaults(std::uint64_t passesPerCell) {
    // One full sweep per block family, each filtered to that family's name, so each prints its own
    // tallies and times; the returned total is the sum of their faults.
    double faults = 0;
    for (const DrawnFamily family : blockFamilies) {
        SweepFilter only;
        only.drawing = drawnFamilyName(family);
        faults += sweepFaults(passesPerCell, only);
    }
    return faults;
}

}  // namespace tarnwick::bench
