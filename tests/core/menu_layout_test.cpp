#include "core/menu_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::colour_at;

constexpr int kFace = 12632256, kLit = 8060928, kRed = 255;

void plain_frame(Game& g, int x, int y, int w, int h) {
    g.cv.set_colour(kFace);
    g.cv.fill_box(x, y, w, h);
}

// Table 1: "Open", a separator, an empty row, "Save", "Print" greyed, a
// separator, "Recent" opening a cascade. Table 2: a menu beside it.
void fill_rows(Game& g, int table, int) {
    g.MenuItemTable::clear();
    const std::vector<const char*> rows =
        table == 1 ? std::vector<const char*>{"Open", "-", "", "Save", "Print", "-", "Recent"}
                   : std::vector<const char*>{"Beside"};
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        g.JXPMDTXT[i] = rows[static_cast<size_t>(i)];
        g.JXPMDACT[i] = 1;
        g.JXPMDGTO[i] = 10 + i;
    }
    if (table == 1) {
        g.JXPMDACT[4] = 0;
        g.JXPMDSCT[6] = ">";
        g.JXPMDGTO[6] = 900;
    }
}

// A command is recorded as the window it would have opened.
void run_command(Game& g, int command) { g.JXPWactive = command; }

// clang-format off
constexpr MenuStyle kStyle = {
    .first_row         = 2,
    .text_row          = 13,
    .separator_row     = 5,
    .padding           = 6,
    .hit_top           = -7,
    .hit_bottom        = -7,
    .frame             = plain_frame,
    .font              = "sans7",
    .glyphs            = "JXPMMI1",
    .arrow_glyph       = 0,
    .mark_glyph        = 2,
    .icons             = "J95window_baricon1",
    .highlight_colour  = kLit,
    .highlight         = {.x1 = 2, .y1 = 0, .x2 = -3, .y2 = 11},
    .text_colour       = 0,
    .lit_text_colour   = 16777215,
    .greyed_colour     = 8421504,
    .lit_greyed_colour = 8421504,
    .text              = {.x = 20, .y = 1},
    .icon              = {.x = 4, .y = 0},
    .mark              = {.x = 4, .y = 2},
    .arrow_from_right  = {.x = 12, .y = 1},
    .shortcut_from_right = {.x = 40, .y = 1},
    .separator_lines   = {{.dy = 2, .colour = 8421504}},
};
// Lights the rows of a selector-1 menu while level 3 is open but lets no
// press through there, and opens no level by resting.
constexpr MenuStyle kLightsDeadRows = [] {
    MenuStyle s = kStyle;
    s.painter_dead_while_level_three = false;
    s.hover_opens_levels = false;
    return s;
}();

constexpr MenuPlace kPlaces[] = {
    {.id = 5, .rows = 7, .anchor = MenuAnchor::Screen,   .x = 40, .y = 30, .width = 100, .selector = 1, .table = 1},
    {.id = 6, .rows = 1, .anchor = MenuAnchor::AskedFor, .x = 0,  .y = 0,  .width = 60,  .selector = 2, .table = 2},
};
// clang-format on

constexpr MenuSet kMenus = {.style = &kStyle, .places = kPlaces, .fill_rows = fill_rows, .run_command = run_command};
constexpr MenuSet kMenusLightingDeadRows = {
    .style = &kLightsDeadRows, .places = kPlaces, .fill_rows = fill_rows, .run_command = run_command};

struct MenuLayoutTest : ::testing::Test {
    Game g{1};
    void SetUp() override { g.cv.clear(kRed); }
    void pointer(int x, int y) {
        g.global._posX = x;
        g.global._posY = y;
    }
};

// Rows from 2 below the top: 13 per row with text, 5 per separator, none for
// an empty row; the frame counts the empty row as a text row.
TEST_F(MenuLayoutTest, OneWalkGivesEveryRowItsBoxAndTheFrameItsHeight) {
    fill_rows(g, 1, 1);
    const MenuLayout lay = lay_out_menu(g, kStyle, 7, 40, 30, 100);
    struct Expected {
        int row;
        bool separator;
        int top, bottom;
    };
    const Expected expected[] = {{0, false, 32, 45}, {1, true, 45, 50}, {3, false, 50, 63},
                                 {4, false, 63, 76}, {5, true, 76, 81}, {6, false, 81, 94}};
    ASSERT_EQ(lay.boxes, 6);
    for (int k = 0; k < lay.boxes; ++k) {
        const MenuRowBox& b = lay.box[static_cast<size_t>(k)];
        const Expected& e = expected[k];
        EXPECT_EQ(b.row, e.row);
        EXPECT_EQ(b.separator, e.separator);
        EXPECT_EQ(b.drawn, (Rect{.x1 = 40, .y1 = e.top, .x2 = 140, .y2 = e.bottom}));
    }
    EXPECT_EQ(lay.height, 6 + 2 * 5 + 5 * 13);
}

TEST_F(MenuLayoutTest, ACountPastTheRowTableStopsAtItsEnd) {
    fill_rows(g, 1, 1);
    const MenuLayout lay = lay_out_menu(g, kStyle, 5000, 0, 0, 100);
    EXPECT_EQ(lay.boxes, 6);
    EXPECT_EQ(lay.height, 6 + 2 * 5 + (kMenuRows - 2) * 13);
}

// The painter lights the row under the pointer, the resolver runs that row's
// command: "Recent", below two separators and an empty row, drawn 81..93, is
// hit while the pointer, 7 px lower, lies strictly inside it; a greyed row
// still runs what it carries.
TEST_F(MenuLayoutTest, APressBelowSeparatorsRunsTheRowItLightsAndClosesTheLevels) {
    struct Press {
        int y;
        int command;  // -1 none
    };
    for (const Press& p : {Press{75, 900}, Press{86, 900}, Press{74, -1}, Press{87, -1}, Press{60, 14}}) {
        g.JXPWactive = -1;
        g.JXPOPENMENU = 5;
        pointer(90, p.y);
        resolve_menu_press(g, kMenus, 5);
        EXPECT_EQ(g.JXPWactive, p.command) << "pointer at y " << p.y;
        EXPECT_EQ(g.JXPOPENMENU, 0);
    }
    pointer(90, 80);
    g.JXPOPENMENU2 = 0;
    draw_placed_menu(g, kMenus, 5);
    EXPECT_EQ(colour_at(g.cv.screen(), 44, 81), kLit);
    EXPECT_EQ(colour_at(g.cv.screen(), 44, 80), kFace);
}

TEST_F(MenuLayoutTest, RestingOnACascadeRowOpensItsLevelUnlessTheStyleSaysNot) {
    pointer(90, 80);
    g.JXPWactive = -1;
    draw_placed_menu(g, kMenusLightingDeadRows, 5);
    EXPECT_EQ(g.JXPWactive, -1);
    draw_placed_menu(g, kMenus, 5);
    EXPECT_EQ(g.JXPWactive, 900);
}

// While level 3 is open, a selector-1 menu's rows are dead to presses in both
// styles; one style still lights them.
TEST_F(MenuLayoutTest, WhileLevelThreeIsOpenAStyleMayLightRowsItsResolverDoesNotHit) {
    for (const MenuSet* m : {&kMenus, &kMenusLightingDeadRows}) {
        g.cv.clear(kRed);
        g.JXPWactive = -1;
        g.JXPOPENMENU = 5;
        g.JXPOPENMENU3 = 901;
        pointer(90, 30);  // "Open"
        draw_placed_menu(g, *m, 5);
        const bool lit = colour_at(g.cv.screen(), 44, 34) == kLit;
        EXPECT_EQ(lit, m == &kMenusLightingDeadRows);
        resolve_menu_press(g, *m, 5);
        EXPECT_EQ(g.JXPWactive, -1);
    }
}

TEST_F(MenuLayoutTest, ThePointerIsOnAnOpenMenuWithinItsFrameMovedLikeItsRows) {
    g.JXPOPENMENU2 = 6;
    g.JXPMWinX = 200, g.JXPMWinY = 100;  // "Beside": frame 200..260, 100..119
    struct At {
        int x, y;
        bool on;
    };
    for (const At& a : {At{230, 94, true}, At{230, 111, true}, At{230, 93, false}, At{230, 112, false},
                        At{200, 100, false}, At{259, 100, true}}) {
        pointer(a.x, a.y);
        EXPECT_EQ(pointer_on_open_menu(g, kMenus), a.on) << a.x << "," << a.y;
    }
}

TEST_F(MenuLayoutTest, AnIdWithoutAPlaceDrawsNothingAndClosesNothing) {
    g.JXPOPENMENU = 42;
    draw_placed_menu(g, kMenus, 42);
    resolve_menu_press(g, kMenus, 42);
    EXPECT_EQ(g.JXPOPENMENU, 42);
    EXPECT_EQ(colour_at(g.cv.screen(), 60, 40), kRed);
}

}  // namespace
}  // namespace rd
