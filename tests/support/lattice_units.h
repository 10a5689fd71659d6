#pragma once
#include <cstdint>
#include <random>

#include "support/cell_picture.h"

namespace tarnwick::test {

// What the seeded drawings are drawn with: steps on the units of a UnitLattice
// and a die that follows the seed alone.
struct Unit {
    long i = 0, j = 0;
    Unit operator+(Unit o) const { return {i + o.i, j + o.j}; }
    Unit operator-(Unit o) const { return {i - o.i, j - o.j}; }
    Unit operator*(long k) const { return {i * k, j * k}; }
    bool operator==(const Unit&) const = default;
};
inline constexpr Unit headings[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // each a right turn from the one before
inline Unit rightOf(Unit d) { return {-d.j, d.i}; }
inline Unit leftOf(Unit d) { return {d.j, -d.i}; }

// The engine's own output only: the library's distributions differ between
// implementations, and a drawing must be the same wherever it is made.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    long below(long n) { return static_cast<long>(engine_() % static_cast<std::uint64_t>(n)); }
    bool oneIn(long n) { return below(n) == 0; }
    long between(long first, long last) { return first + below(last - first + 1); }  // both included

private:
    std::mt19937_64 engine_;
};

}  // namespace tarnwick::test
