/*
 * Readies the walker for a new maze: it clears the scan, finish and file state, checks that home
 * has room, optionally builds random patterns, resets the pattern state and sizes the cell boxes.
 * makemaze2 calls makerandomidenticalpatterns and shortunderpassesfromticks, and ends with
 * makemaze1 before the walk begins.
 */
#include "core/geometry.h"
#include "core/pattern_copies.h"
#include "shell/form57.h"

namespace tarnwick {

namespace {
// Box corners from the top-left corner and the wall size; for example, x1 = 20 with w = 10 gives
// x2 = 27.
template <class Field>
void makeCellBox(long x1, long y1, Field& x2, Field& y2, long w, long h) {
    x2 = x1 + w - 3;
    y2 = y1 + h - 3;
}

}  // namespace

void Form57::makemaze2() {
    fallbackrecorded = 1;
    undercursorcolor = -20;
    scanreset();
    saveuserfinish = 1;
    finishfound = 0;
    ui.setEnabled("rfinish", true);
    // The underpass setting is read from the menu ticks unless it is kept or "nrefresh" is
    // enabled; the keep flag is then cleared, so it lasts for one maze only.
    if (keepunderpasslength != 1 && !ui.menu("nrefresh").enabled) shortunderpassesfromticks(mazekind);
    keepunderpasslength = 0;
    files.close(1);
    files.close(2);
    // Kept aside before the room check, whose advice depends on it; making
    // then holds picturedrawing at 1.
    savedpicturedrawing = picturedrawing;
    if (programmode != 0 && keeppicture == 0) {
        paintsnapshot(snapshot::basepicture);
        // homewithroom may move home; when there is no room it sets programmode 0, and makemaze
        // returns on that.
        if (!homewithroom()) return;
        cellx1 = homex1;
        celly1 = homey1;
        cellx2 = homex2;
        celly2 = homey2;
        if (creationmode == -1 && panelopen == 0) {
            cursorcolor = palette[1] + 3;
            canvas.fillBox(cellx1, celly1, cellx2, celly2, cursorcolor);
        }
    }
    keeppicture = 0;
    lastcarvemode = -9;
    colorfound = 0;
    mixcolors();
    // The copies are saved around generation; a programmode of -6 returns before they are
    // restored.
    if (randompatternmode == 5 && keeprandompatterns != 1) {
        savePatternCopies(*this);
        makerandomidenticalpatterns();
        if (programmode == -6) return;
        restorePatternCopies(*this);
    }
    editedpattern = 0;
    keeprandompatterns = 0;
    if (patternstate == 3 && patternresume != 0) patternstate = 0;
    if (patternstate != 3) {
        patternstate = 0;
        patternchoice = 0;
    }
    patternresume = 0;
    programmode = 1;
    picturedrawing = 1;
    makemaze1();
    const long w = wallsizex, h = wallsizey;
    // Rebuilt here because homewithroom may have moved the corners.
    makeCellBox(startx1, starty1, startx2, starty2, w, h);
    makeCellBox(homex1, homey1, homex2, homey2, w, h);
    makeCellBox(finishx1, finishy1, finishx2, finishy2, w, h);
    makeCellBox(cellx1, celly1, cellx2, celly2, w, h);
    keeppicture = 0;
    carvemode = -1;
    // The walker's own bookkeeping starts afresh with every maze.
    walkerreach.stale = true;
    idlecarvingpasses = 0;
    restartcarvingwatch();
    walkmenuversion = 0;
}

// The random-pattern generator for the left pattern and every other direction
// asked for, then the three turned from the left one.
void Form57::makerandomidenticalpatterns() {
    editedpattern = 1;
    editrandompat();
    const long asked[3] = {randomright, randomup, randomdown};
    // asked[pattern - 2] maps right, up and down to patterns 2, 3 and 4.
    for (long pattern = 2; pattern <= 4; ++pattern) {
        if (asked[pattern - 2] != 1) continue;
        editedpattern = pattern;
        editrandompat();
    }
    editedpattern = 1;
    mkidentical();
    editedpattern = 0;
}

void Form57::shortunderpassesfromticks(long kind) {
    shortunderpasses = 1;
    if (ui.menu("pthin").checked && kind == 1) shortunderpasses = 0;
}

}  // namespace tarnwick
