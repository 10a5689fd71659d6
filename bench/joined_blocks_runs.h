#pragma once
#include <cstdint>

namespace tarnwick::bench {

// The joined-block drawings (test::JoinedBlocks) at 800 by 600 and 1280 by
// 1024, wall sizes 5 and 10, three seeds, in each kind, made by the computer
// and solved. Prints a line a run, then for each kind the largest clean piece
// a walk reaches and the largest passes to placing a carved cell. Returns the
// runs that stalled, left a piece over the most a 3d maze leaves between its
// passages (any clean cell in a regular maze), went over 150 passes a carved
// cell or solved unsoundly. With TARNWICK_BENCH_ONLY set, only the runs
// whose name holds it; TARNWICK_BENCH_SEEDS sets how many seeds (3).
double joinedBlocksFaults(std::uint64_t passesPerCell);

}  // namespace tarnwick::bench
