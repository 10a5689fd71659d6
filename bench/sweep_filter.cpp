#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sweep.h"

namespace tarnwick::bench {

const char* const sweepUsage =
    "tarnwick-bench sweep [--drawing NAME] [--kind regular|3d|3d-pipe] [--size WxH] [--seed N]\n"
    "                     [--place top-left|top-right|bottom-left|bottom-right|centre] [--wall N]\n"
    "  makes only the sweep's runs that match every flag given; NAME is an example (temple, space-station,\n"
    "  diamond, christmas-tree), a thin-stroke drawing (maze, strokes, spiral, corridors, corridor-into-block,\n"
    "  handwriting, rings), a small drawing (small-maze, square-150, square-75; --place picks its place) or a\n"
    "  drawn family (block-tree, block-scatter, block-ring, block-grid, floor-plan, caves, comb). --wall\n"
    "  picks the wall size: the examples' from 5 to 50, the drawn families' 5 or 8 (the other drawings are\n"
    "  made at 5); a drawn family is made at any --seed given, the others only at their own seeds. Each run\n"
    "  prints its passes to placing, cells carved, passes a carved cell, clean cells a walk reaches, largest\n"
    "  clean piece, the cells the make's own completion check still waits on as it ends, and whether it\n"
    "  stalled or gave up; each run with a fault (an unsound trail or a tunnel the solve would misread too)\n"
    "  is listed again at the end with the flags that make it alone.\n";

std::optional<SweepFilter> readSweepFilter(int argc, char** argv, std::string& message) {
    SweepFilter filter;
    const auto number = [](const char* text, long& out) {
        char* end = nullptr;
        out = std::strtol(text, &end, 10);
        return end != text && *end == '\0' && out > 0;
    };
    for (int i = 0; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            message = "sweep: " + std::string(flag) + " needs a value";
            return std::nullopt;
        }
        const char* value = argv[i + 1];
        long n = 0;
        bool good = true;
        if (flag == "--drawing") {
            filter.drawing = value;
        } else if (flag == "--kind") {
            filter.kind = value;
        } else if (flag == "--place") {
            filter.place = value;
        } else if (flag == "--seed") {
            good = number(value, n);
            filter.seed = static_cast<std::uint64_t>(n);
        } else if (flag == "--wall") {
            good = number(value, n);
            filter.wall = n;
        } else if (flag == "--size") {
            good = std::sscanf(value, "%dx%d", &filter.width, &filter.height) == 2 && filter.width > 0 &&
                   filter.height > 0;
        } else {
            message = "sweep: no flag " + std::string(flag);
            return std::nullopt;
        }
        if (!good) {
            message = "sweep: " + std::string(flag) + (flag == "--size" ? " takes WxH" : " takes a positive number") +
                      ", not " + value;
            return std::nullopt;
        }
    }
    return filter;
}

}  // namespace tarnwick::bench
