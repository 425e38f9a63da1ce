// The engines' painters on a small screen: where they draw and what they pick.
#include <gtest/gtest.h>
#include "core/engines/engines.h"
#include "core/game.h"
#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "win31/roles.h"
#include "xp/roles.h"

namespace rd {
namespace {

constexpr uint32_t kWhitePx = 0xFFFFFFFFu;
constexpr uint32_t kRedPx = 0xFFFF0000u;

class PainterTest : public ::testing::Test {
protected:
    Game g{3};
    void SetUp() override {
        g.cv.resize_screen(200, 300);
        g.cv.clear(0);
    }
    uint32_t px(int x, int y) const { return g.cv.screen().at(x, y); }
};

TEST_F(PainterTest, CardFaceLiesWithItsTopLeftAtThePoint) {
    JXPDSOL(g, 0, 1, 10, 10);  // no card: nothing
    EXPECT_EQ(px(30, 40), 0xFF000000u);
    JXPDSOL(g, 7, 3, 10, 10);
    EXPECT_EQ(px(10 + 26, 10 + 1), kWhitePx);      // paper just inside the top edge
    EXPECT_EQ(px(10 + 26, 10 - 1), 0xFF000000u);   // nothing above it
    EXPECT_EQ(px(10 + 26, 10 + 73 + 1), 0xFF000000u);
    EXPECT_EQ(g.cv.sprite_width("JXPsolcardr1"), 53);
    EXPECT_EQ(g.cv.sprite_height("J95solcardset1"), 74);
    EXPECT_EQ(g.cv.sprite_frames("J95solcardset1"), 15);
    for (const char* face : {"JXPsolcardb1", "JXPsolcardb2", "JXPsolcardr1", "JXPsolcardr2"})
        EXPECT_EQ(g.cv.sprite_frames(face), 13) << face;
}

TEST_F(PainterTest, CellsLieWhereThePressesFindThem) {
    // clang-format off
    struct Case { const char* name; const EditionRoles* edition; int down; };
    const Case kCases[] = {{.name = "31",  .edition = &kWin31Roles, .down = -8},
                           {.name = "95",  .edition = &kWin95Roles, .down = 1},
                           {.name = "xp",  .edition = &kXpRoles,    .down = 1},
                           {.name = "nt4", .edition = &kNt4Roles,   .down = 0}};
    // clang-format on
    for (const Case& c : kCases) {
        g.cv.clear(0);
        g.edition = c.edition;
        JMINENG(g, 0);
        g.window = 7;
        g.W31PX[7] = 20;
        g.W31PY[7] = 10;
        g.global.mineswep[2][3] = 1;
        g.global.mineswep2[2][3] = 10;  // the opened mine shows on red
        JDRWMINE9X(g);
        const int left = 20 + 16 * 2 - 3, top = 10 + 77 + c.down + 16 * 3;
        EXPECT_EQ(px(left + 1, top + 1), kRedPx) << c.name;
        EXPECT_EQ(px(left + 15, top + 15), kRedPx) << c.name;
        EXPECT_NE(px(left + 16, top + 15), kRedPx) << c.name;
        // A press on the cell's visible centre, whose logical point lies 7 px
        // above what the player sees, finds the same cell.
        g.global._posX = left + 8;
        g.global._posY = top + 8 - 7;
        g.global.mineswep[2][3] = 0;
        JRCLKMINE9X(g, 7);
        EXPECT_EQ(g.global.mineswep[2][3], 2) << c.name;
    }
}

TEST_F(PainterTest, CounterShowsTheMinusSign) {
    draw_mine_counter(g, -5, 0, 0);
    EXPECT_EQ(px(6, 11), kRedPx);    // the lit middle segment of the sign
    EXPECT_NE(px(6, 2), kRedPx);     // its top segment stays dark
    EXPECT_EQ(px(13 + 6, 2), kRedPx);  // the 0 has its top lit
}

}  // namespace
}  // namespace rd
