// The maze's picture as every reader reads it: a passage colour is the maze's
// passage only where the drawing did not already show one (its ground).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/colours.h"
#include "core/maze_picture.h"
#include "support/pixel_art.h"

namespace tarnwick {
namespace {

using test::Art;
using test::Legend;
using test::paintArt;

constexpr long white = 0xFFFFFF, black = 0x000000, red = 0x0000FF, startColour = 0xFF00FE;

// Colours 1 to 8 open, 9 to 16 border, every passage colour white.
State defaultClasses() {
    State s;
    setStandardPalette(s);
    for (int k = 1; k <= 16; ++k) setColourClass(s, k, k <= 8);
    for (int k = 1; k <= 16; ++k) s.passagecolors.set(static_cast<std::size_t>(k), white);
    setExtraOpenColour(s);
    s.startcolor = startColour;
    s.finishcolor = 0x808081;
    return s;
}

const Legend legend = {{'.', white}, {'#', black}, {'r', red}, {'s', startColour}};

std::shared_ptr<const Picture> pictureOf(const Art& art) {
    Canvas canvas(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
    paintArt(canvas, 0, 0, art, legend);
    return std::make_shared<const Picture>(canvas.image());
}

// The pixels a test reads as true, as art: 'P' for true, '-' for false.
template <class Test>
Art readAs(const Canvas& canvas, Test&& test) {
    Art art;
    for (long y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (long x = 0; x < canvas.width(); ++x) row += test(x, y) ? 'P' : '-';
        art.push_back(row);
    }
    return art;
}

struct Fixture {
    State state = defaultClasses();
    Canvas canvas{7, 5};
    DrawingGround ground;
    MazePicture picture{state, canvas, ground};
};

// The maze painted white into a black shape; the start square's colour lies
// over the maze at (5, 2) and over the ground at (2, 4).
const Art made = {".......",
                  ".#...#.",
                  ".#..#s.",
                  ".#####.",
                  "..s...."};

// The drawing had a white ground round the black shape.
TEST(MazePicture, APassageColourOnTheDrawingsGroundIsNoPassageNorPath) {
    Fixture f;
    f.ground.set(pictureOf({".......",
                            ".#####.",
                            ".#####.",
                            ".#####.",
                            "......."}));
    paintArt(f.canvas, 0, 0, made, legend);
    const MazePicture& p = f.picture;
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.passage(x, y); }), (Art{"-------",
                                                                                        "--PPP--",
                                                                                        "--PP---",
                                                                                        "-------",
                                                                                        "-------"}));
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.path(x, y); }), (Art{"-------",
                                                                                     "--PPP--",
                                                                                     "--PP-P-",
                                                                                     "-------",
                                                                                     "-------"}));
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.ground(x, y); }), (Art{"PPPPPPP",
                                                                                       "P-----P",
                                                                                       "P-----P",
                                                                                       "P-----P",
                                                                                       "PPPPPPP"}));
    // The maze's area: open colours and the maze's passage, the ground left out.
    EXPECT_TRUE(p.mazeArea({2, 1, 3, 2}, 0, 1));
    EXPECT_FALSE(p.mazeArea({2, 1, 3, 2}, 1, 1));
    EXPECT_FALSE(p.passage(-1, 0));
    EXPECT_FALSE(p.ground(7, 0));
}

// Without a drawing, or on one without ground, every passage colour is the maze's.
TEST(MazePicture, WithoutGroundAPassageColourIsPassage) {
    Fixture f;
    paintArt(f.canvas, 0, 0, made, legend);
    for (const bool drawingWithoutGround : {false, true}) {
        if (drawingWithoutGround) f.ground.set(pictureOf({"####", "####"}));
        const MazePicture& p = f.picture;
        EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.passage(x, y); }), (Art{"PPPPPPP",
                                                                                            "P-PPP-P",
                                                                                            "P-PP--P",
                                                                                            "P-----P",
                                                                                            "PP-PPPP"}));
        EXPECT_TRUE(p.mazeArea({2, 1, 3, 2}, 1, 1));
    }
}

// The ground is what the drawing showed in the passage colours as they are
// now: a change of the passage colours changes it.
TEST(MazePicture, TheGroundFollowsThePassageColours) {
    Fixture f;
    f.ground.set(pictureOf({"..rr...",
                            "..rr...",
                            "#######",
                            "#######",
                            "#######"}));
    const MazePicture& p = f.picture;
    const Art whiteGround{"PP--PPP", "PP--PPP", "-------", "-------", "-------"};
    const Art redGround{"--PP---", "--PP---", "-------", "-------", "-------"};
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.ground(x, y); }), whiteGround);
    for (int k = 1; k <= 16; ++k) f.state.passagecolors.set(static_cast<std::size_t>(k), red);
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.ground(x, y); }), redGround);
    EXPECT_TRUE(f.ground.anyIn(f.state, 3, 0, 4, 1));
    EXPECT_FALSE(f.ground.anyIn(f.state, 4, 0, 99, 99));
    for (int k = 1; k <= 16; ++k) f.state.passagecolors.set(static_cast<std::size_t>(k), white);
    EXPECT_EQ(readAs(f.canvas, [&](long x, long y) { return p.ground(x, y); }), whiteGround);
}

}  // namespace
}  // namespace tarnwick
