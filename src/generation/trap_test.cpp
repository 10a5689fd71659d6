/*
 * A carving walker in a 2-d maze or 3d-maze tests whether its cell is trapped. Each side counts as
 * blocked when the neighbour cell fails the ring scan on a drawing, or when any probe pixel shows
 * a passage, the drawing's ground or a border colour. In 3d-mazes a diagonal passage with no
 * opening beside it blocks too.
 */
#include "core/colours.h"
#include "core/geometry.h"
#include "core/trap_geometry.h"
#include "shell/form57.h"

namespace tarnwick {

void Form57::notrap1() {
    if (carvemode != 1 || (mazekind != 0 && mazekind != 2)) return;
    testcount = 0;
    const CellRect box = currentCell(*this);
    const long w = wallsizex, h = wallsizey;
    // The drawing's ground reads as a border colour does: it closes a side and
    // is no passage.
    auto passage = [this](Pixel p) { return mazepicture.passage(p.x, p.y); };
    auto passageOrBorder = [this](Pixel p) {
        return mazepicture.passage(p.x, p.y) || mazepicture.ground(p.x, p.y) ||
               isBorderColour(*this, canvas.point(p.x, p.y));
    };
    for (int side = 0; side < 4; ++side) {
        const TrapSide s = trapSide(side, box, w, h);
        // On the right a border-coloured grid line beside a diagonal counts as an opening.
        const bool bordersOpen = side == 1;
        // The neighbour's box: the walker's own box moved one wall size towards the side.
        const CellRect n{box.x1 + s.dx * w, box.y1 + s.dy * h, box.x2 + s.dx * w, box.y2 + s.dy * h};
        bool blocked = picturedrawing == 1 ? !ringScanPasses(*this, canvas, n) : passageOrBorder(s.corner);
        if (!blocked)
            blocked = passageOrBorder(s.far) || passageOrBorder(s.near) || passageOrBorder(s.flankA) ||
                      passageOrBorder(s.flankB);
        if (!blocked && mazekind == 2) {
            auto opening = [&](Pixel p) { return bordersOpen ? passageOrBorder(p) : passage(p); };
            auto closedPassage = [&](const TrapDiagonal& d) {
                return passage(d.test) && !opening(d.sideA) && !opening(d.sideB);
            };
            blocked = closedPassage(s.first) || closedPassage(s.second);
        }
        if (blocked) ++testcount;
    }
    // Only all four sides blocked (a count of 4) paints the cell as passage and makes the walker
    // travel.
    if (testcount > 3) {
        canvas.fillBox(cellx1, celly1, cellx2, celly2, passagecolor);
        carvemode = -1;
    }
}

}  // namespace tarnwick
