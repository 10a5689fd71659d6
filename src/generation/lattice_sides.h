#pragma once

namespace tarnwick {

// The four sides of a cell of the walker's lattice as the cut-off mends number
// them: left, right, up, down. A side's opposite is the other of its pair.
inline constexpr long latticesides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int oppositeside(int side) { return side ^ 1; }
// The first of the two sides across the side s: up for left and right, else left.
constexpr int acrossside(int side) { return side < 2 ? 2 : 0; }
// The side a step by (dx, dy) leaves a cell through.
constexpr int sidetowards(long dx, long dy) { return dx < 0 ? 0 : dx > 0 ? 1 : dy < 0 ? 2 : 3; }
// The way (-1, 0 or 1) of a step of any length along one axis.
constexpr long unitstep(long v) { return (v > 0) - (v < 0); }

}  // namespace tarnwick
