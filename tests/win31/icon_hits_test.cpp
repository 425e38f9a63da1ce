#include "win31/windows/icon_hits.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/pointer.h"
#include "core/reset.h"

namespace rd {
namespace {

struct Win31IconHits : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        g.W31PX[0] = 49, g.W31PY[0] = 34, g.W31SX[0] = 388, g.W31SY[0] = 256, g.W31MZ[0] = 0;
        g.W31PX[2] = 60, g.W31PY[2] = 70, g.W31SX[2] = 320, g.W31SY[2] = 220, g.W31MZ[2] = 0;
    }
    void tip_at(int x, int y) {
        g.global._posX = x;
        g.global._posY = y - kPointerTipDrop;
    }
};

TEST_F(Win31IconHits, AccessoriesIconsAnswerOnPictureAndBandAndNotBeside) {
    // clang-format off
    constexpr struct { int x, y, icon; } kPresses[] = {
        {60 + 25 + 16,       70 + 19 + 16,       1},   // Write's picture, centre
        {60 + 145 + 16,      70 + 19 + 68 + 16,  8},   // Calculator, second row
        {60 + 147 + 19,      70 + 53 + 136 + 12, 13},  // Sound Recorder's two-line band
        {60 + 25 + 16,       70 + 19 + 32,       0},   // just below Write's picture, above its band
        {60 + 25 + 33,       70 + 19 + 16,       0},   // between two pictures
        {60 + 265 + 16,      70 + 19 + 136 + 16, 0},   // where a fourteenth icon would lie
    };
    // clang-format on
    for (const auto& c : kPresses) {
        tip_at(c.x, c.y);
        EXPECT_EQ(group_icon_at31(g, 2), c.icon) << c.x << ", " << c.y;
    }
}

TEST_F(Win31IconHits, StartUpAndNumbersWithoutAGroupHaveNoIcons) {
    g.W31PX[4] = 60, g.W31PY[4] = 70;
    tip_at(60 + 25 + 16, 70 + 19 + 16);
    for (int group : {4, 0, 6, 15}) EXPECT_EQ(group_icon_at31(g, group), 0) << group;
}

TEST_F(Win31IconHits, OnlyHiddenGroupsAnswerAtTheirPlaces) {
    const int top = 34 + 256 - 70;
    tip_at(49 + 25 + 16, top + 16);
    EXPECT_EQ(group_place_at31(g), 0);  // Accessories is shown: its place is empty
    tip_at(49 + 85 + 16, top + 16);
    EXPECT_EQ(group_place_at31(g), 2);  // Games
    tip_at(49 + 274 + 11, 34 + 256 - 35 + 5);
    EXPECT_EQ(group_place_at31(g), 5);  // Main's caption band
    tip_at(49 + 85 + 16, top - 2);
    EXPECT_EQ(group_place_at31(g), 0);
}

}  // namespace
}  // namespace rd
