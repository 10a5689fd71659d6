#include "directionpatterns/pattern_runs.h"

#include <algorithm>

#include "directionpatterns/pattern_files.h"

namespace tarnwick {

PatternRuns::PatternRuns(const std::vector<ReadValue>& values)
    : runEnd_(values.size()), pairEnd_(values.size()) {
    moves_.reserve(values.size());
    for (const ReadValue& v : values) moves_.push_back(patternValue(v));
    const auto end = std::find(moves_.begin(), moves_.end(), movesend);
    carves_ = std::any_of(moves_.begin(), end, [](long move) { return move >= 1 && move <= 4; });
    const auto n = static_cast<std::uint32_t>(values.size());
    for (std::uint32_t i = n; i-- > 0;) {
        runEnd_[i] = i + 1 < n && moves_[i + 1] == moves_[i] ? runEnd_[i + 1] : i + 1;
        // From the run after i's, the stretch of its move and i's goes on past the
        // next run only where that run is of i's move again.
        const std::uint32_t next = runEnd_[i];
        if (next >= n) {
            pairEnd_[i] = n;
            continue;
        }
        const std::uint32_t after = runEnd_[next];
        pairEnd_[i] = after < n && moves_[after] == moves_[i] ? pairEnd_[next] : after;
    }
}

std::size_t PatternRuns::firstOutside(std::size_t from, long a, long b) const {
    const auto inside = [&](std::size_t i) { return i < size() && (moves_[i] == a || moves_[i] == b); };
    if (!inside(from)) return from;
    const std::size_t next = runEnd_[from];
    return inside(next) ? pairEnd_[from] : next;
}

const PatternRuns& PatternRunsCache::of(const std::shared_ptr<const std::vector<ReadValue>>& values) {
    for (const auto& [copy, runs] : runs_)
        if (copy == values) return runs;
    // A copy that only this cache still holds was replaced by a write.
    std::erase_if(runs_, [](const auto& entry) { return entry.first.use_count() == 1; });
    return runs_.emplace_back(values, PatternRuns(*values)).second;
}

}  // namespace tarnwick
