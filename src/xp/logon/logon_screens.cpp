/*
 * Paints and drives the XP screens between power and desktop: logon, welcome, logging off and
 * shutting down. The current screen is the step in global._fileloader, and global._bios_time is
 * the clock that ends the timed ones. The painter and the runner both branch on that step, while a
 * press on a tile stores its number in xp_account and moves on to the welcome screen. Tiles are
 * numbered over the filled names in userxp, so counting, naming, painting and pressing have to
 * skip empty fields alike.
 */
#include "xp/logon/logon_screens.h"

#include <iterator>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/window_lifecycle.h"
#include "core/reset.h"
#include "core/screens/machine.h"
#include "xp/look/label.h"
#include "xp/look/look_xp.h"
#include "xp/look/wordmark.h"
#include "xp/logon/power_dialogs.h"
#include "xp/setup/old_click.h"
#include "xp/setup/steps.h"
#include "xp/shell/desktop.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite   = look_xp::kWhite;
constexpr int kTileLit = make_colour(40, 80, 190);
constexpr int kDividerX = 238;
// kTileGap is the step from one tile's top to the next; with tiles 38 high it leaves 6 px between
// them.
constexpr int kTilesX = 250, kTilesY = 64, kTileGap = 44, kTileW = 190, kTileH = 38;
constexpr int kRestartAfterShutDown = 1;   // multipurposes2 while shutting down: 1 restarts the machine
constexpr std::string_view kOnlyAccount = "Owner";
// clang-format on

// Text that ends at the divider, as the logon screen sets its left half.
void left_of_divider(Game& g, int y, std::string_view s, std::string_view font) {
    // The font must be set before text_width measures with it. Text 100 px wide starts at 238 - 12
    // - 100 = 126 and ends at 226.
    g.cv.set_font(font);
    g.cv.text_colour(kDividerX - 12 - g.cv.text_width(s), y, s, kWhite);
}

void logo(Game& g, int y) { draw_xp_wordmark(g, kDividerX - 12 - xp_wordmark_width(g), y); }

void paint_logon(Game& g) {
    logo(g, 110);
    left_of_divider(g, 176, "To begin, click your user name", "sans8");
    for (int i = 0; i < logon_account_count(g); ++i) {
        const Rect t = logon_tile_place(i);
        if (hit_drawn(g, t)) g.cv.rect_colour(t.x1, t.y1, t.x2 - 1, t.y2 - 1, kTileLit);
        g.cv.rect_colour(t.x1 + 2, t.y1 + 2, t.x1 + 37, t.y1 + 37 - 2, kWhite);
        // The picture goes by tile, not by field: if the first field is empty, the account in the
        // second gets picture 0.
        g.cv.sprite("JXPuserpic1", i, t.x1 + 4, t.y1 + 3);
        xp_label(g, t.x1 + 46, t.y1 + 12, logon_account_name(g, i), kWhite, "sans10");
    }
    const Rect off = kLogonTurnOffButtonXp;
    g.cv.sprite("JXPpowerbtn1", 0, off.x1 + 2, off.y1 + 2);
    xp_label(g, off.x1 + 30, off.y1 + 8, "Turn off computer", kWhite, "sans8");
    xp_label(g, 254, 322, "After you log on, you can add or change accounts.#Just go to Control Panel and click User Accounts.",
          kWhite, "sans7");
}

void go_to(Game& g, double step) {
    // run_xp_logon_screens does nothing at another level, so the level is set along with the step.
    g.global.level = kDesktopLevelXp;
    go_to_step(g, step);
}

}  // namespace

int logon_account_count(const Game& g) {
    int n = 0;
    for (int k = 0; k < kAccountFields; ++k) n += g.userxp[k].empty() ? 0 : 1;
    // With no names filled in there is still one tile, which logon_account_name labels with
    // kOnlyAccount.
    return n == 0 ? 1 : n;
}

std::string_view logon_account_name(const Game& g, int tile) {
    int n = 0;
    for (int k = 0; k < kAccountFields; ++k) {
        if (g.userxp[k].empty()) continue;
        // With the fields empty, A, empty, B, tile 0 gives A and tile 1 gives B. A tile past the
        // last filled name falls through to kOnlyAccount.
        if (n++ == tile) return g.userxp[k];
    }
    return kOnlyAccount;
}

std::string_view logged_on_account_xp(const Game& g) { return logon_account_name(g, g.xp_account); }

Rect logon_tile_place(int tile) { return Rect::sized(kTilesX, kTilesY + tile * kTileGap, kTileW, kTileH); }

void show_xp_logon(Game& g, bool even_for_one) {
    // A single account goes straight to the welcome screen unless the caller asks for the tiles.
    // Logging off does ask, as it would otherwise log the same account on again.
    go_to(g, even_for_one || logon_account_count(g) > 1 ? kLogonXp : kWelcomeScreenXp);
}

void paint_xp_logon_screens(Game& g) {
    const double step = g.global._fileloader;
    g.cv.sprite("JXPlogonbg1", 0, 0, 0);
    // The turn-off step keeps the logon screen painted.
    if (step == kLogonXp || step == kLogonTurnOffXp) paint_logon(g);
    else if (step == kWelcomeScreenXp) left_of_divider(g, 156, "welcome", "sans25");
    else if (step == kLoggingOffXp) {
        left_of_divider(g, 150, "logging off...", "sans20");
        if (g.global._bios_time > kLoggingOffFramesXp / 3) left_of_divider(g, 184, "saving your settings...", "sans8");
    } else if (step == kShuttingDownXp) {
        logo(g, 120);
        left_of_divider(g, 190, "Windows is shutting down...", "sans8");
    }
}

void run_xp_logon_screens(Game& g) {
    if (g.global.level != kDesktopLevelXp) return;
    const double step = g.global._fileloader;
    const int clock = g.global._bios_time;
    if (step == kWelcomeScreenXp && clock >= kWelcomeScreenFramesXp) {
        enter_xp_desktop(g);
        g.global._bios_time = 0;
        system_started(g);
    } else if (step == kLoggingOffXp && clock >= kLoggingOffFramesXp) {
        close_all_windows(g);
        show_xp_logon(g, true);
    } else if (step == kShuttingDownXp) {
        // An equality test, so this runs when the clock reads 1 and not on every later frame of
        // the step.
        if (clock == 1) system_shutting_down(g);
        if (clock < kShuttingDownFramesXp) return;
        // multipurposes2 is read only when the time is up, so it has to keep its value throughout
        // the step.
        if (g.multipurposes2 == kRestartAfterShutDown) reiniciar(g);
        else power_off(g);
    }
}

// The step is not checked here, so call this only while the logon tiles are up.
void press_xp_logon_screen(Game& g) {
    for (int i = 0; i < logon_account_count(g); ++i) {
        if (hit_drawn(g, logon_tile_place(i))) {
            g.xp_account = i;
            go_to(g, kWelcomeScreenXp);
            return;
        }
    }
    if (hit_drawn(g, kLogonTurnOffButtonXp)) go_to(g, kLogonTurnOffXp);
}

}  // namespace rd
