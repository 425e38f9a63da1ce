/*
 * Draws the server's Start menu and answers presses on it from the same rectangles, so a thing
 * lights up where it reacts. Two numbers hold the state: global._program for the menu itself and
 * multipurposes for the power menu laid over it. While the power menu is open it takes the whole
 * press, so no tile lights or opens until it is gone. A press that opens a tool or picks a power
 * row clears both numbers before it goes on.
 */
#include "server/start_menu.h"

#include <iterator>
#include <string_view>

#include "assets/server/screens.h"
#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "server/descriptor.h"
#include "server/desktop.h"
#include "server/lifecycle.h"
#include "server/paint.h"
#include "server/steps.h"
#include "server/windows.h"

namespace rd {

namespace {

// clang-format off
constexpr int kMenuFill  = make_colour(31, 31, 31);
constexpr int kStrip     = make_colour(24, 24, 24);
constexpr int kLit       = make_colour(60, 60, 60);
constexpr int kTileLit   = make_colour(255, 255, 255);
constexpr int kWhite     = make_colour(255, 255, 255);

constexpr Rect kMenu        = Rect::sized(0, 170, 356, 390);
constexpr Rect kAccountIcon = Rect::sized(0, 472, 48, 40);
constexpr Rect kPowerButton = Rect::sized(0, 512, 48, 40);
constexpr Rect kPowerMenu   = Rect::sized(48, 444, 180, 72);
constexpr int kTileSide = 92, kTileStep = 96, kTilesX = 60, kTilesY = 206, kTileColumns = 3;
constexpr int kTileIconSize = 32;

// The tools in the order of their tiles; every window but the message box.
constexpr int kTileWindows[] = {
    kFileExplorerServer, kPowerShellServer, kTaskManagerServer, kPowerShellIseServer,
    kAdminToolsServer,   kControlPanelServer, kRemoteDesktopServer, kEventViewerServer,
};

// The power menu's rows and the step each leads to.
struct PowerRow {
    std::string_view caption;
    Rect place;
    double step;
};
constexpr PowerRow kPowerRows[] = {
    {.caption = "Shut down", .place = Rect::sized(48, 448, 180, 32), .step = kShuttingDownServer},
    {.caption = "Restart",   .place = Rect::sized(48, 480, 180, 32), .step = kRestartingSystemServer},
};
// clang-format on

constexpr int kPowerMenuOpen = 1;

// Tiles run left to right, three to a row, with 4 px between them (a step of 96 less a side of
// 92). Tile 4 falls in column 1 of row 1, so its corner is (156, 302).
Rect tile_place(int k) {
    return Rect::sized(kTilesX + (k % kTileColumns) * kTileStep, kTilesY + (k / kTileColumns) * kTileStep, kTileSide,
                       kTileSide);
}

void paint_power_menu(Game& g) {
    fill(g, kPowerMenu, kStrip);
    fill(g, kPowerMenu, kLit, true);
    for (const PowerRow& r : kPowerRows) {
        if (hit_drawn(g, r.place)) fill(g, r.place, kLit);
        words(g, r.place.x1 + 14, r.place.y1 + 9, r.caption, kWhite);
    }
}

bool power_menu_open(const Game& g) { return g.multipurposes == kPowerMenuOpen; }

// Both go back together: left at 1, multipurposes would still count as an open power menu.
void close_menu(Game& g) {
    g.global._program = 0;
    g.multipurposes = 0;
}

void press_power_menu(Game& g) {
    for (const PowerRow& r : kPowerRows) {
        if (!hit_drawn(g, r.place)) continue;
        // Closing comes first, so these resets cannot overwrite anything go_to_step writes.
        close_menu(g);
        go_to_step(g, r.step);
        return;
    }
    // A miss folds the power menu alone; _program stays as it is, and the press does not reach the
    // tile underneath.
    g.multipurposes = 0;
}

}  // namespace

void paint_server_start_menu(Game& g) {
    fill(g, kMenu, kMenuFill);
    fill(g, Rect::sized(kMenu.x1, kMenu.y1, 48, kMenu.h()), kStrip);
    for (const Rect& r : {kAccountIcon, kPowerButton})
        if (hit_drawn(g, r)) fill(g, r, kLit);
    g.cv.sprite("J19taskicon1", 6, kAccountIcon.x1 + 12, kAccountIcon.y1 + 8);
    g.cv.sprite("J19taskicon1", 5, kPowerButton.x1 + 12, kPowerButton.y1 + 8);
    words(g, kTilesX, kMenu.y1 + 12, "Windows Server", kWhite);
    for (int k = 0; k < static_cast<int>(std::size(kTileWindows)); ++k) {
        const Rect t = tile_place(k);
        // The tile is drawn by its index but its icon is looked up by window number, and the two
        // differ at the end: tile 7 is window 8, because window 7 has no tile.
        draw_start_tile(g.cv, k, t.x1, t.y1);
        g.cv.sprite_stretched("J19window_baricon1", server_title_icon(kTileWindows[k]), t.x1 + (kTileSide - kTileIconSize) / 2, t.y1 + 12,
                              kTileIconSize, kTileIconSize);
        if (hit_drawn(g, t) && !power_menu_open(g)) fill(g, t, kTileLit, true);
    }
    // Comes last because the power menu lies over part of tile 6, which starts at (60, 398) and is
    // 92 px high.
    if (power_menu_open(g)) paint_power_menu(g);
}

void press_server_start_menu(Game& g) {
    if (power_menu_open(g)) {
        press_power_menu(g);
        return;
    }
    if (hit_drawn(g, kPowerButton)) {
        g.multipurposes = kPowerMenuOpen;
        return;
    }
    for (int k = 0; k < static_cast<int>(std::size(kTileWindows)); ++k) {
        if (!hit_drawn(g, tile_place(k))) continue;
        close_menu(g);
        J19PROGOPENER(g, kTileWindows[k]);
        return;
    }
    // A press inside the menu that meets no tile or power button, such as one on the account icon,
    // changes nothing.
    if (!hit_drawn(g, kMenu)) close_menu(g);
}

}  // namespace rd
