/*
 * Draws the toolbar, address bar and white client area of an explorer window, then settles a
 * toolbar press left waiting in JXPClicknavb. JXPWTOOL paints from constant tables in layers: the
 * fills, then the looks of the buttons, then icons and labels over both. The press comes last and
 * changes MULTIPSRCH, which names the left pane of each window. The button looks are chosen from
 * that same value, so they follow a change at the next drawing.
 */
#include "xp/shell/toolbar.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/left_pane.h"

namespace rd {

namespace {

constexpr const char* kBody = "JXPwindow_body1";
constexpr int kLine = 6, kWhiteFill = 1, kAddressEdge = 3;
constexpr int kPressedLook = 0, kLitLook = 1;

// A stretched fill of the body swatches: frame, place relative to the window
// (a negative x from its right edge), and its size: a fixed one, or the
// window's width less right_off and its height less bottom_off.
struct Fill {
    int frame;
    int x, y;
    int w, h;
    // Zero or more makes the width follow the window, and -1 keeps the fixed w. In a window 300
    // wide the address box's edge is 300 - 87 = 213 wide and the white inside it 211, which leaves
    // one pixel of edge on either side.
    int right_off = -1;
    int bottom_off = -1;
};
// clang-format off
constexpr Fill kFills[] = {
    {.frame = kLine,        .x = 0,  .y = 39, .w = 0,  .h = 1,  .right_off = 0},   // under the menu bar
    {.frame = kWhiteFill,   .x = 0,  .y = 40, .w = 0,  .h = 1,  .right_off = 0},
    {.frame = kLine,        .x = -35,.y = 23, .w = 1,  .h = 17},                   // left of the logo
    {.frame = kWhiteFill,   .x = -34,.y = 23, .w = 1,  .h = 18},
    {.frame = kLine,        .x = 0,  .y = 69, .w = 0,  .h = 1,  .right_off = 0},   // under the toolbar
    {.frame = kWhiteFill,   .x = 0,  .y = 70, .w = 0,  .h = 1,  .right_off = 0},
    {.frame = kLine,        .x = 0,  .y = 86, .w = 0,  .h = 1,  .right_off = 0},   // under the address bar
    {.frame = kWhiteFill,   .x = 0,  .y = 87, .w = 0,  .h = 0,  .right_off = 0,  .bottom_off = 87},  // client area
    {.frame = kAddressEdge, .x = 43, .y = 71, .w = 0,  .h = 16, .right_off = 87},
    {.frame = kWhiteFill,   .x = 44, .y = 72, .w = 0,  .h = 14, .right_off = 89},
};

// The left pane that keeps a button pressed while it is open; Never is for buttons without a pane.
enum class Pressed { Never, Search, Folders };
struct ButtonLook {
    ToolbarButtonXp box;
    Pressed pressed;
};
// Views and Up are listed for their lit look alone; pending_press tests just the Search and
// Folders boxes.
constexpr ButtonLook kLooks[] = {
    {.box = kSearchButtonXp,         .pressed = Pressed::Search},
    {.box = kFoldersButtonXp,        .pressed = Pressed::Folders},
    {.box = {.x1 = 256, .x2 = 291},  .pressed = Pressed::Never},   // Views
    {.box = {.x1 = 106, .x2 = 131},  .pressed = Pressed::Never},   // Up
};

// What shows only from a width on: the toolbar's icons, arrows, separators and labels.
enum class Kind { Icon, Arrow, Separator, Label };
struct Piece {
    Kind kind;
    int frame;         // icon or arrow frame
    int x, y;
    int min_sx = 0;    // shown when the window is at least this wide
    const char* text = nullptr;
};
// A window 200 wide shows the Search icon (from 159) and its label (from 193), but not the Folders
// icon (from 218).
constexpr Piece kPieces[] = {
    {.kind = Kind::Separator, .frame = kLine, .x = 131, .y = 43, .min_sx = 133},
    {.kind = Kind::Separator, .frame = kLine, .x = 254, .y = 43, .min_sx = 256},
    {.kind = Kind::Icon,      .frame = 0,     .x = 11,  .y = 45},                  // Back
    {.kind = Kind::Icon,      .frame = 1,     .x = 69,  .y = 45},                  // Forward
    {.kind = Kind::Icon,      .frame = 2,     .x = 107, .y = 45},                  // Up
    {.kind = Kind::Icon,      .frame = 3,     .x = 137, .y = 45, .min_sx = 159},   // Search
    {.kind = Kind::Icon,      .frame = 4,     .x = 196, .y = 45, .min_sx = 218},   // Folders
    {.kind = Kind::Icon,      .frame = 5,     .x = 259, .y = 45, .min_sx = 281},   // Views
    {.kind = Kind::Arrow,     .frame = 1,     .x = 58,  .y = 54},                  // Back's list
    {.kind = Kind::Arrow,     .frame = 1,     .x = 96,  .y = 54},                  // Forward's list
    {.kind = Kind::Arrow,     .frame = 0,     .x = 282, .y = 54, .min_sx = 293},   // Views' list
    {.kind = Kind::Label,     .frame = 0,     .x = 8,   .y = 73, .text = "Address"},
    {.kind = Kind::Label,     .frame = 0,     .x = 34,  .y = 50, .text = "Back"},
    {.kind = Kind::Label,     .frame = 0,     .x = 160, .y = 50, .min_sx = 193, .text = "Search"},
    {.kind = Kind::Label,     .frame = 0,     .x = 219, .y = 50, .min_sx = 253, .text = "Folders"},
};
// clang-format on
constexpr int kSeparatorH = 25;
constexpr int kGoDx = 40, kGoTextDx = 22, kAddressY = 71, kGoTextY = 73;
// The drop button lies inside the address box, whose right end is 44 pixels from the window's
// edge.
constexpr int kDropDx = 57, kDropY = 73;
constexpr int kAddressIconX = 45, kAddressIconY = 72, kAddressTextX = 59, kAddressTextY = 74;
constexpr int kLogoDx = 34, kLogoY = 23;

// Never matches neither test, so its buttons cannot get the pressed look.
bool pane_is(const Game& g, int w, Pressed p) {
    return (p == Pressed::Search && g.MULTIPSRCH[w].equals(kSearchPaneXp)) ||
           (p == Pressed::Folders && g.MULTIPSRCH[w].equals(kFolderPaneXp));
}

// Looks and presses both use this test, so the button that lights up is the one a press would hit.
bool on_button(const Game& g, int px, int py, const ToolbarButtonXp& b) {
    return hit_drawn(g, px + b.x1, py + kToolbarTopXp, px + b.x2, py + kToolbarTopXp + kToolbarHeightXp);
}

// Table order matters, as a later fill covers an earlier one: the address box's white must follow
// its edge or be hidden by it.
void fills(Game& g, int px, int py, int sx, int sy) {
    for (const Fill& f : kFills) {
        const int x = f.x < 0 ? sx + f.x : f.x;
        const int w = f.right_off >= 0 ? sx - f.right_off : f.w;
        const int h = f.bottom_off >= 0 ? sy - f.bottom_off : f.h;
        // A window 87 pixels high or less has no room for the client area; a fill without a
        // positive size is skipped.
        if (w > 0 && h > 0) g.cv.sprite_stretched(kBody, f.frame, px + x, py + f.y, w, h);
    }
}

void pieces(Game& g, int px, int py, int sx) {
    // JXPWTOOL writes "Go" and the window's title after this call and relies on the font, colour
    // and alignment set here.
    g.cv.set_font("sans7");
    g.cv.set_colour(0);
    g.cv.set_halign(HAlign::Left);
    for (const Piece& p : kPieces) {
        if (sx < p.min_sx) continue;
        switch (p.kind) {
            case Kind::Separator: g.cv.sprite_stretched(kBody, p.frame, px + p.x, py + p.y, 1, kSeparatorH); break;
            case Kind::Icon: g.cv.sprite("JXPwindow_buttontool1", p.frame, px + p.x, py + p.y); break;
            case Kind::Arrow: g.cv.sprite("JXPwindow_dropdown1", p.frame, px + p.x, py + p.y); break;
            case Kind::Label: g.cv.text(px + p.x, py + p.y, p.text); break;
        }
    }
}

// Search and then Folders take a pending press on them; one on neither, or
// on another window's toolbar, is dropped.
void pending_press(Game& g, int w, int px, int py) {
    // A press of the task pane's kind is left untouched, and so is any press while w is not the
    // active window.
    if (g.JXPClicknavb != kToolbarPressXp || g.JXPWactive != w) return;
    if (on_button(g, px, py, kSearchButtonXp)) {
        g.JXPClicknavb = 0;
        g.MULTIPSRCH[w].set(g.MULTIPSRCH[w].equals(kSearchPaneXp) ? kTaskPaneXp : kSearchPaneXp);
    }
    // The two boxes overlap from 193 to 194. Search clears the press when it takes it, so this
    // second check keeps Folders from switching the pane again.
    if (g.JXPClicknavb == kToolbarPressXp && on_button(g, px, py, kFoldersButtonXp)) {
        g.JXPClicknavb = 0;
        g.MULTIPSRCH[w].set(g.MULTIPSRCH[w].equals(kFolderPaneXp) ? kTaskPaneXp : kFolderPaneXp);
    }
    // Cleared even when no button was hit, or the old press would be tried again at a later
    // drawing with the pointer elsewhere.
    g.JXPClicknavb = 0;
}

}  // namespace

void JXPWTOOL(Game& g) {
    const int w = g.window;
    if (!explorer_window_xp(w)) return;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    fills(g, px, py, sx, sy);
    // Pressed is tested before lit, so the button of the open pane looks the same with the pointer
    // on it.
    for (const ButtonLook& l : kLooks) {
        const int width = l.box.x2 - l.box.x1;
        if (pane_is(g, w, l.pressed))
            g.cv.sprite_stretched("JXPwindow_toolsel1", kPressedLook, px + l.box.x1, py + kToolbarTopXp, width, kToolbarHeightXp);
        else if (on_button(g, px, py, l.box))
            g.cv.sprite_stretched("JXPwindow_toolsel1", kLitLook, px + l.box.x1, py + kToolbarTopXp, width, kToolbarHeightXp);
    }
    g.cv.sprite("JXPwindow_buttongo1", 0, px + sx - kGoDx, py + kAddressY);
    g.cv.sprite("JXPwindow_barbutton1", 1, px + sx - kDropDx, py + kDropY);
    pieces(g, px, py, sx);
    g.cv.text(px + sx - kGoTextDx, py + kGoTextY, "Go");
    if (g.XPICOP >= 0) g.cv.sprite("JXPwindow_baricon1", g.XPICOP, px + kAddressIconX, py + kAddressIconY);
    g.cv.text(px + kAddressTextX, py + kAddressTextY, g.XPWNAME);
    g.cv.sprite("JXPwindow_logo", 0, px + sx - kLogoDx, py + kLogoY);
    // JXPWC draws the left pane after this function returns, so a pane changed here already shows
    // in the same drawing.
    pending_press(g, w, px, py);
}

}  // namespace rd
