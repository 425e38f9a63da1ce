#include "nt4/desktop/start_menu.h"

#include <algorithm>
#include <iterator>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "family/classic/widgets.h"
#include "look/bevels.h"
#include "look/pieces.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/menus.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

enum class RowPress { None, Help, Run, ShutDown };

struct StartRow {
    const char* text;
    int top, bottom;  // raw pointer band: top < y < bottom
    int icon;         // frame of J95startmenuicons1
    int cascade;      // level-1 menu opened beside the row, 0 none
    RowPress press;
};

// Help, Run and Shut Down lie where their presses are answered; the cascades
// open at the heights their placement gives them, each beside its row.
// clang-format off
constexpr StartRow kStartRows[] = {
    {.text = "Programs",     .top = 332, .bottom = 364, .icon = 0, .cascade = 1002, .press = RowPress::None},
    {.text = "Documents",    .top = 364, .bottom = 396, .icon = 1, .cascade = 1003, .press = RowPress::None},
    {.text = "Settings",     .top = 396, .bottom = 428, .icon = 2, .cascade = 1004, .press = RowPress::None},
    {.text = "Find",         .top = 428, .bottom = 460, .icon = 3, .cascade = 1005, .press = RowPress::None},
    {.text = "Help",         .top = 460, .bottom = 493, .icon = 4, .cascade = 0,    .press = RowPress::Help},
    {.text = "Run...",       .top = 493, .bottom = 525, .icon = 5, .cascade = 0,    .press = RowPress::Run},
    {.text = "Shut Down...", .top = 531, .bottom = 563, .icon = 7, .cascade = 0,    .press = RowPress::ShutDown},
};
// clang-format on
static_assert(std::size(kStartRows) == 7);

constexpr int kRowX1 = 26, kRowX2 = 164;
constexpr int kSeparatorY = 527;
// The menu's box in raw coordinates; drawn at drawn_place() of it, from y 332
// down to the taskbar.
constexpr Rect kStartMenuBox = {.x1 = 0, .y1 = 325, .x2 = 167, .y2 = kTaskbarTopNt4 - kRawControlDrop};

constexpr const char* kBanner = "JNT4startbanner1";
constexpr const char* kIcons = "J95startmenuicons1";
constexpr const char* kGlyphs = "JXPMMI1";
constexpr int kBannerX = 3, kBannerBottom = kTaskbarTopNt4 - 3;
constexpr int kIconX = 29, kIconDown = 4;
constexpr int kTextX = 60, kTextDown = 10;
constexpr int kArrowX = 150, kArrowDown = 12;
constexpr int kMenuInnerBottom = kTaskbarTopNt4 - 3;

constexpr int kHelpCommand = 25, kRunCommand = 40;

constexpr Rect band(const StartRow& r) { return {.x1 = kRowX1, .y1 = r.top, .x2 = kRowX2, .y2 = r.bottom}; }

const StartRow* row_under_pointer(const Game& g) {
    for (const StartRow& r : kStartRows)
        if (hit_raw(g, band(r))) return &r;
    return nullptr;
}

// Resting on a row with a cascade opens it at level 1; another cascade than
// the open one closes the levels the old one opened. Resting on any other row
// closes every level; beside the rows the open cascade stays, so the pointer
// can travel into it.
void hover(Game& g) {
    const StartRow* r = row_under_pointer(g);
    if (!r) return;
    if (g.JXPOPENMENU == r->cascade && r->cascade != 0) return;
    close_menu_levels(g);
    g.JXPOPENMENU = r->cascade;
}

const StartRow* lit_row(const Game& g) {
    if (const StartRow* r = row_under_pointer(g)) return r;
    for (const StartRow& r : kStartRows)
        if (r.cascade != 0 && g.JXPOPENMENU == r.cascade) return &r;
    return nullptr;
}

void draw_row(Game& g, const StartRow& r, bool lit) {
    const Rect d = drawn_place(band(r));
    if (lit) {
        g.cv.set_colour(kDesktopLook.selection);
        g.cv.rect(d.x1 + 1, d.y1 + 1, d.x2 - 1, std::min(d.y2, kMenuInnerBottom) - 1);
    }
    g.cv.sprite(kIcons, r.icon, kIconX, d.y1 + kIconDown);
    g.cv.set_colour(lit ? kWhite : kBlack);
    g.cv.text(kTextX, d.y1 + kTextDown, r.text);
    if (r.cascade != 0) g.cv.sprite(kGlyphs, lit ? 1 : 0, kArrowX, d.y1 + kArrowDown);
}

bool on_start_button(const Game& g) { return hit_drawn(g, kStartButtonNt4); }

bool on_start_menu(const Game& g) {
    const Rect& b = kStartMenuBox;
    return hit_raw(g, {.x1 = b.x1 - 1, .y1 = b.y1 - 1, .x2 = b.x2, .y2 = b.y2});
}

void press_row(Game& g) {
    const StartRow* r = row_under_pointer(g);
    if (!r) return;
    switch (r->press) {
        case RowPress::None: return;
        case RowPress::Help:
            g.global._program = 0;
            JNT4MCBANK(g, kHelpCommand);
            return;
        case RowPress::Run:
            g.global._program = 0;
            JNT4MCBANK(g, kRunCommand);
            return;
        case RowPress::ShutDown:
            open_shut_down_dialog(g);
            g.global._program = 0;
            return;
    }
}

}  // namespace

void paint_nt4_start_menu(Game& g) {
    hover(g);
    const Rect box = drawn_place(kStartMenuBox);
    draw_bevel(g.cv, box, bevels::window_frame(kRoles));
    // The banner reads upwards from the foot of the menu.
    g.cv.sprite_ext(kBanner, 0, kBannerX, kBannerBottom, 1.0, 1.0, 90.0, kWhite, 1.0);
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    const StartRow* lit = lit_row(g);
    for (const StartRow& r : kStartRows) draw_row(g, r, &r == lit);
    const int separator = kSeparatorY + kRawControlDrop;
    etched_line(g.cv, kDesktopLook, kRowX1 + 2, separator, kRowX2 - 2, separator);
}

void start_menu_enter_nt4(Game& g) {
    const StartRow* r = row_under_pointer(g);
    if (g.global._program == 1 && r && r->press == RowPress::ShutDown) press_row(g);
}

bool start_menu_press_nt4(Game& g) {
    if (on_start_button(g)) {
        g.global._program = g.global._program == 1 ? 0 : 1;
        close_menu_levels(g);
        return true;
    }
    if (g.global._program != 1) return pointer_on_open_menu_nt4(g);
    if (on_start_menu(g)) {
        press_row(g);
        return true;
    }
    if (pointer_on_open_menu_nt4(g)) return true;
    g.global._program = 0;
    close_menu_levels(g);
    return false;
}

}  // namespace rd
