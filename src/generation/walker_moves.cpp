// The walker's step: its set-up, the hop of a travelling walker, the trap test
// and the move of a regular 2-d maze.
#include "core/colours.h"
#include "core/geometry.h"
#include "shell/form57.h"

namespace tarnwick {

Form57::WalkAt Form57::walkstepsetup() {
    setPreviousCell(*this, currentCell(*this));
    if (panelopen == 1) direction = 0;
    // Left, right, up and down (none for 0, the stop code 5 or anything else).
    // The direction is mostly drawn at random: read from a table, the step
    // costs no branch that the processor can only guess.
    static constexpr long across[6] = {0, -1, 1, 0, 0, 0}, down[6] = {0, 0, 0, -1, 1, 0};
    const bool listed = direction >= 0 && direction <= 5;
    stepx = listed ? across[direction] * wallsizex : 0;
    stepy = listed ? down[direction] * wallsizey : 0;
    if (direction == 5 && stuckflag != 1) {
        carvemode = -1;
        lastcarvemode = -1;
        // Until another move, the entries that follow are further stops or
        // the failed direction, which change nothing: they go at once.
        skippatternentries(5, prevdirection);
        return WalkAt::PatternRead;
    }
    return WalkAt::Next;
}

// The cell at (x, y) is one a travelling 2-d walker hops over: outside every
// maze area (a border, say), and no drawing's ground, which it never crosses.
bool Form57::hopsover(long x, long y) const {
    return !isOpenColour(*this, canvas.point(x, y)) && !mazepicture.passage(x, y) && !mazepicture.ground(x, y);
}

// A travelling walker crosses one cell outside every maze area onto the passage behind it.
void Form57::walkhop() {
    if (carvemode != -1 || mazekind != 0 || (stepx == 0 && stepy == 0)) return;
    if (!hopsover(cellx1 + stepx, celly1 + stepy)) return;
    if (!mazepassageat(cellx1 + 2 * stepx, celly1 + 2 * stepy)) return;
    movecell(2);
    stepx = 0;
    stepy = 0;
}

void Form57::walktraptest() {
    setLeadingEdge(*this);
    notrap1();
}

Form57::WalkAt Form57::walkmove() {
    if (carvemode == 1) {
        const Pixel ahead = probe(*this, 1);
        if (!mazepassageat(ahead.x, ahead.y) && !isOpenColour(*this, canvas.point(ahead.x, ahead.y)))
            return WalkAt::Pass;
    }
    if (mazekind != 0) return walk3dstep();
    return walkmove2d();
}

Form57::WalkAt Form57::walkmove2d() {
    const Pixel ahead = probe(*this, 1);
    const long c = canvas.point(ahead.x, ahead.y);
    const bool passageAhead = mazepassageat(ahead.x, ahead.y) && carvemode == -1;
    const bool cleanAhead = isCleanColour(*this, c);
    if (!passageAhead && !cleanAhead) return WalkAt::Pass;
    if (!passageAhead) {
        const CellRect next{cellx1 + stepx, celly1 + stepy, cellx2 + stepx, celly2 + stepy};
        if (!ringScanPasses(*this, canvas, next)) return WalkAt::Pass;
    }
    movecell(1);
    // Entering a clean cell starts a new branch: the next passage painting joins it.
    if (!isCleanColour(*this, canvas.point(cellx1, celly1))) return WalkAt::Pass;
    walkcarved();
    if (patternsresume()) return resumepatterns();
    carvemode = 1;
    return WalkAt::Pass;
}

}  // namespace tarnwick
