/*
 * Parses the sweep's command-line flags into a SweepFilter and provides the usage text. argv is
 * read in flag and value pairs starting from index 0, so the caller passes only the arguments
 * after "sweep". A known flag sets its field, and a repeated flag overwrites the earlier value. An
 * unknown flag, a flag with no value or a bad value returns nullopt and puts the reason in
 * message.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "sweep.h"

namespace tarnwick::bench {

const char* const sweepUsage =
    "tarnwick-bench sweep [--drawing NAME | --picture FILE] [--kind regular|3d|3d-pipe] [--size WxH] [--seed N|A-B]\n"
    "                     [--place top-left|top-right|bottom-left|bottom-right|centre] [--wall N] [--part K/N]\n"
    "  makes only the sweep's runs that match every flag given; NAME is an example (temple, space-station,\n"
    "  diamond, christmas-tree), a thin-stroke drawing (maze, strokes, spiral, corridors, corridor-into-block,\n"
    "  handwriting, rings), a small drawing (small-maze, square-150, square-75; --place picks its place) or a\n"
    "  drawn family (block-tree, block-scatter, block-ring, block-grid, floor-plan, caves, comb, words). --wall\n"
    "  picks the wall size: the examples' from 5 to 50, the drawn families' 5 or 8 (the other drawings are\n"
    "  made at 5); --seed picks one seed or the seeds A to B: a drawn family is made at each of them, the\n"
    "  others only at those of their own seeds it names. --part K/N deals the runs that match out in turn\n"
    "  to N parts and makes part K alone, so that N processes make them between them (tools/sweep-parts\n"
    "  runs the parts side by side). Each run prints its passes to placing, cells carved, passes a carved\n"
    "  cell, clean cells a walk reaches, largest clean piece, the cells the make's own completion check\n"
    "  still waits on as it ends, and whether it stalled or gave up; each run with a fault (an unsound\n"
    "  trail or a tunnel the solve would misread too) is listed again at the end with the flags that make\n"
    "  it alone. Exits 1 when it lists a fault. --picture makes the BMP file alone, imported in a window of its\n"
    "  size as a user imports it, in each kind at wall sizes 5 and 8 (or --wall) and seed 1 (or --seed); its\n"
    "  black cells are the drawing's.\n";

std::optional<SweepFilter> readSweepFilter(int argc, char** argv, std::string& message) {
    SweepFilter filter;
    // Accepts only base-10 text that strtol consumes whole and that is above zero, so "0", "-3",
    // "5x" and "" all fail; out is written even when the text fails.
    const auto number = [](const char* text, long& out) {
        char* end = nullptr;
        out = std::strtol(text, &end, 10);
        return end != text && *end == '\0' && out > 0;
    };
    // "A<sep>B", or with `alone` a lone "A" for "A<sep>A".
    const auto range = [&number](const char* text, char sep, long& first, long& last, bool alone) {
        const char* at = std::strchr(text, sep);
        if (at == nullptr) return alone && number(text, first) && number(text, last);
        const std::string head(text, at);
        return number(head.c_str(), first) && number(at + 1, last);
    };
    // Steps two at a time, so every flag consumes the argument after it as its value.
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
        } else if (flag == "--picture") {
            filter.picture = value;
        } else if (flag == "--kind") {
            filter.kind = value;
        } else if (flag == "--place") {
            filter.place = value;
        } else if (flag == "--seed") {
            long first = 0, last = 0;
            // A lone seed is allowed, and a reversed range such as "5-2" fails the first <= last
            // check.
            good = range(value, '-', first, last, true) && first <= last;
            filter.firstSeed = static_cast<std::uint64_t>(first);
            filter.lastSeed = static_cast<std::uint64_t>(last);
        } else if (flag == "--part") {
            // No lone value is allowed here: "2/4" is accepted, while "4" and "5/4" are both
            // rejected.
            good = range(value, '/', filter.part, filter.parts, false) && filter.part <= filter.parts;
        } else if (flag == "--wall") {
            good = number(value, n);
            filter.wall = n;
        } else if (flag == "--size") {
            // Both numbers must be read and must be positive, as in "1280x1024".
            good = std::sscanf(value, "%dx%d", &filter.width, &filter.height) == 2 && filter.width > 0 &&
                   filter.height > 0;
        } else {
            message = "sweep: no flag " + std::string(flag);
            return std::nullopt;
        }
        if (!good) {
            // The message names the form the flag expects, followed by the value that was given.
            const char* takes = flag == "--size"   ? " takes WxH"
                                : flag == "--seed" ? " takes a positive number N or a range A-B"
                                : flag == "--part" ? " takes K/N, K from 1 to N"
                                                   : " takes a positive number";
            message = "sweep: " + std::string(flag) + takes + ", not " + value;
            return std::nullopt;
        }
    }
    return filter;
}

}  // namespace tarnwick::bench
