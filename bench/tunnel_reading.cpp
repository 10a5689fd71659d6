#include "tunnel_reading.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "shell/form57.h"

namespace tarnwick::bench {

namespace {

struct Heading {
    long dx, dy;
};
constexpr Heading headings[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
int headingOf(long dx, long dy) {
    return static_cast<int>(std::find_if(std::begin(headings), std::end(headings),
                                         [&](Heading h) { return h.dx == dx && h.dy == dy; }) -
                            std::begin(headings));
}
int backOf(int heading) { return heading ^ 1; }

// A way under the passages: from the lattice cell `from`, heading on, to the
// cell `to` where the walker can walk again, or, `boxedIn`, to a closed box it
// can only cross back out of.
struct Way {
    long from, to;
    int heading;
    bool boxedIn;
    auto operator<=>(const Way&) const = default;
};

// The form's walker put where the solve's would stand and its own crossing
// asked, with nothing painted: the state is put back as it was when done.
class SolveReading {
public:
    explicit SolveReading(Form57& f) : f_(f), kept_(f), r_(f.walkerreach) {
        // A player without trail, with no finish to search: the crossing paints nothing.
        f.playoption = 1;
        f.notrail = 1;
        f.endpointoption = 0;
    }
    ~SolveReading() { static_cast<State&>(f_) = kept_; }
    SolveReading(const SolveReading&) = delete;
    SolveReading& operator=(const SolveReading&) = delete;

    long cells() const { return r_.cols * r_.rows; }
    std::string at(long c) const { return "cell " + std::to_string(c % r_.cols) + "," + std::to_string(c / r_.cols); }

    bool passage(long c) const {
        const auto [x, y] = corner(c);
        return f_.pathpixel(x, y);
    }
    // A walker can walk into the cell: the pixels the crossing reads for the
    // entry cell's opening.
    bool walkable(long c) const {
        const auto [x, y] = corner(c);
        const long far = r_.step - 3;
        return f_.pathpixel(x - 1, y) || f_.pathpixel(x + far + 1, y) || f_.pathpixel(x, y - 1) ||
               f_.pathpixel(x, y + far + 1);
    }

    // The way the solve takes from the cell c heading on, if it crosses there.
    std::optional<Way> wayFrom(long c, int heading) {
        long lock = 0;
        long at = cross(c, heading, lock);
        if (at < 0) return std::nullopt;
        // Landed in a closed box, the walker holds the lock of its way and can
        // only cross on (or back). Each crossing moves it on along one line of
        // the lattice, so the line's length bounds the boxes in a row.
        for (long boxes = 0; lock != 0 && boxes < r_.cols + r_.rows; ++boxes) {
            const long next = cross(at, heading, lock);
            if (next < 0) return Way{c, at, heading, true};
            at = next;
        }
        return Way{c, at, heading, lock != 0};
    }

private:
    std::pair<long, long> corner(long c) const {
        return {r_.originx + c % r_.cols * r_.step, r_.originy + c / r_.cols * r_.step};
    }

    // The walker in the cell c with its probe on the box's leading edge for
    // the heading and on no other edge, holding `lock`: the cell the crossing
    // carries it to and the lock it leaves, or -1 when it does not cross.
    long cross(long c, int heading, long& lock) {
        const auto [x, y] = corner(c);
        const Heading h = headings[heading];
        f_.cellx1 = x, f_.celly1 = y;
        f_.cellx2 = x + r_.step - 3, f_.celly2 = y + r_.step - 3;
        f_.probex = h.dx < 0 ? x : h.dx > 0 ? x + r_.step - 3 : f_.centrex(x);
        f_.probey = h.dy < 0 ? y : h.dy > 0 ? y + r_.step - 3 : f_.centrey(y);
        f_.stepx = h.dx, f_.stepy = h.dy;
        f_.underpasslock = lock;
        f_.crossunderpasses();
        if (f_.cellx1 == x && f_.celly1 == y) return -1;
        lock = f_.underpasslock;
        return (f_.celly1 - r_.originy) / r_.step * r_.cols + (f_.cellx1 - r_.originx) / r_.step;
    }

    Form57& f_;
    const State kept_;
    const Form57::WalkerReach& r_;
};

// The ways the digs made, each both ways, between the cells of a tunnel a
// walker can walk into: its mouth (joined to the cell the dig left), the two
// cells of each pair it joined among the crossed passages, and its landing
// (joined to the landing's last cell); two such cells joined to each other
// are walked between, not crossed.
std::set<Way> dugWays(const Form57& f) {
    const Form57::WalkerReach& r = f.walkerreach;
    std::set<Way> ways;
    for (const DugUnderpass& u : f.cutoffmends.dugunderpasses) {
        const auto joined = [&u](long k) { return std::find(u.joins.begin(), u.joins.end(), k) != u.joins.end(); };
        std::set<long> walkable{1, u.cells - 1};
        for (const long k : u.joins)
            if (k > 0) walkable.insert({k, k + 1});
        const long i = (u.fromx - r.originx) / r.step, j = (u.fromy - r.originy) / r.step;
        const auto cell = [&](long k) { return (j + k * u.sy) * r.cols + i + k * u.sx; };
        const int ahead = headingOf(u.sx, u.sy);
        for (auto a = walkable.begin(), b = std::next(a); b != walkable.end(); ++a, ++b)
            if (!joined(*a)) {
                ways.insert({cell(*a), cell(*b), ahead, false});
                ways.insert({cell(*b), cell(*a), backOf(ahead), false});
            }
    }
    return ways;
}

}  // namespace

std::string misreadTunnels(Form57& f) {
    if (f.mazekind != 2 || !f.walkerreach.filtering) return "";
    std::set<Way> dug = dugWays(f);
    SolveReading read(f);
    for (long c = 0; c < read.cells(); ++c) {
        if (!read.passage(c) || !read.walkable(c)) continue;
        for (int heading = 0; heading < static_cast<int>(std::size(headings)); ++heading) {
            const std::optional<Way> way = read.wayFrom(c, heading);
            if (way && dug.erase(*way) == 0)
                return "the solve crosses from " + read.at(way->from) +
                       (way->boxedIn ? " into a closed box at " + read.at(way->to) + " with no way on"
                                     : " to " + read.at(way->to) + " where no dig made that tunnel");
        }
    }
    if (!dug.empty())
        return "the solve does not cross the tunnel dug from " + read.at(dug.begin()->from) + " to " +
               read.at(dug.begin()->to);
    return "";
}

}  // namespace tarnwick::bench
