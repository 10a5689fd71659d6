#pragma once
#include <map>
#include <string>
#include <vector>

#include "costed_mazes.h"

namespace tarnwick::bench {

// The goal for making: no more passes to placing than this for each cell the maze carves.
inline constexpr double mostPassesPerCarvedCell = 150;
// The largest piece of clean cells a walk reaches that a 3d or 3d-pipe maze
// may leave between its passages (a cell between two passages, a short strip
// between passages side by side), whatever piece making itself lets stand: a
// larger one is a stroke, a row or a patch the make left unmade.
inline constexpr long mostCleanPieceCells = 5;

// How a part of the sweep counts the clean cells a walk reaches.
enum class CleanRule {
    AnyCell,     // a regular maze carves every cell a walk reaches
    LargePiece,  // a 3d maze leaves pieces of at most mostCleanPieceCells
};

// The runs of one part of the sweep in one kind.
class Tally {
public:
    Tally(std::string what, CleanRule rule) : what_(std::move(what)), rule_(rule) {}
    // Prints the run's line; `rerun` is the command that makes the run alone.
    void add(const std::string& name, const std::string& rerun, const CostedMaze& maze);
    // Prints the figures, then each run with a fault and what makes it again.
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
    long overCost_ = 0, reachedClean_ = 0, cleanOnGrid_ = 0, cleanRuns_ = 0, endedUncarved_ = 0, unsound_ = 0;
    long misread_ = 0;
    Largest making_, solving_, pastFallback_, carvedCost_, piece_;
    std::map<long, long> pieceSizes_;
    std::vector<std::string> faultyRuns_;
};

}  // namespace tarnwick::bench
