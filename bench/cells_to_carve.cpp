#include "cells_to_carve.h"

#include "shell/form57.h"

namespace tarnwick::bench {

long cellsStillToCarve(Form57& f) {
    // The check reads cells whole only while making runs; it also leaves its refusals behind.
    const Num picturedrawing = f.picturedrawing;
    const long testcount = f.testcount;
    f.picturedrawing = 1;
    long cells = 0;
    for (long y = f.wallsizey + 1; y <= f.areaheight; y += f.gridstepy)
        for (long x = f.wallsizex + 1; x <= f.areawidth; x += f.gridstepx) cells += f.scanwaitson(x, y) ? 1 : 0;
    f.picturedrawing = picturedrawing;
    f.testcount = testcount;
    return cells;
}

}  // namespace tarnwick::bench
