#pragma once
#include <array>
#include <cstddef>

namespace tarnwick {

// Brings `kept` up to the values given, one a place; true when any of them
// moved. Asked on every pass for what is worked out again only when its inputs
// move: the differences are folded together as the values are read, for an
// array of them built on the stack and read back in wider pieces waits each
// time on the stores that built it.
template <std::size_t N, class... Values>
bool keepValues(std::array<long, N>& kept, const Values&... values) {
    static_assert(sizeof...(Values) == N, "one value for each place kept");
    long differences = 0;
    std::size_t k = 0;
    ((differences |= static_cast<long>(values) ^ kept[k++]), ...);
    if (differences == 0) return false;
    kept = {static_cast<long>(values)...};
    return true;
}

}  // namespace tarnwick
