#pragma once

namespace tarnwick {

// A 3d maze leaves clean cells between its passages, and one to break each
// loop, in pieces of at most this many cells. A larger piece a walk reaches is
// a stroke, a row or a block left unmade: making opens it before it ends.
inline constexpr long mostcleanpiececells = 5;

}  // namespace tarnwick
