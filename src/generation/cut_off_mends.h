#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "core/picture.h"
#include "core/search_marks.h"
#include "generation/dug_underpass.h"
#include "generation/mends_maze.h"

namespace tarnwick {

// A 3d maze leaves clean cells between its passages, and one to break each
// loop. Where such a cell is the only way into a larger clean piece (a stroke,
// a row, a room) the walker can reach and no step can enter, making would end
// with all of it clean. These mends open such pieces again on the picture: a
// dead end beside the piece is taken back (cut_off_regions.cpp), a loop's
// break that shuts it off moves (loop_breaks.cpp), or a cell of it is joined
// to a passage by hand (cut_off_entries.cpp); and a dig that would shut one
// off is refused before it is made (sealing_digs.cpp).
class CutOffMends {
public:
    CutOffMends(Canvas& canvas, MendsMaze& maze) : canvas(canvas), maze(maze) {}
    CutOffMends(const CutOffMends&) = delete;
    CutOffMends& operator=(const CutOffMends&) = delete;

    // Per cell of the reach's lattice: taken back in this maze, held clean from then on.
    std::vector<bool> reopened;
    // Each underpass dug in this maze.
    std::vector<DugUnderpass> dugunderpasses;
    // A new maze: nothing taken back, nothing dug.
    void clear();

    // Opens clean pieces larger than a 3d maze leaves that the walker can reach
    // and no step can enter, the picture put back to `drawing` where a cell is
    // taken back; true when the walker has something to carve again.
    bool reopen(const Picture& drawing);
    // A cell taken back stays clean: it breaks the loop the way in would close.
    bool heldclean(long x, long y) const;
    // A cell of `way` a dig would close at its flanks (all but the last, where
    // the walker carves on) is the only way into a clean piece larger than a
    // 3d maze leaves; `alongrows` when the dig runs along a row.
    bool sealspiece(const std::vector<long>& way, bool alongrows) const;

    // The steps of the mends, each of which a test may drive alone.
    bool opensto(long i, long j, int side) const;
    int openingcount(long i, long j) const;
    std::vector<long> cleanpiece(long i, long j, long most) const;
    bool takesback(long i, long j, int& opening) const;
    bool takebackopens(long i, long j, long ai, long aj, int opening, const Picture& drawing);
    bool leftsound(long c) const;
    void takeback(long i, long j, int opening, const Picture& drawing);
    void restoredrawing(long xa, long ya, long xb, long yb, const Picture& drawing);
    void restorelink(long i, long j, int side, const Picture& drawing);
    // Where no dead end borders such a piece, a loop's break that shuts it off
    // is closed and the loop broken again where it cuts nothing off.
    struct MazeTree;
    bool moveloopbreak(long i, long j, const Picture& drawing);
    void joinpassage(long e, long n, long colour);
    bool facesasmouth(long i, long j, int side, int s) const;
    bool leavesmouth(long c, long n, long a, long b) const;
    long loopbreakon(const MazeTree& tree, long a, long b) const;
    void takebackbreak(const MazeTree& tree, long cut, const Picture& drawing);
    bool joinable(long c, int side) const;
    // Where neither mend opens such a piece, a cell of it between passages is
    // joined to one of them by hand.
    bool openentry(long i, long j, const Picture& drawing);
    // Where none of the mends above opens such a piece at the cell it was met
    // by, any cell of it beside a passage is opened: joined on into the piece
    // (openentry), or else joined alone, a dead end the walker carves on from.
    bool openpiece(long i, long j, const Picture& drawing);
    bool joinalone(long c);
    bool entryopens(long c, int s, int t, const Picture& drawing);
    bool takebackfacing(long q, int& opening, const Picture& drawing);
    bool opensasdeadend(long e, int open) const;
    bool facesasmouthto(long i, long j, int s) const;
    // Which cell k of the underpass, from the cell it left (0) to the landing's
    // last, the box corner (x, y) is; -1 off its way.
    long cellofunderpass(const DugUnderpass& u, long x, long y) const;
    bool underpasscell(long x, long y) const;
    bool underpassbox(long c) const;

private:
    bool moveloopbreak(long i, long j, const Picture& drawing, const MazeTree& tree);

    Canvas& canvas;
    MendsMaze& maze;
    // Kept from one call to the next, so that a search over the lattice costs
    // only the cells it meets: the cells a piece search met, and the cell each
    // cell of a way search was reached from.
    mutable SearchMarks<bool> seen;
    mutable SearchMarks<std::int32_t> parents;
    mutable std::vector<long> todo;
    std::vector<bool> handled;  // reopen's: the pieces a mend already opened
};

}  // namespace tarnwick
