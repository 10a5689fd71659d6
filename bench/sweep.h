#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick::bench {

// Which runs of the sweep to make: an unset field takes every value.
struct SweepFilter {
    std::string drawing;  // an example's, a thin-stroke drawing's, a small drawing's or a drawn family's name
    std::string picture;  // a picture file: made alone, in place of the sweep's own drawings
    std::string kind;     // regular, 3d or 3d-pipe
    std::string place;    // a small drawing's place: top-left, top-right, bottom-left, bottom-right, centre
    int width = 0, height = 0;
    std::uint64_t firstSeed = 0, lastSeed = 0;  // a drawn family is made at each; the others at their own in the range
    long wall = 0;  // the wall size
    // The runs are dealt out in turn to `parts` parts, and only part `part` (from 1) is made.
    long part = 1, parts = 1;
};
// Reads the flags after "sweep": --drawing NAME, --picture FILE, --kind KIND,
// --size WxH, --seed N or A-B, --place PLACE, --wall N, --part K/N. Unset
// with a message on anything else.
std::optional<SweepFilter> readSweepFilter(int argc, char** argv, std::string& message);
extern const char* const sweepUsage;

// Every example drawing at every wall size from 5 to 50, with the grid step
// equal to the wall size and twice it (the 3d-pipe kind) where the example lets
// the user choose the kind, two seeds each, headless at 800 by 600; then at
// wall size 5 at 800 by 600, 1280 by 1024 and 1920 by 1080 as regular, 3d and
// 3d-pipe mazes: the thin-stroke drawings (test::thinStrokes) and the looped
// ones (test::loopedStrokes), three seeds each, and the small drawings
// (test::SmallDrawing) in each corner and the middle; then each drawn family
// (DrawnFamily) at those sizes, at wall sizes 5 and 8, in each kind, three
// seeds each. Each is made by the computer and solved, each stage under a pass
// bound that grows with the lattice. Prints one line a run, then for each part
// and kind the stalls (a stage that did not end within its bound; the goal is
// none), the makes that gave up clean cells, the solves of a maze with nothing
// carved, the largest passes a lattice cell, the largest passes to placing a
// carved cell with the runs over 150, the cells a walk reaches that making left
// clean and their pieces (see test::CleanPieces): the largest, the runs with one
// larger than mostCleanPieceCells, and the pieces by size; the makes that ended
// while their own completion check still waited on a cell; then each run with a
// fault and the flags that make it alone, and the time each part took. Returns
// the stalls, solves of a made maze that stopped by themselves, runs over 150,
// makes that gave up clean cells, solves of a maze with nothing carved, regular
// mazes' cells left clean, 3d mazes' runs with a clean piece too large and
// makes ended early, together (the goal is 0). With
// `only` just the runs it picks.
double sweepFaults(std::uint64_t passesPerCell, const SweepFilter& only = {});

// The sweep's families of blocks joined by corridors alone (block-tree,
// block-scatter, block-ring, block-grid), each with its figures and faults.
double joinedBlocksFaults(std::uint64_t passesPerCell);

}  // namespace tarnwick::bench
