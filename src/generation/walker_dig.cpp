// The dig: a tunnel from the walker's cell straight on under the passages ahead
// to the cell where it surfaces. Crossed passages are left as they are; long
// underpasses get one-pixel marks at the ends of the boxes painted along them.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/colours.h"
#include "core/geometry.h"
#include "generation/lattice_sides.h"
#include "shell/form57.h"

namespace tarnwick {

// The line one pixel outside the box of the cell k ahead, on the side (sx, sy) points to.
void Form57::undermark(long k, long sx, long sy) {
    if (shortunderpasses != 0) return;
    const CellRect b = offsetCell(currentCell(*this), k * stepx, k * stepy);
    if (sx != 0) {
        const long x = sx > 0 ? b.x2 + 1 : b.x1 - 1;
        canvas.line(x, b.y1, x, b.y2 + 1, passagecolor);
    } else {
        const long y = sy > 0 ? b.y2 + 1 : b.y1 - 1;
        canvas.line(b.x1, y, b.x2 + 1, y, passagecolor);
    }
}

// A passage colour for the cell k ahead, with the walker's box put back.
void Form57::mixcolorsahead(long k) {
    movecell(k);
    mixcolors();
    movecell(-k);
}

// The tunnel the dig from the walker's cell would make, read off the picture
// as it stands: each round moves one cell on, and the dig ends at the
// picture's edge at the latest, where nothing reads as a passage.
Form57::TunnelPlan Form57::tunnelplan() const {
    TunnelPlan plan;
    std::vector<bool> painted{false, true};  // by the plan, per cell k; cell 1 joins the walker's first
    auto paintedAt = [&](long k) { return k < static_cast<long>(painted.size()) && painted[static_cast<std::size_t>(k)]; };
    auto paint = [&](long k) {
        if (k >= static_cast<long>(painted.size())) painted.resize(static_cast<std::size_t>(k) + 1, false);
        painted[static_cast<std::size_t>(k)] = true;
    };
    const Pixel lead = leadingEdge(currentCell(*this), stepx, stepy);
    // The dig reads a cell at its leading edge to find the free cells ahead,
    // and at its corner to close a free one.
    auto passageAtLead = [&](long k) {
        return paintedAt(k) || mazepassageat(lead.x + k * stepx, lead.y + k * stepy);
    };
    auto passageAtCorner = [&](long k) {
        return paintedAt(k) || mazepassageat(cellx1 + k * stepx, celly1 + k * stepy);
    };
    long k = 1;
    for (;; ++k) {
        if (!passageAtLead(k + 1) && !passageAtLead(k + 2)) {
            if (!passageAtCorner(k + 3)) break;
            // Two free cells before the next passage: one passage joining both.
            plan.pairs.push_back(k + 1);
            paint(k + 1), paint(k + 2);
        }
        for (const long c : {k, k + 1})
            if (!passageAtCorner(c)) {
                plan.closed.push_back(c);
                paint(c);
            }
    }
    plan.end = k;
    return plan;
}

bool Form57::digsurfacesin(const CellRect& cell) const {
    const long k = tunnelplan().end + 1;
    return offsetCell(currentCell(*this), k * stepx, k * stepy) == cell;
}

void Form57::digunderpass() {
    const long sx = unitstep(stepx), sy = unitstep(stepy);
    const long fromx = cellx1, fromy = celly1;
    const TunnelPlan plan = tunnelplan();
    std::vector<long> joins{0}, boxes{1};
    auto cellAhead = [this](long k) { return offsetCell(currentCell(*this), k * stepx, k * stepy); };
    auto planned = [](const std::vector<long>& cells, long k) {
        return std::find(cells.begin(), cells.end(), k) != cells.end();
    };
    // A free cell among the crossed passages becomes a closed box.
    auto closeFreeCell = [&](long k) {
        if (!planned(plan.closed, k)) return;
        boxes.push_back(k);
        paintcellbox(passagecolor);
        undermark(0, sx, sy);
        undermark(0, -sx, -sy);
    };
    auto advanceLead = [this](long k) {
        movecell(k);
        setLeadingEdge(*this);
    };

    mixcolorsahead(1);
    spanBox(canvas, currentCell(*this), cellAhead(1), passagecolor);
    mixcolors();
    spanBox(canvas, previousCell(*this), currentCell(*this), passagecolor);
    mixcolors2();
    paintprevcellbox(passagecolor);
    undermark(1, sx, sy);
    for (long k = 1;; ++k) {
        advanceLead(1);
        mixcolors();
        if (k == plan.end) break;
        if (planned(plan.pairs, k + 1)) {
            mixcolorsahead(2);
            spanBox(canvas, cellAhead(1), cellAhead(2), passagecolor);
            joins.push_back(k + 1);
            boxes.insert(boxes.end(), {k + 1, k + 2});
            mixcolorsahead(1);
            const CellRect one = cellAhead(1);
            canvas.fillBox(one.x1, one.y1, one.x2, one.y2, passagecolor);
            setLeadingEdge(*this);
        }
        closeFreeCell(k);
        advanceLead(1);
        mixcolors();
        closeFreeCell(k + 1);
        advanceLead(-1);
    }
    // The tunnel surfaces: the two cells ahead become the landing.
    spanBox(canvas, cellAhead(1), cellAhead(2), passagecolor);
    movecell(1);
    mixcolors();
    spanBox(canvas, currentCell(*this), cellAhead(1), passagecolor);
    undermark(0, -sx, -sy);
    movecell(1);
    mixcolors();
    // The walker may never leave the landing carving (it can be a dead end),
    // so its box takes its own colour now rather than the cell's before it.
    paintcellbox(passagecolor);
    setPreviousCell(*this, currentCell(*this));
    // The tunnel runs straight from the cell it left up to the landing's last
    // cell, where the walker carves on.
    cutoffmends.dugunderpasses.push_back({fromx, fromy, sx, sy, plan.end + 2, std::move(joins), std::move(boxes)});
    walkcarved();
}

}  // namespace tarnwick
