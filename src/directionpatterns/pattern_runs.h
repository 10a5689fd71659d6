#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text_values.h"

namespace tarnwick {

// The entries of a pattern file as moves (patternValue), with where each stretch
// of like entries ends, so that a reader passes over the entries whose move is
// one of two at once, however many there are.
class PatternRuns {
public:
    explicit PatternRuns(const std::vector<ReadValue>& values);

    std::size_t size() const { return moves_.size(); }
    long move(std::size_t i) const { return moves_[i]; }
    // The first index from `from` on whose move is neither a nor b; the size when none is.
    std::size_t firstOutside(std::size_t from, long a, long b) const;
    // Some entry before the pattern's end is a move of its own (1 to 4): one
    // without only ever makes the walker travel.
    bool carves() const { return carves_; }

private:
    std::vector<long> moves_;
    bool carves_ = false;
    // The first index after i of another move than i's.
    std::vector<std::uint32_t> runEnd_;
    // The first index after i of a move that is neither i's nor the one at runEnd_[i].
    std::vector<std::uint32_t> pairEnd_;
};

// The runs of each copy of a pattern file that a number reads from memory, built
// once a copy (a copy is renewed by every write of its file).
class PatternRunsCache {
public:
    const PatternRuns& of(const std::shared_ptr<const std::vector<ReadValue>>& values);

private:
    // The copy is held so that its address names no other while it is here.
    std::vector<std::pair<std::shared_ptr<const std::vector<ReadValue>>, PatternRuns>> runs_;
};

}  // namespace tarnwick
