/*
 * Runs every maze kind over the joined-blocks drawings and counts the runs that go wrong. For each
 * kind it walks every block family, two windows, two wall sizes and a number of seeds. Each run
 * draws the picture, makes and solves its maze with drawnMaze, and prints one line. Each kind ends
 * with a summary line, and the total number of faults is returned.
 */
#include "joined_blocks_runs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "costed_mazes.h"
#include "solving/maze_property.h"
#include "support/joined_blocks.h"
#include "sweep_tally.h"

namespace tarnwick::bench {

double joinedBlocksFaults(std::uint64_t passesPerCell) {
    struct Window {
        int width, height;
    };
    constexpr Window windows[] = {{800, 600}, {1280, 1024}};
    long faults = 0;
    // TARNWICK_BENCH_ONLY keeps only the runs whose name contains its text, such as "wall 10".
    const char* only = std::getenv("TARNWICK_BENCH_ONLY");
    const char* seedsText = std::getenv("TARNWICK_BENCH_SEEDS");
    // Seeds run from 1 up to this count. It is 3 when the variable is unset, and 0, meaning no
    // runs, when strtoull reads no number from the text.
    const std::uint64_t seeds = seedsText != nullptr ? std::strtoull(seedsText, nullptr, 10) : 3;
    for (const MazeKind& kind : mazeKinds) {
        long largest = 0, runs = 0, kindFaults = 0;
        double cost = 0;
        std::string largestRun, costRun;
        // Kind 0 allows no clean piece at all; the other kinds allow pieces up to
        // mostCleanPieceCells.
        const long most = kind.mazekind == 0 ? 0 : mostCleanPieceCells;
        for (const test::JoinedBlocks family : test::joinedBlockFamilies)
            for (const Window w : windows)
                for (const long wall : {5L, 10L})
                    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                        const std::string name = std::string(test::joinedBlocksName(family)) + " " + kind.name + " " +
                                                 std::to_string(w.width) + "x" + std::to_string(w.height) + " wall " +
                                                 std::to_string(wall) + " seed " + std::to_string(seed);
                        if (only != nullptr && name.find(only) == std::string::npos) continue;
                        const test::CellPicture drawing = test::joinedBlocksPicture(
                            family, w.width, w.height, seed, static_cast<int>(wall), kind.stride);
                        const CostedMaze maze = drawnMaze(drawing, kind, seed, passesPerCell, wall);
                        const std::string trail = maze.out.solved ? test::readTrail(maze.out).fault : "not solved";
                        // A run is a fault when the maze was not made, when a clean piece is
                        // larger than allowed, when it cost too many passes a carved cell, or when
                        // the trail check reports anything. An unsolved maze counts through its
                        // "not solved" trail.
                        const bool fault = !maze.out.made || maze.clean.largest > most ||
                                           maze.passesPerCarvedCell() > mostPassesPerCarvedCell || !trail.empty();
                        std::printf("joined-blocks %-42s carved %6ld  %7.1f a carved cell  clean %5ld  largest "
                                    "piece %4ld at %ld,%ld  %s%s\n",
                                    name.c_str(), maze.carved, maze.passesPerCarvedCell(), maze.reachedClean,
                                    maze.clean.largest, maze.clean.largestAt.first, maze.clean.largestAt.second,
                                    trail.empty() ? "solved soundly" : trail.c_str(), fault ? "  FAULT" : "");
                        std::fflush(stdout);
                        ++runs;
                        kindFaults += fault ? 1 : 0;
                        // The largest piece and the costliest run are remembered by name; on a tie
                        // the earlier run stays.
                        if (maze.clean.largest > largest) largest = maze.clean.largest, largestRun = name;
                        if (maze.passesPerCarvedCell() > cost) cost = maze.passesPerCarvedCell(), costRun = name;
                    }
        std::printf("joined-blocks %s: %ld runs, %ld faults, largest clean piece %ld (%s), largest %.1f passes a "
                    "carved cell (%s)\n",
                    kind.name, runs, kindFaults, largest, largestRun.c_str(), cost, costRun.c_str());
        faults += kindFaults;
    }
    // The total is summed over all kinds and returned as a double.
    return static_cast<double>(faults);
}

}  // namespace tarnwick::bench
