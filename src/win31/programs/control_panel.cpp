/*
 * Draws the applet grid and turns presses and menu rows into dialogs. Painting and hit testing
 * take their icon and label boxes from the same two helpers, so what is seen and what answers a
 * press stay together. An applet number from 1 to 12 runs through it all: less one it indexes
 * kApplets, it is the Settings command, and it is the selection in J31seliconw, which one press
 * writes and a second press on the same applet passes to exec_J31.
 */
#include "win31/programs/control_panel.h"

#include <iterator>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr int kWindow = kControlPanel31;
constexpr std::string_view kLabelFont = "cor5";
constexpr std::string_view kStatus = "Changes the Windows screen colors";
constexpr int kTitleK = 40;
constexpr int kIconSize = 32;
constexpr int kColumns = 6;
constexpr int kIconX = 25, kColumnStep = 60;
constexpr int kIconY[] = {41, 109};
constexpr int kLabelY[] = {74, 142};
constexpr int kBandH = 11;

// One applet's drawing data. The x offsets count from the window's left edge, and each band starts
// a pixel or two left of its label: Mouse has its band at 209 and its text at 211.
struct Applet31 {
    std::string_view label;
    int frame;       // J31icon1
    int label_x;
    int band_x, band_w;
};

// clang-format off
constexpr Applet31 kApplets[] = {
    {"Color",         31, 33,  32,  25},
    {"Fonts",         32, 94,  93,  25},
    {"Ports",         33, 154, 153, 25},
    {"Mouse",         34, 211, 209, 32},
    {"Desktop",       35, 268, 267, 37},
    {"Keyboard",      36, 325, 324, 42},
    {"Printers",      37, 31,  30,  35},
    {"International", 38, 79,  78,  54},
    {"Date/Time",     39, 143, 142, 48},
    {"386 Enhanced",  40, 199, 198, 61},
    {"Drivers",       41, 268, 267, 32},
    {"Sounds",        42, 329, 328, 33},
};
// clang-format on
static_assert(std::size(kApplets) == kApplets31);

// Needs n from 1 to 12, as the row indexes two-entry tables: 6 gives row 0 and 7 gives row 1.
int row_of(int n) { return (n - 1) / kColumns; }
// For n = 8 the column is 7 % 6 = 1, so the icon stands at 25 + 60 = 85.
int icon_x(int n) { return kIconX + kColumnStep * ((n - 1) % kColumns); }

Rect icon_box(const Game& g, int n) {
    return Rect::sized(g.W31PX[kWindow] + icon_x(n), g.W31PY[kWindow] + kIconY[row_of(n)], kIconSize, kIconSize);
}

Rect band_box(const Game& g, int n) {
    const Applet31& a = kApplets[n - 1];
    return Rect::sized(g.W31PX[kWindow] + a.band_x, g.W31PY[kWindow] + kLabelY[row_of(n)] + 1, a.band_w, kBandH);
}

void open_applet(Game& g, int command) { exec_J31(g, kWindow, command); }

// Settings rows 0 to 11 open the applets 1 to 12 by their number.
void run_row(Game& g, int command) {
    if (command >= 1 && command <= kApplets31) open_applet(g, command);
    else if (command == kApplets31 + 1) close_31(g, kWindow);
}

// A separator takes a place of its own: in Settings it is row 12, which puts Exit at row 13.
constexpr MenuRow kLine = {.text = "-"};

// clang-format off
constexpr MenuRow kSettings[] = {
    {.text = "Color...", .command = 1}, {.text = "Fonts...", .command = 2}, {.text = "Ports...", .command = 3},
    {.text = "Mouse...", .command = 4}, {.text = "Desktop...", .command = 5}, {.text = "Keyboard...", .command = 6},
    {.text = "Printers...", .command = 7}, {.text = "International...", .command = 8}, {.text = "Date/Time...", .command = 9},
    {.text = "386 Enhanced...", .command = 10}, {.text = "Drivers...", .command = 11}, {.text = "Sound...", .command = 12},
    kLine, {.text = "Exit", .command = kApplets31 + 1},
};
constexpr MenuRow kHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help on..."}, {.text = "How to Use Help"}, kLine, {.text = "About Control Panel..."},
};
constexpr DropDown31 kMenus[] = {
    {.label = "Settings", .label_x = 10, .title_x = 5,  .title_w = 57, .box_x = 5,  .box_w = 105, .rows = kSettings},
    {.label = "Help",     .label_x = 67, .title_x = 65, .title_w = 31, .box_x = 66, .box_w = 139, .rows = kHelp},
};
// clang-format on

}  // namespace

// A const at namespace scope is private to its file by default; the extern declaration in the
// header included above makes this one visible elsewhere.
const MenuBar31 kControlPanelMenuBar31 = {.menus = kMenus, .run = run_row};

void paint_control_panel31(Game& g) {
    g.window = kWindow;
    if (g.W31MZ[kWindow] != 0) return;
    const int x = g.W31PX[kWindow], y = g.W31PY[kWindow];
    paint_frame_body31(g, kWindow);
    paint_status_bar31(g, kWindow);
    for (int n = 1; n <= kApplets31; ++n) {
        const Rect icon = icon_box(g, n);
        g.cv.sprite("J31icon1", kApplets[n - 1].frame, icon.x1, icon.y1);
    }
    paint_frame_caption31(g, kWindow);
    paint_window_title31(g, kWindow, "Control Panel", kTitleK);
    g.cv.set_font(kLabelFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x + 19, y + g.W31SY[kWindow] - 19, kStatus, look31::kBlack);
    for (int n = 1; n <= kApplets31; ++n) {
        const bool selected = g.J31seliconw[kWindow] == n;
        if (selected) {
            // The band goes down before the label, or it would cover the white text.
            const Rect band = band_box(g, n);
            swatch31(g, kBandSwatch31, band.x1, band.y1, band.w(), band.h());
        }
        g.cv.text_colour(x + kApplets[n - 1].label_x, y + kLabelY[row_of(n)], kApplets[n - 1].label,
                         selected ? look31::kWhite : look31::kBlack);
    }
    paint_menu_labels31(g, kWindow);
}

int applet_at31(const Game& g) {
    // In the upper row an icon ends at 41 + 32 = 73 and its band starts at 75, so the thin strip
    // between them belongs to neither.
    for (int n = 1; n <= kApplets31; ++n)
        if (hit_drawn(g, icon_box(g, n)) || hit_drawn(g, band_box(g, n))) return n;
    return 0;
}

void press_control_panel31(Game& g) {
    const int n = applet_at31(g);
    if (n == 0) return;
    // The two presses may be any time apart, since only the stored number is compared. A press off
    // the applets has returned above and keeps the selection.
    if (g.J31seliconw[kWindow] == n) open_applet(g, n);
    else g.J31seliconw[kWindow] = n;
}

}  // namespace rd
