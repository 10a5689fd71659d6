#pragma once
#include <string>

namespace tarnwick {
class Form57;
}

namespace tarnwick::bench {

// Reads a 3d maze the instant making ends as its solve will read it: from each
// cell a walker can walk into, the solve's own crossing is asked whether it
// carries the walker under the passages ahead, and on through the closed boxes
// it lands in, to the cell where the walker can walk again. Each way read so
// is held against the tunnels the digs made. Empty when the two agree;
// otherwise the first way the solve would take where no dig made a tunnel, or
// the first dug tunnel it would not take (or would leave elsewhere), with its
// lattice cells. The form is left as it was found.
std::string misreadTunnels(Form57& form);

}  // namespace tarnwick::bench
