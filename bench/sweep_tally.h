#pragma once
#include <map>
#include <string>

#include "costed_mazes.h"

namespace tarnwick::bench {

// The goal for making: no more passes to placing than this for each cell the maze carves.
inline constexpr double mostPassesPerCarvedCell = 150;
// The largest piece of clean cells a walk reaches that a sound 3d or 3d-pipe
// make leaves between its passages (a strip between two passages side by side
// is the longest): the examples' makes leave pieces of at most this many. A
// stroke, a row or a ring left unmade is larger.
inline constexpr long mostCleanPieceCells = 12;

// How a part of the sweep counts the clean cells a walk reaches.
enum class CleanRule {
    Shown,       // printed only: the examples, made soundly, show what a 3d make leaves
    AnyCell,     // a regular maze carves every cell a walk reaches
    LargePiece,  // a 3d maze leaves pieces of at most mostCleanPieceCells
};

// The runs of one part of the sweep in one kind.
class Tally {
public:
    Tally(std::string what, CleanRule rule) : what_(std::move(what)), rule_(rule) {}
    // Prints the run's line.
    void add(const std::string& name, const CostedMaze& maze);
    void print() const;
    long runs() const { return runs_; }
    long faults() const;

private:
    struct Largest {
        double perCell = 0;
        std::string run;
        void add(double value, const std::string& name) {
            if (value > perCell) perCell = value, run = name;
        }
    };

    long pieceLimit() const { return rule_ == CleanRule::LargePiece ? mostCleanPieceCells : 0; }

    std::string what_;
    CleanRule rule_;
    long runs_ = 0, stalls_ = 0, solved_ = 0, stopped_ = 0, lastResorts_ = 0, onNothing_ = 0, noRoom_ = 0;
    long overCost_ = 0, reachedClean_ = 0, cleanOnGrid_ = 0, largePieces_ = 0;
    Largest making_, solving_, pastFallback_, carvedCost_, piece_;
    std::map<long, long> pieceSizes_;
};

}  // namespace tarnwick::bench
