#include "ed95/shell/start_menu.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/fixed_screen.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/desktop.h"
#include "ed95/shell/menus.h"
#include "look/pieces.h"

namespace rd {

namespace {

struct StartRow {
    const char* text;
    int top, bottom;  // raw pointer band: top < y < bottom
    int icon;         // frame of J95startmenuicons1
    int submenu;      // level-1 menu opened beside the row, 0 none
};

// Run and Shut Down lie where the fixed-screen handler runs their commands;
// the submenus open at the heights the placement table gives them (70, 109,
// 144, 176), each beside its row. Suspend, which the 95 Start menu showed on
// machines with power management, only highlights.
// clang-format off
constexpr StartRow kStartRows[] = {
    {.text = "Programs",     .top = 65,  .bottom = 97,  .icon = 0, .submenu = 1002},
    {.text = "Documents",    .top = 97,  .bottom = 129, .icon = 1, .submenu = 907},
    {.text = "Settings",     .top = 129, .bottom = 161, .icon = 2, .submenu = 908},
    {.text = "Find",         .top = 161, .bottom = 193, .icon = 3, .submenu = 909},
    {.text = "Help",         .top = 193, .bottom = 225, .icon = 4, .submenu = 0},
    {.text = "Run...",       .top = 225, .bottom = 257, .icon = 5, .submenu = 0},
    {.text = "Suspend",      .top = 257, .bottom = 289, .icon = 6, .submenu = 0},
    {.text = "Shut Down...", .top = 300, .bottom = 332, .icon = 7, .submenu = 0},
};
// clang-format on
static_assert(std::size(kStartRows) == 8);

// The menu's box in the raw pointer coordinates its rows are tested in, and
// the band of its rows (x 27 to 150, as the fixed-screen handler tests Run and
// Shut Down). Everything is drawn at drawn_place() of these, under the tip
// that hits it: the box from y 62 to the taskbar, tall enough for the banner.
constexpr Rect kStartMenuBox = {.x1 = 0, .y1 = 55, .x2 = 153, .y2 = kTaskbarTop - kRawControlDrop};
constexpr int kStartRowX1 = 27, kStartRowX2 = 150;
constexpr int kSeparatorY = 294;

constexpr const char* kBanner = "J95startbanner1";
constexpr const char* kIcons = "J95startmenuicons1";
constexpr const char* kGlyphs = "JXPMMI1";
constexpr const char* kFont = "sans7";
constexpr int kBannerX = 3, kBannerBottom = 333;
constexpr int kIconX = 28, kIconDown = 4;
constexpr int kTextX = 58, kTextDown = 11;
constexpr int kArrowX = 138, kArrowDown = 10;
constexpr int kArrowGlyph = 0;
constexpr int kMenuInnerBottom = kTaskbarTop - 3;

using namespace look95;

constexpr int kSelection = kNavy;

// The Start button as the taskbar draws it.
constexpr int kStartButtonX = 2, kStartButtonW = 54;

constexpr Rect band(const StartRow& r) { return {.x1 = kStartRowX1, .y1 = r.top, .x2 = kStartRowX2, .y2 = r.bottom}; }

bool on_row(const Game& g, const StartRow& r) { return hit_raw(g, band(r)); }

const StartRow* row_under_pointer(const Game& g) {
    for (const StartRow& r : kStartRows)
        if (on_row(g, r)) return &r;
    return nullptr;
}

// Resting on a row with a submenu opens it at level 1, with none of its
// cascades; resting on any other row closes every level. Elsewhere the open
// submenu stays, so the pointer can travel into it.
void hover(Game& g) {
    const StartRow* r = row_under_pointer(g);
    if (!r) return;
    close_menu_levels(g);
    g.JXPOPENMENU = r->submenu;
}

// The row under the pointer, else the row whose submenu is open.
const StartRow* lit_row(const Game& g) {
    if (const StartRow* r = row_under_pointer(g)) return r;
    for (const StartRow& r : kStartRows)
        if (r.submenu != 0 && g.JXPOPENMENU == r.submenu) return &r;
    return nullptr;
}

// The lowest row's band reaches into the taskbar; its highlight stops at the
// menu's inner edge.
void draw_row(Game& g, const StartRow& r, bool lit) {
    const Rect d = drawn_place(band(r));
    if (lit) {
        g.cv.set_colour(kSelection);
        g.cv.rect(d.x1 - 1, d.y1, d.x2 - 1, std::min(d.y2, kMenuInnerBottom) - 1);
    }
    g.cv.sprite(kIcons, r.icon, kIconX, d.y1 + kIconDown);
    g.cv.set_colour(lit ? kWhite : kBlack);
    g.cv.text(kTextX, d.y1 + kTextDown, r.text);
    if (r.submenu != 0) g.cv.sprite(kGlyphs, kArrowGlyph + (lit ? 1 : 0), kArrowX, d.y1 + kArrowDown);
}

bool on_start_button(const Game& g) {
    return hit_drawn_box(g, kStartButtonX, kTaskbar95.y, kStartButtonW, kTaskbar95.height);
}

// Every pixel of the menu, its top and left edges included.
bool on_start_menu(const Game& g) {
    const Rect& b = kStartMenuBox;
    return hit_raw(g, {.x1 = b.x1 - 1, .y1 = b.y1 - 1, .x2 = b.x2, .y2 = b.y2});
}

}  // namespace

void paint_95_start_menu(Game& g) {
    hover(g);
    const Rect box = drawn_place(kStartMenuBox);
    J95CUAD(g, box.x1, box.y1, box.w(), box.h());
    // The banner reads upwards from the foot of the menu.
    g.cv.sprite_ext(kBanner, 0, kBannerX, kBannerBottom, 1.0, 1.0, 90.0, kWhite, 1.0);

    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    const StartRow* lit = lit_row(g);
    for (const StartRow& r : kStartRows) draw_row(g, r, &r == lit);

    const int separator = kSeparatorY + kRawControlDrop;
    etched_line(g.cv, kLook95, kStartRowX1, separator, kStartRowX2 - 2, separator);
}

bool start_menu_press(Game& g) {
    if (on_start_button(g)) {
        g.global._program = g.global._program == 1 ? 0 : 1;
        close_menu_levels(g);
        return true;
    }
    if (g.global._program != 1) return pointer_on_open_menu(g);
    if (on_start_menu(g) || pointer_on_open_menu(g)) return true;
    g.global._program = 0;
    close_menu_levels(g);
    return false;
}

}  // namespace rd
