#include "xp/shell/start_menu.h"

#include <iterator>
#include <string_view>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "core/sounds.h"
#include "xp/logon/logon_screens.h"
#include "xp/logon/power_dialogs.h"
#include "xp/look/look_xp.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/lifecycle.h"
#include "xp/shell/menus.h"

namespace rd {

namespace {

using namespace look_xp;

enum class Does {
    Nothing,
    Command,      // a program: the bank opens it
    Open,         // a window, wherever the programs menu lies
    OpenLower,    // a window, only while the programs menu leaves the row free
    Search,       // the same, with the search pane shown
    CloseLower,   // no window: the Start menu closes
    Recent,       // toggles the recent-documents list
    Programs,     // toggles All Programs
    LogOff,
    TurnOff,
};

struct StartRow {
    const char* text;
    Rect box;              // raw: x1 < x < x2, y1 < y < y2
    Does does;
    int value = 0;         // the command or window
    const char* icon = "JXPwindow_baricon1";
    int frame = -1;        // -1 no icon
    bool bold = false;
};

constexpr int L1 = 4, L2 = 112, R1 = 115, R2 = 219;
constexpr const char* kStartIcons = "JXPstarticon1";
constexpr int kClick = 2;

constexpr Rect left(int y1, int y2) { return {.x1 = L1, .y1 = y1, .x2 = L2, .y2 = y2}; }
constexpr Rect right(int y1, int y2) { return {.x1 = R1, .y1 = y1, .x2 = R2, .y2 = y2}; }

// clang-format off
constexpr StartRow kRows[] = {
    {.text = "Internet Explorer",   .box = left(99, 113),   .does = Does::Nothing,                  .icon = kStartIcons, .frame = 0, .bold = true},
    {.text = "Outlook Express",     .box = left(124, 138),  .does = Does::Nothing,                  .icon = kStartIcons, .frame = 1, .bold = true},
    {.text = "MSN Explorer",        .box = left(145, 165),  .does = Does::Nothing,                  .icon = kStartIcons, .frame = 2},
    {.text = "Windows Media#Player", .box = left(168, 189),  .does = Does::Command,    .value = 84,  .icon = kStartIcons, .frame = 3},
    {.text = "Windows Messenger",   .box = left(192, 213),  .does = Does::Command,    .value = 75,  .icon = kStartIcons, .frame = 4},
    {.text = "Tour Windows XP",     .box = left(215, 238),  .does = Does::Command,    .value = 85,  .icon = kStartIcons, .frame = 5},
    {.text = "Files and Settings#Transfer Wizard", .box = left(241, 263), .does = Does::Nothing,    .icon = kStartIcons, .frame = 6},
    {.text = "All Programs",        .box = left(291, 311),  .does = Does::Programs,                 .icon = kStartIcons, .frame = 7, .bold = true},
    {.text = "My Documents",        .box = right(90, 109),  .does = Does::Open,       .value = 1,   .frame = 1,  .bold = true},
    {.text = "My Recent#Documents", .box = right(109, 128), .does = Does::Recent,                   .frame = 5,  .bold = true},
    {.text = "My Pictures",         .box = right(129, 147), .does = Does::Open,       .value = 3,   .frame = 4,  .bold = true},
    {.text = "My Music",            .box = right(147, 166), .does = Does::OpenLower,  .value = 2,   .frame = 3,  .bold = true},
    {.text = "My Computer",         .box = right(167, 183), .does = Does::OpenLower,  .value = 0,   .frame = 0,  .bold = true},
    {.text = "Control Panel",       .box = right(185, 204), .does = Does::OpenLower,  .value = 6,   .frame = 8},
    {.text = "Connect To",          .box = right(204, 221), .does = Does::CloseLower,               .frame = 22},
    {.text = "Printers and Faxes",  .box = right(222, 239), .does = Does::OpenLower,  .value = 25,  .frame = 20},
    {.text = "Help and Support",    .box = right(244, 262), .does = Does::CloseLower,               .frame = 21},
    {.text = "Search",              .box = right(262, 280), .does = Does::Search,     .value = kSearchResultsXp, .frame = 23},
    {.text = "Run...",              .box = right(282, 299), .does = Does::OpenLower,  .value = kRunBoxXp,        .frame = 11},
    {.text = "Log Off",             .box = {.x1 = 60,  .y1 = 311, .x2 = 124, .y2 = 329}, .does = Does::LogOff,  .icon = kStartIcons, .frame = 8},
    {.text = "Turn Off Computer",   .box = {.x1 = 124, .y1 = 311, .x2 = 222, .y2 = 329}, .does = Does::TurnOff, .icon = kStartIcons, .frame = 9},
};
// clang-format on
static_assert(std::size(kRows) == 21);

// The Start button, drawn at the left of the taskbar.
constexpr Rect kStartButton = {.x1 = 0, .y1 = kTaskbarTopXp - kRawControlDrop, .x2 = 60, .y2 = 360};

// Drawn places (the raw boxes moved down).
constexpr int kBandTop = kStartMenuXp.y1 + kRawControlDrop;
constexpr int kBandBottom = 95;
constexpr Rect kAccountPicture = Rect::sized(5, kBandTop + 5, 32, 32);
constexpr int kFootTop = 318;
constexpr int kColumnSplit = 113;
constexpr int kRightBlue = make_colour(211, 229, 250);
constexpr int kBandBlue = make_colour(36, 94, 220);
constexpr int kBandLight = make_colour(90, 140, 235);
constexpr int kOrangeLine = make_colour(230, 140, 60);
constexpr int kSeparator = make_colour(210, 210, 210);
constexpr int kRightSeparator = make_colour(170, 195, 235);
constexpr int kRightText = make_colour(10, 36, 106);

void close_everything(Game& g) {
    g.global._program = 0;
    close_menu_levels(g);
}

bool free_of_programs(const Game& g) { return g.JXPOPENMENU != kProgramsMenuXp; }

void act(Game& g, const StartRow& r) {
    switch (r.does) {
        case Does::Nothing: return;
        case Does::Command:
            // The press that opens the program is used up here, so the
            // dispatcher does not press the new window's control under it.
            JXPMCBANK(g, r.value);
            close_everything(g);
            JPCsnd(g, kClick);
            g.tick = 1;
            return;
        case Does::Open:
            JXPPROGOPENER(g, r.value);
            close_everything(g);
            JPCsnd(g, kClick);
            g.tick = 1;
            return;
        case Does::Recent:
            g.tick = 1;
            g.JXPOPENMENU = g.JXPOPENMENU == kRecentListXp ? 0 : kRecentListXp;
            return;
        case Does::Programs:
            g.tick = 1;
            if (g.JXPOPENMENU != kProgramsMenuXp) g.JXPOPENMENU = kProgramsMenuXp;
            else close_menu_levels(g);
            return;
        case Does::OpenLower:
        case Does::Search:
        case Does::CloseLower:
            if (!free_of_programs(g)) return;
            if (r.does != Does::CloseLower) {
                JXPPROGOPENER(g, r.value);
                if (r.does == Does::Search) g.MULTIPSRCH[kSearchResultsXp].set(1.0);
            }
            // The menus the Start menu opened close with it.
            close_menu_levels(g);
            g.tick = 1;
            g.global._program = 0;
            JPCsnd(g, kClick);
            return;
        case Does::LogOff:
        case Does::TurnOff:
            if (!free_of_programs(g)) return;
            g.tick = 1;
            if (r.does == Does::LogOff) open_log_off_xp(g);
            else open_turn_off_xp(g);
            return;
    }
}

// The rows the programs menu covers while it is open: the lower right
// column and the foot.
bool covered_by_programs(const StartRow& r) {
    return r.does == Does::OpenLower || r.does == Does::Search || r.does == Does::CloseLower ||
           r.does == Does::LogOff || r.does == Does::TurnOff;
}

// A row lights under the pointer; All Programs and the recent list also
// while their menu is open.
bool lit(const Game& g, const StartRow& r) {
    if (r.does == Does::Programs && g.JXPOPENMENU == kProgramsMenuXp) return true;
    if (r.does == Does::Recent && g.JXPOPENMENU == kRecentListXp) return true;
    if (covered_by_programs(r) && !free_of_programs(g)) return false;
    return hit_raw(g, r.box);
}

bool in_foot(const StartRow& r) { return r.does == Does::LogOff || r.does == Does::TurnOff; }

// A foot button's icon is drawn smaller, to leave its words room.
constexpr int kFootIcon = 14;
constexpr int kArrowRoom = 10;
constexpr int kProgramsArrowGap = 6;

void draw_row(Game& g, const StartRow& r) {
    const Rect d = drawn_place(r.box);
    const bool foot = in_foot(r);
    const bool on = lit(g, r) && !foot;
    const int mid = (d.y1 + d.y2) / 2;
    if (on) g.cv.rect_colour(d.x1, d.y1 + 1, d.x2, d.y2 - 1, kMenuBlue);
    if (r.does == Does::Programs) {
        // The words stand centred, the green arrow after them.
        g.cv.set_font("sans7b");
        g.cv.set_colour(on ? kWhite : kBlack);
        const int w = g.cv.text_width(r.text);
        const int tx = (d.x1 + d.x2 - w - kProgramsArrowGap - g.cv.sprite_width(r.icon)) / 2;
        g.cv.text(tx, mid - g.cv.text_height(r.text) / 2, r.text);
        g.cv.sprite(r.icon, r.frame, tx + w + kProgramsArrowGap, mid - g.cv.sprite_height(r.icon) / 2);
        return;
    }
    if (foot) g.cv.sprite_stretched(r.icon, r.frame, d.x1 + 1, mid - kFootIcon / 2, kFootIcon, kFootIcon);
    else if (r.frame >= 0) g.cv.sprite(r.icon, r.frame, d.x1 + 1, mid - g.cv.sprite_height(r.icon) / 2);
    const int tx = d.x1 + (foot ? kFootIcon + 4 : g.cv.sprite_width(r.icon) + 3);
    const bool arrow = r.does == Does::Recent;
    g.cv.set_font(r.bold ? "sans7b" : "sans7");
    g.cv.set_colour(on || foot ? kWhite : r.box.x1 == R1 ? kRightText : kBlack);
    // A long name ends at its row's edge, short of the arrow.
    g.cv.push_clip({.x1 = d.x1, .y1 = d.y1, .x2 = d.x2 - (arrow ? kArrowRoom : 0), .y2 = d.y2});
    g.cv.text(tx, mid - g.cv.text_height(r.text) / 2, r.text);
    g.cv.pop_clip();
    if (arrow) g.cv.sprite("JXPMMI1", on ? 1 : 0, d.x2 - kArrowRoom, mid - 4);
}

void draw_frame(Game& g) {
    const Rect box = drawn_place(kStartMenuXp);
    const int bottom = kTaskbarTopXp - 1;
    g.cv.rect_colour(box.x1, kBandTop, box.x2, bottom, kStartEdge);
    // The blue band with the user's picture and name.
    for (int y = kBandTop + 1; y < kBandBottom; ++y) {
        const int k = y - kBandTop;
        g.cv.rect_colour(box.x1 + 1, y, box.x2 - 1, y, k < 4 ? kBandLight : kBandBlue);
    }
    g.cv.rect_colour(box.x1 + 1, kBandBottom, box.x2 - 1, kBandBottom + 1, kOrangeLine);
    // The picture of the account that logged on, as its logon tile shows it.
    g.cv.sprite("JXPuserpic1", g.xp_account, kAccountPicture.x1, kAccountPicture.y1);
    g.cv.set_font("sans8b");
    g.cv.set_colour(kBlack);
    const std::string_view name = logged_on_account_xp(g);
    g.cv.text(43, kBandTop + 14, name);
    g.cv.set_colour(kWhite);
    g.cv.text(42, kBandTop + 13, name);
    // The two columns.
    g.cv.rect_colour(box.x1 + 1, kBandBottom + 2, kColumnSplit, kFootTop - 1, kWhite);
    g.cv.rect_colour(kColumnSplit + 1, kBandBottom + 2, box.x2 - 1, kFootTop - 1, kRightBlue);
    g.cv.rect_colour(kColumnSplit + 1, kBandBottom + 2, kColumnSplit + 1, kFootTop - 1, kRightSeparator);
    // Between the pinned and the recent programs, and above All Programs.
    g.cv.rect_colour(L1 + 4, 149, L2 - 4, 149, kSeparator);
    g.cv.rect_colour(L1 + 4, 294, L2 - 4, 294, kSeparator);
    for (int y : {190, 248})
        g.cv.rect_colour(R1 + 4, y, R2 - 4, y, kRightSeparator);
    // The foot.
    for (int y = kFootTop; y <= bottom; ++y)
        g.cv.rect_colour(box.x1 + 1, y, box.x2 - 1, y, y < kFootTop + 2 ? kBandLight : kBandBlue);
}

}  // namespace

void paint_xp_start_menu(Game& g) {
    draw_frame(g);
    g.cv.set_halign(HAlign::Left);
    for (const StartRow& r : kRows) draw_row(g, r);
}

void press_xp_start_menu(Game& g) {
    if (hit_raw(g, kStartButton)) {
        g.global._program = g.global._program == 1 ? 0 : 1;
        close_menu_levels(g);
        g.tick = 1;
        return;
    }
    if (g.global._program != 1) return;
    for (const StartRow& r : kRows) {
        if (!hit_raw(g, r.box)) continue;
        act(g, r);
        return;
    }
    if (!hit_raw(g, kStartMenuXp) && !pointer_on_open_menu_xp(g)) g.global._program = 0;
}

}  // namespace rd
