// What changed: for the display, since it last took them, a box in each band
// of rows; for a reader that keeps what it worked out from the pixels, the
// tiles changed since the version it last saw.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/canvas.h"

namespace tarnwick::test {
namespace {

struct AreaCase {
    const char* name;
    std::function<void(Canvas&)> write;
    Canvas::Area expected;
};

class ChangedArea : public ::testing::TestWithParam<AreaCase> {};

// The boxes as one, to compare with the box around the writes.
Canvas::Area boxAround(const std::vector<Canvas::Area>& areas) {
    Canvas::Area box;
    for (const Canvas::Area& a : areas) {
        EXPECT_FALSE(a.empty());
        box = box.empty() ? a
                          : Canvas::Area{std::min(box.x1, a.x1), std::min(box.y1, a.y1), std::max(box.x2, a.x2),
                                         std::max(box.y2, a.y2)};
    }
    return box;
}

std::array<int, 4> corners(const Canvas::Area& a) { return {a.x1, a.y1, a.x2, a.y2}; }

// The surface is one band high: the areas are the box around the writes.
TEST_P(ChangedArea, CoversWhatWasWritten) {
    Canvas canvas(40, 30);
    canvas.takeChangedAreas();
    GetParam().write(canvas);
    EXPECT_EQ(corners(boxAround(canvas.takeChangedAreas())), corners(GetParam().expected));
    EXPECT_TRUE(canvas.takeChangedAreas().empty()) << "taken once";
}

// The areas changed since the version before the write: every pixel written
// lies in one, and each is made of tiles the write touched.
TEST_P(ChangedArea, ChangesSinceHoldWhatWasWritten) {
    Canvas canvas(40, 30);
    const std::uint64_t before = canvas.version();
    const Picture old = canvas.image();
    GetParam().write(canvas);
    const Canvas::Area expected = GetParam().expected;
    const int tile = Canvas::changeTileSide;
    std::vector<Canvas::Area> areas;
    canvas.changesSince(before, [&](const Canvas::Area& a) { areas.push_back(a); });
    for (const Canvas::Area& a : areas) {
        EXPECT_FALSE(expected.empty()) << "a change where nothing was written";
        EXPECT_GE(a.x1, expected.x1 / tile * tile);
        EXPECT_GE(a.y1, expected.y1 / tile * tile);
        EXPECT_LE(a.x2, (expected.x2 / tile + 1) * tile - 1);
        EXPECT_LE(a.y2, (expected.y2 / tile + 1) * tile - 1);
    }
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.point(x, y) != static_cast<long>(old.at(x, y))) {
                EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const Canvas::Area& a) {
                    return x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2;
                })) << x << "," << y << " changed but in no area";
            }
    int since = 0;
    canvas.changesSince(canvas.version(), [&](const Canvas::Area&) { ++since; });
    EXPECT_EQ(since, 0) << "nothing changed since the version now";
}

// Readers that last looked at different versions each get the changes since their own.
TEST(ChangesSince, EachReaderGetsWhatChangedSinceItLooked) {
    Canvas canvas(100, 100);
    const std::uint64_t first = canvas.version();
    canvas.fillBox(5, 5, 6, 6, 1);
    const std::uint64_t second = canvas.version();
    canvas.fillBox(80, 40, 81, 41, 1);
    auto taken = [&](std::uint64_t since) {
        std::vector<std::array<int, 4>> areas;
        canvas.changesSince(since, [&](const Canvas::Area& a) { areas.push_back(corners(a)); });
        return areas;
    };
    EXPECT_EQ(taken(second), (std::vector<std::array<int, 4>>{{80, 32, 95, 47}}));
    EXPECT_EQ(taken(first), (std::vector<std::array<int, 4>>{{0, 0, 15, 15}, {80, 32, 95, 47}}));
    EXPECT_TRUE(taken(canvas.version()).empty());
}

// Tiles changed side by side in a row come as one area; a grown surface is all new.
TEST(ChangesSince, ARunOfTilesIsOneAreaAndAGrownSurfaceIsAllChanged) {
    Canvas canvas(100, 40);
    std::uint64_t before = canvas.version();
    canvas.line(3, 20, 70, 20, 1);
    std::vector<std::array<int, 4>> areas;
    canvas.changesSince(before, [&](const Canvas::Area& a) { areas.push_back(corners(a)); });
    EXPECT_EQ(areas, (std::vector<std::array<int, 4>>{{0, 16, 79, 31}}));
    before = canvas.version();
    canvas.resize(120, 50);
    areas.clear();
    canvas.changesSince(before, [&](const Canvas::Area& a) { areas.push_back(corners(a)); });
    EXPECT_EQ(areas, (std::vector<std::array<int, 4>>{{0, 0, 119, 15}, {0, 16, 119, 31}, {0, 32, 119, 47}, {0, 48, 119, 49}}));
}

// Writes far apart make boxes of their own; a write across bands is cut at their edges.
TEST(ChangedAreas, BandsOfRowsKeepTheirOwnBoxes) {
    Canvas canvas(40, 100);
    canvas.takeChangedAreas();
    canvas.fillBox(2, 2, 3, 3, 1);
    canvas.fillBox(30, 70, 31, 72, 1);
    canvas.fillBox(10, 20, 12, 40, 1);
    std::vector<std::array<int, 4>> taken;
    for (const Canvas::Area& a : canvas.takeChangedAreas()) taken.push_back(corners(a));
    EXPECT_EQ(taken, (std::vector<std::array<int, 4>>{{2, 2, 12, 31}, {10, 32, 12, 40}, {30, 70, 31, 72}}));
}

const Canvas::Area whole{0, 0, 39, 29};

INSTANTIATE_TEST_SUITE_P(
    Writes, ChangedArea,
    ::testing::Values(
        AreaCase{"Box", [](Canvas& c) { c.fillBox(12, 8, 5, 3, 1); }, {5, 3, 12, 8}},
        AreaCase{"BoxesTogether", [](Canvas& c) { c.fillBox(2, 2, 3, 3, 1), c.fillBox(30, 20, 31, 25, 1); },
                 {2, 2, 31, 25}},
        AreaCase{"ClippedToTheSurface", [](Canvas& c) { c.fillBox(-5, 25, 100, 100, 1); }, {0, 25, 39, 29}},
        AreaCase{"OffTheSurface", [](Canvas& c) { c.fillBox(50, 50, 60, 60, 1); }, {}},
        AreaCase{"Line", [](Canvas& c) { c.line(30, 2, 10, 12, 1); }, {11, 2, 30, 12}},
        AreaCase{"Point", [](Canvas& c) { c.pset(7, 9, 1); }, {7, 9, 7, 9}},
        AreaCase{"ScreenLayer", [](Canvas& c) { c.setScreenOnly(true), c.fillBox(1, 1, 2, 2, 1); }, {1, 1, 2, 2}},
        AreaCase{"Picture", [](Canvas& c) { c.paintPicture(Picture(5, 4, 1), 36, 1); }, {36, 1, 39, 4}},
        AreaCase{"BackColour", [](Canvas& c) { c.setBackColour(3); }, whole},
        AreaCase{"BackPicture", [](Canvas& c) { c.setBackPicture(Picture(4, 4, 2)); }, whole},
        AreaCase{"Resize", [](Canvas& c) { c.resize(20, 10); }, {0, 0, 19, 9}},
        AreaCase{"ShrunkAfterAWrite", [](Canvas& c) { c.fillBox(0, 0, 39, 29, 1), c.resize(20, 10); },
                 {0, 0, 19, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick::test
