/*
 * Tally gathers the runs of one maze kind within one sweep section. add classifies each run's
 * outcome and bumps the counters. It also keeps each largest per-cell figure together with the run
 * that gave it, merges the clean pieces by size, records each faulty run with its rerun command
 * and prints one line for the run. print writes the tally's summary lines followed by every faulty
 * run. faults sums the counters that count as faults, and the clean rule decides whether clean
 * cells or runs with an oversized piece are counted.
 */
#include "sweep_tally.h"

#include <algorithm>
#include <cstdio>

#include "core/colours.h"

namespace tarnwick::bench {

namespace {

std::uint32_t pictureHash(const Picture& picture) {
    // Folds the pixels in order into 32 bits, xor and then multiply per pixel; it is printed with
    // each run only so that made pictures can be compared by eye.
    std::uint32_t h = 2166136261u;
    for (const std::uint32_t colour : picture.pixels) h = (h ^ colour) * 16777619u;
    return h;
}

// A solve that ends at once: start and finish share one cell, or making left
// no pixel of a passage colour.
bool solvedOnNothing(const test::SolvedMaze& out) {
    // An unsolved run never counts here, however little was carved.
    if (!out.solved) return false;
    const State& s = out.state;
    // Start and finish share a corner cell, so the solve has nowhere to go.
    if (s.startx1 == s.finishx1 && s.starty1 == s.finishy1) return true;
    // Scans every pixel of the made picture and is true only when none has a passage colour for
    // this state.
    return std::none_of(out.madePicture.pixels.begin(), out.madePicture.pixels.end(),
                        [&s](std::uint32_t colour) { return isPassageColourValue(s, colour); });
}

double perCell(std::uint64_t passes, std::uint64_t cells) {
    // Returns 0 for zero cells, which avoids dividing by zero.
    return cells > 0 ? static_cast<double>(passes) / static_cast<double>(cells) : 0;
}

std::string at(const test::DrawingCell& c) {
    return "cell " + std::to_string(c.first) + "," + std::to_string(c.second);
}

}  // namespace

void Tally::add(const std::string& name, const std::string& rerun, const CostedMaze& maze) {
    const test::SolvedMaze& out = maze.out;
    ++runs_;
    // The tests run in order: no room comes first, then a make that did not finish, then solved,
    // then stopped, and anything left is a stall in solving.
    const char* end = out.noRoom    ? "no room for a maze"
                      : !out.made   ? "STALL in making"
                      : out.solved  ? "solved"
                      : out.stopped ? "solve stopped"
                                    : "STALL in solving";
    // A run told there is no room is never a stall; a stall is a make that did not finish, or a
    // made maze whose solve neither solved nor stopped.
    const bool stalled = !out.noRoom && (!out.made || (!out.solved && !out.stopped));
    stalls_ += stalled ? 1 : 0;
    noRoom_ += out.noRoom ? 1 : 0;
    solved_ += out.solved ? 1 : 0;
    // The solve of a made maze ends at the finish: one that stops by itself
    // (going round, or walled in) found a maze it cannot solve.
    const bool stopped = out.made && !out.solved && out.stopped;
    stopped_ += stopped ? 1 : 0;
    lastResorts_ += out.carvingGivenUp ? 1 : 0;
    const bool nothing = solvedOnNothing(out);
    onNothing_ += nothing ? 1 : 0;
    // Each of these keeps its largest per-cell value along with the run's name, which print
    // reports.
    making_.add(perCell(out.makingPasses, out.cells), name);
    solving_.add(perCell(out.solvingPasses, out.cells), name);
    pastFallback_.add(perCell(out.passesPastFallback, out.cells), name);
    const double cost = maze.passesPerCarvedCell();
    carvedCost_.add(cost, name);
    // Only a cost strictly above mostPassesPerCarvedCell counts as over.
    const bool over = cost > mostPassesPerCarvedCell;
    overCost_ += over ? 1 : 0;
    reachedClean_ += maze.reachedClean;
    cleanOnGrid_ += maze.clean.onGrid;
    const long piece = maze.clean.largest;
    if (piece > 0) piece_.add(static_cast<double>(piece), name + ", " + at(maze.clean.largestAt));
    // Under AnyCell any reached clean cell makes the run faulty; under LargePiece only a piece
    // larger than pieceLimit() does, so a piece exactly at the limit passes.
    const bool cleanFault = rule_ == CleanRule::AnyCell ? maze.reachedClean > 0 : piece > pieceLimit();
    cleanRuns_ += cleanFault ? 1 : 0;
    for (const auto& [size, count] : maze.clean.bySize) pieceSizes_[size] += count;
    endedUncarved_ += maze.stillToCarve > 0 ? 1 : 0;
    unsound_ += maze.trailFault.empty() ? 0 : 1;
    misread_ += maze.tunnelFault.empty() ? 0 : 1;
    // Fault descriptions are joined with ", " into one parenthesised list, and only runs with at
    // least one fault are kept together with their rerun command.
    std::string faults;
    const auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : ", ") + what; };
    if (stalled) fault(out.made ? "stalled in solving" : "stalled in making");
    if (stopped) fault("solve stopped");
    if (out.carvingGivenUp) fault("gave up clean cells");
    if (nothing) fault("solved with nothing carved");
    if (over) fault(std::to_string(static_cast<long>(cost + 0.5)) + " passes a carved cell");
    if (cleanFault)
        fault(rule_ == CleanRule::AnyCell ? std::to_string(maze.reachedClean) + " clean cells a walk reaches"
                                          : "a clean piece of " + std::to_string(piece) + " cells at " +
                                                at(maze.clean.largestAt));
    if (maze.stillToCarve > 0)
        fault("ended with " + std::to_string(maze.stillToCarve) + " cells its completion check waits on");
    if (!maze.trailFault.empty()) fault("unsound trail: " + maze.trailFault);
    if (!maze.tunnelFault.empty()) fault("misread tunnel: " + maze.tunnelFault);
    if (!faults.empty()) faultyRuns_.push_back(name + " (" + faults + "): " + rerun);
    // An unmade maze prints 0 as its picture hash; a faulty clean piece prints in capitals, and
    // any other nonzero piece prints just its location.
    std::printf("sweep %-50s %6llu cells  making %10llu  solving %10llu  carved %6ld  %7.1f a carved cell  "
                "clean %6ld  largest piece %5ld  still to carve %3ld  picture %08x  %s%s%s%s%s\n",
                name.c_str(), static_cast<unsigned long long>(out.cells),
                static_cast<unsigned long long>(out.makingPasses), static_cast<unsigned long long>(out.solvingPasses),
                maze.carved, cost, maze.reachedClean, piece, maze.stillToCarve,
                out.made ? pictureHash(out.madePicture) : 0u, end,
                out.carvingGivenUp ? " (making gave up clean cells)" : "",
                nothing ? " (solved with nothing carved)" : "", over ? " (OVER the cost a carved cell)" : "",
                cleanFault ? (" (CLEAN PIECE at " + at(maze.clean.largestAt) + ")").c_str()
                : piece > 0 ? (" (largest piece at " + at(maze.clean.largestAt) + ")").c_str()
                            : "");
    // Flushed after every run so each line shows as soon as its run ends.
    std::fflush(stdout);
}

void Tally::print() const {
    const char* w = what_.c_str();
    std::printf("sweep %s: %ld runs, %ld stalls, %ld solved, %ld solves stopped, %ld makes that gave up clean cells"
                " (the guide or the last resort), %ld solved with nothing carved, %ld told there is no room\n",
                w, runs_, stalls_, solved_, stopped_, lastResorts_, onNothing_, noRoom_);
    std::printf("sweep %s: largest passes a cell: making %.1f (%s), solving %.1f (%s), past the carving fallback "
                "%.1f%s%s\n",
                w, making_.perCell, making_.run.c_str(), solving_.perCell, solving_.run.c_str(), pastFallback_.perCell,
                pastFallback_.run.empty() ? "" : " ",
                pastFallback_.run.empty() ? "" : ("(" + pastFallback_.run + ")").c_str());
    std::printf("sweep %s: largest passes to placing a carved cell %.1f (%s), %ld runs over %.0f\n", w,
                carvedCost_.perCell, carvedCost_.run.c_str(), overCost_, mostPassesPerCarvedCell);
    std::string sizes;
    // Sizes up to 8 are listed one by one and larger sizes are summed, so pieces {2:5, 9:1, 12:3}
    // print as " 2:5 over 8:4".
    constexpr long shownApart = 8;  // larger pieces are counted together
    long larger = 0;
    for (const auto& [size, count] : pieceSizes_)
        if (size <= shownApart)
            sizes += " " + std::to_string(size) + ":" + std::to_string(count);
        else
            larger += count;
    if (larger > 0) sizes += " over " + std::to_string(shownApart) + ":" + std::to_string(larger);
    std::printf("sweep %s: %ld cells a walk reaches left clean (%ld on the maze's own grid), in pieces by size%s; "
                "largest piece %.0f (%s)\n",
                w, reachedClean_, cleanOnGrid_, sizes.empty() ? " (none)" : sizes.c_str(), piece_.perCell,
                piece_.run.empty() ? "none" : piece_.run.c_str());
    // The clean count is described by the rule: clean cells a walk reaches, or runs with a piece
    // over pieceLimit().
    std::printf("sweep %s: faults: %ld stalls, %ld solves stopped, %ld give-ups, %ld runs with %s, %ld runs over %.0f passes a carved "
                "cell, %ld solved with nothing carved, %ld makes ended with cells their completion check waits on, %ld "
                "unsound trails, %ld makes with a tunnel the solve would misread\n",
                w, stalls_, stopped_, lastResorts_, cleanRuns_,
                rule_ == CleanRule::AnyCell ? "a clean cell a walk reaches"
                                            : ("a clean piece over " + std::to_string(pieceLimit()) + " cells").c_str(),
                overCost_, mostPassesPerCarvedCell, onNothing_, endedUncarved_, unsound_, misread_);
    for (const std::string& run : faultyRuns_) std::printf("sweep %s: FAULT %s\n", w, run.c_str());
    std::fflush(stdout);
}

long Tally::faults() const {
    // Under AnyCell the sum counts cells rather than runs, so a single run with 40 reached clean
    // cells adds 40; runs told there is no room add nothing.
    const long clean = rule_ == CleanRule::AnyCell ? reachedClean_ : cleanRuns_;
    return stalls_ + stopped_ + overCost_ + lastResorts_ + onNothing_ + clean + endedUncarved_ + unsound_ + misread_;
}

}  // namespace tarnwick::bench
