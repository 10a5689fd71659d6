#include "drawn_words.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "support/lattice_units.h"

namespace tarnwick::bench {

namespace {

constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000;

// The shapes a letter is made of, in pixels of the picture.
struct Point {
    double x, y;
};

// A letter's box and the thickness of its strokes.
struct Box {
    double left, top, right, bottom, stroke;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

bool inEllipse(Point p, Point centre, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return false;
    const double u = (p.x - centre.x) / rx, v = (p.y - centre.y) / ry;
    return u * u + v * v <= 1;
}

// A ring: the ellipse filling the box less the one inside it a stroke in.
bool inRing(Point p, const Box& b) {
    const Point c{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    const double rx = b.width() / 2, ry = b.height() / 2;
    return inEllipse(p, c, rx, ry) && !inEllipse(p, c, rx - b.stroke, ry - b.stroke);
}

// A bowl hung on a stem at the box's left: straight above and below as far as
// the middle of the box, round on the right; its counter a stroke in.
bool inBowl(Point p, const Box& b) {
    const auto inside = [&p](double left, double top, double right, double bottom) {
        if (p.x < left || p.y < top || p.y > bottom || right <= left) return false;
        const double middle = (left + right) / 2;
        if (p.x <= middle) return true;
        return inEllipse(p, {middle, (top + bottom) / 2}, right - middle, (bottom - top) / 2);
    };
    const double s = b.stroke;
    return inside(b.left, b.top, b.right, b.bottom) && !inside(b.left - s, b.top + s, b.right - s, b.bottom - s);
}

// A stroke of the given thickness along the segment a-b.
bool onStroke(Point p, Point a, Point b, double thickness) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey <= thickness * thickness / 4;
}

enum class Letter { O, D, P, B, Q, R };
constexpr Letter letters[] = {Letter::O, Letter::D, Letter::P, Letter::B, Letter::Q, Letter::R};

bool inLetter(Letter letter, Point p, const Box& b) {
    const double s = b.stroke;
    const bool stem = p.x >= b.left && p.x < b.left + s && p.y >= b.top && p.y < b.bottom;
    // The upper bowl of P and R ends a little below the middle, B's meets its lower one there.
    const Box upper{b.left, b.top, b.right - s / 2, b.top + b.height() * 0.55, s};
    switch (letter) {
        case Letter::O: return inRing(p, b);
        case Letter::D: return stem || inBowl(p, b);
        case Letter::P: return stem || inBowl(p, upper);
        case Letter::B:
            return stem || inBowl(p, {b.left, b.top, b.right - s / 2, b.top + b.height() / 2 + s / 2, s}) ||
                   inBowl(p, {b.left, b.top + b.height() / 2 - s / 2, b.right, b.bottom, s});
        case Letter::Q:
            return inRing(p, b) || onStroke(p, {b.left + b.width() * 0.6, b.top + b.height() * 0.7},
                                             {b.right, b.bottom + s}, s);
        case Letter::R:
            return stem || inBowl(p, upper) ||
                   onStroke(p, {b.left + b.width() * 0.45, upper.bottom - s / 2}, {b.right - s / 2, b.bottom - s / 2},
                            s);
    }
    return false;
}

struct Placed {
    Letter letter;
    Box box;
    bool at(Point p) const {
        // Q's tail reaches a stroke below the box.
        if (p.x < box.left || p.x > box.right + box.stroke || p.y < box.top || p.y > box.bottom + box.stroke)
            return false;
        return inLetter(letter, p, box);
    }
};

// Some pixel is ink of both letters, the second to the right of the first.
bool shareink(const Placed& a, const Placed& b) {
    for (double y = std::floor(a.box.top) + 0.5; y < a.box.bottom + a.box.stroke; ++y)
        for (double x = std::floor(b.box.left) + 0.5; x < a.box.right + a.box.stroke; ++x)
            if (a.at({x, y}) && b.at({x, y})) return true;
    return false;
}

}  // namespace

test::CellPicture wordPicture(int width, int height, std::uint64_t seed, int wall, int stride) {
    test::Dice dice(seed);
    const double unit = static_cast<double>(wall) * stride;
    // A stroke of 1.5 to 4 units, in quarters; letters 4 to 7 strokes tall and
    // 0.7 to 0.9 of that wide, each overlapping the one before by a fifth to a
    // half of a stroke.
    double stroke = unit * static_cast<double>(dice.between(6, 16)) / 4;
    double tall = stroke * static_cast<double>(dice.between(40, 70)) / 10;
    const double wide = static_cast<double>(dice.between(70, 90)) / 100;
    const double overlap = static_cast<double>(dice.between(20, 50)) / 100;
    long lines = dice.between(1, 2);
    // The word keeps two units of the window's edge and a stroke between lines.
    const double roomDown = height - 4 * unit, roomAcross = width - 4 * unit;
    if (lines * tall + (lines - 1) * stroke > roomDown) lines = 1;
    if (tall + stroke > roomDown) {
        tall = roomDown - stroke;
        stroke = std::min(stroke, tall / 4);
    }
    const double step = tall * wide - stroke * overlap;
    const long fit = std::max(1L, static_cast<long>((roomAcross - stroke) / step));
    std::vector<Placed> placed;
    const double shiftx = static_cast<double>(dice.below(wall * stride)),
                 shifty = static_cast<double>(dice.below(wall * stride));
    const double wordHeight = lines * tall + (lines - 1) * 1.5 * stroke;
    for (long line = 0; line < lines; ++line) {
        const long count = std::min(fit, dice.between(3, 7));
        const double lineWidth = static_cast<double>(count) * step + stroke * overlap;
        const double left = (width - lineWidth) / 2 + shiftx;
        const double top = (height - wordHeight) / 2 + shifty + static_cast<double>(line) * (tall + 1.5 * stroke);
        for (long k = 0; k < count; ++k) {
            const double x = left + static_cast<double>(k) * step;
            Placed next{letters[dice.below(std::size(letters))], {x, top, x + tall * wide, top + tall, stroke}};
            // Run into the letter before until they share ink, as a tight kerning
            // runs a bowl into the next stem.
            while (k > 0 && !shareink(placed.back(), next) && next.box.left > placed.back().box.left + stroke)
                next.box.left -= 1, next.box.right -= 1;
            placed.push_back(next);
        }
    }
    test::CellPicture out{Picture(width, height, white), {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Point p{x + 0.5, y + 0.5};
            for (const Placed& l : placed)
                if (l.at(p)) {
                    out.picture.at(x, y) = black;
                    break;
                }
        }
    return blackOnWhite(std::move(out.picture), wall);
}

test::CellPicture blackOnWhite(Picture picture, int wall) {
    test::CellPicture out{std::move(picture), {}};
    for (long j = 0; wall + (j + 1) * wall <= out.picture.height; ++j)
        for (long i = 0; wall + (i + 1) * wall <= out.picture.width; ++i) {
            bool all = true;
            for (long y = wall + j * wall; all && y < wall + (j + 1) * wall; ++y)
                for (long x = wall + i * wall; all && x < wall + (i + 1) * wall; ++x)
                    all = out.picture.at(static_cast<int>(x), static_cast<int>(y)) == black;
            if (all) out.cells.insert({i, j});
        }
    return out;
}

}  // namespace tarnwick::bench
