#pragma once
#include <string>

namespace tarnwick {
class Form57;
}

namespace tarnwick::bench {

// What a 3d maze shows that the solve would misread, the instant making ends:
// a passage cell closed all round that no dig painted as a box (a landing
// shut at its far end, say), or a dead end facing a passage across its closed
// end, which reads as an underpass's mouth, where no dig made one. Empty when
// there is none; otherwise the first, with its lattice cell.
std::string misreadTunnels(const Form57& form);

}  // namespace tarnwick::bench
