/*
 * Runs the screens around the desktop: boot, Welcome, preparing, logging off and shutting down,
 * along with the power menu. A press or the Enter key starts a move, and run_vista_logon_screens
 * then carries the timed steps on until the desktop, the Welcome screen or the machine's end is
 * reached. The multipurposes fields are shared and change meaning with the step, so the functions
 * that enter a step also set them. Painting reads this state and changes none of it but the
 * canvas.
 */
#include "vista/setup/logon_screens.h"

#include <iterator>
#include <string_view>

#include "core/game.h"
#include "core/window_lifecycle.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/typed_fields.h"
#include "platform/bitmap.h"
#include "vista/look/widgets.h"
#include "vista/shell/command_bank.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = make_colour(255, 255, 255), kInk = make_colour(0, 0, 0);
constexpr int kMenuBack = make_colour(245, 246, 250), kMenuEdge = make_colour(120, 130, 150);
constexpr int kWelcomeCenterCommand = 2;
constexpr int kBarX = 180, kBarY = 250, kBarW = 120, kLightW = 24, kLightSpeed = 2;
// Halfway through shutting down, the caption changes and the windows are closed, both timed by
// this one value.
constexpr int kFirstHalf = kShuttingDownFramesVista / 2;
// clang-format on

void go_to(Game& g, double step) {
    // The level is set with the step because the boot screen can be entered from another level,
    // and at() needs both to match.
    g.global.level = kDesktopLevelVista;
    go_to_step(g, step);
}

bool at(const Game& g, double step) { return g.global.level == kDesktopLevelVista && g.global._fileloader == step; }

bool has_password(const Game& g) { return !g.global._userpass.empty(); }

// Reached with or without a password. The typed text and the error mark are cleared first, so
// neither is left for the next logon.
void sign_in(Game& g) {
    g.passinput.clear();
    g.multipurposes2 = 0;
    go_to(g, kPreparingVista);
    system_started(g);
}

void try_password(Game& g) {
    if (g.passinput == g.global._userpass) {
        sign_in(g);
        return;
    }
    // A wrong try empties the field, so the user types again from the start.
    g.passinput.clear();
    g.multipurposes2 = 1;  // the wrong password's message
}

// The desktop with the Welcome Center open, at every logon; the first one
// completes the installation.
void reach_desktop(Game& g) {
    enter_vista_desktop(g);
    g.global._bios_time = 0;
    g.multipurposes = 0;
    complete_setup(g);
    // The command comes last, once the desktop has been entered and the setup completed.
    JVIMCBANK(g, kWelcomeCenterCommand);
}

// Stores how the session should end in multipurposes2, which is read when shutting down finishes.
// Logging off does not use it, and show_vista_welcome zeroes it so that it cannot be taken for the
// wrong password mark.
void leave_desktop(Game& g, double step, int end) {
    g.global._program = 0;
    g.multipurposes3 = 0;
    g.multipurposes2 = end;
    go_to(g, step);
}

void centred(Game& g, int y, std::string_view s, const char* font, int colour = kWhite) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Centre);
    g.cv.text_colour(240, y, s, colour);
    g.cv.set_halign(HAlign::Left);
}

void welcome_foot(Game& g) {
    g.cv.sprite_stretched("JVIlogo1", 0, 196, 316, 20, 20);
    g.cv.set_font("sans10");
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(220, 318, "Windows Vista", kWhite);
}

void user_tile(Game& g) {
    const Rect tile = drawn_place(kUserTileVista);
    if (hit_raw(g, kUserTileVista)) {
        g.cv.set_alpha(0.25);
        g.cv.set_colour(make_colour(160, 200, 240));
        g.cv.round_rect(tile.x1, tile.y1, tile.x2 - 1, tile.y2 - 1, 5);
        g.cv.set_alpha(1.0);
    }
    g.cv.sprite("JVIstart_userpic1", g.userav, 220, tile.y1 + 8);
    g.cv.sprite("JVIstart_userframe1", 0, 216, tile.y1 + 4);
    centred(g, tile.y1 + 56, g.global._username, "sans10");
    // Without a password the tile itself is the sign-in button, so no field or arrow is drawn.
    if (!has_password(g)) return;
    const Rect field = drawn_place(kPasswordFieldVista);
    JVITXTAREA(g, field.x1, field.y1, field.w(), field.h(), kTextBoxWhite);
    g.cv.set_font("sans7");
    // An empty field shows a grey prompt; otherwise the typed text appears only as stars.
    g.cv.text_colour(field.x1 + 3, field.y1 + 3, g.passinput.empty() ? "Password" : password_stars(g.passinput),
                     g.passinput.empty() ? make_colour(128, 128, 128) : kInk);
    const Rect arrow = drawn_place(kSignInArrowVista);
    g.cv.set_colour(hit_raw(g, kSignInArrowVista) ? make_colour(90, 170, 240) : make_colour(40, 110, 200));
    g.cv.round_rect(arrow.x1, arrow.y1, arrow.x2 - 1, arrow.y2 - 1, 7);
    g.cv.set_colour(kWhite);
    g.cv.line(arrow.x1 + 4, arrow.y1 + 8, arrow.x2 - 5, arrow.y1 + 8);
    g.cv.line(arrow.x2 - 5, arrow.y1 + 8, arrow.x2 - 9, arrow.y1 + 4);
    g.cv.line(arrow.x2 - 5, arrow.y1 + 8, arrow.x2 - 9, arrow.y1 + 12);
    if (g.multipurposes2 == 1) centred(g, field.y2 + 8, "The user name or password is incorrect.", "sans7");
}

void boot_screen(Game& g) {
    g.cv.clear(kInk);
    g.cv.sprite("JVIbootbar1", 0, kBarX, kBarY);
    // The light's path is the inner bar plus its own width: 120 - 4 + 24 = 140. At clock 0 it
    // stands at x 158, hidden just left of the bar; at 69 it is at 296, nearly out on the right;
    // at 70 it starts again.
    const int span = kBarW - 4 + kLightW;
    const int x = kBarX + 2 - kLightW + (g.global._bios_time * kLightSpeed) % span;
    g.cv.push_clip({kBarX + 2, kBarY + 2, kBarX + kBarW - 2, kBarY + 8});
    g.cv.sprite("JVIbootbar1", 1, x, kBarY + 2);
    g.cv.pop_clip();
    centred(g, 336, "(C) Microsoft Corporation", "sans7", make_colour(170, 170, 170));
}

}  // namespace

void show_vista_welcome(Game& g, int sub_state) {
    go_to(g, kWelcomeScreenVista);
    // Decides whether the screen signs in by itself after a while or waits for a press. Even the
    // first kind waits when the user has a password.
    g.multipurposes = sub_state;
    g.multipurposes2 = 0;
    g.passinput.clear();
}

void show_vista_boot_screen(Game& g) { go_to(g, kBootScreenVista); }

void run_vista_logon_screens(Game& g) {
    if (g.global.level != kDesktopLevelVista) return;
    // The clock is read only on the screens it times, so the desktop's painting can repeat.
    const auto reached = [&](int frames) { return !g.global._bios_time.at_most(frames - 1); };
    // Once _program leaves 1 the power menu is marked closed, so it is not found still open the
    // next time.
    if (at(g, kDesktopStepVista) && g.global._program != 1) g.multipurposes3 = 0;
    if (at(g, kBootScreenVista) && reached(kBootFramesVista)) show_vista_welcome(g, kWelcomeSignsInItself);
    else if (at(g, kWelcomeScreenVista) && g.multipurposes == kWelcomeSignsInItself && !has_password(g) &&
             reached(kWelcomeItselfFrames))
        sign_in(g);
    else if (at(g, kPreparingVista) && reached(kPreparingFramesVista)) reach_desktop(g);
    else if (at(g, kLoggingOffVista) && reached(kLoggingOffFramesVista)) {
        close_all_windows(g);
        show_vista_welcome(g, kWelcomeWaits);
    } else if (at(g, kShuttingDownVista)) {
        const int clock = g.global._bios_time;
        // Equality makes this happen on a single clock value instead of on each later frame, so
        // the clock must pass through kFirstHalf. The windows close before the system is told it
        // is shutting down.
        if (clock == kFirstHalf) {
            close_all_windows(g);
            system_shutting_down(g);
        }
        if (clock < kShuttingDownFramesVista) return;
        // The choice was stored by leave_desktop when the user pressed, so nothing may overwrite
        // multipurposes2 during this step.
        if (g.multipurposes2 == kEndRestart) reiniciar(g);
        else power_off(g);
    }
}

void paint_vista_logon_screens(Game& g) {
    if (at(g, kBootScreenVista)) return boot_screen(g);
    g.cv.sprite("JVIwelcomebg1", 0, 0, 0);
    if (at(g, kWelcomeScreenVista)) user_tile(g);
    else if (at(g, kPreparingVista)) centred(g, 170, "Preparing your desktop...", "sans12");
    else if (at(g, kLoggingOffVista)) centred(g, 170, "Logging off...", "sans12");
    else if (at(g, kShuttingDownVista))
        centred(g, 170, g.global._bios_time < kFirstHalf ? "Logging off..." : "Shutting down...", "sans12");
    welcome_foot(g);
}

void paint_vista_power_menu(Game& g) {
    if (g.multipurposes3 != kPowerMenuOpen) return;
    // The panel spans from the first row's box to the last one's, so the rows must stay in order
    // from top to bottom.
    const Rect top = drawn_place(kPowerRowsVista[0].box);
    const Rect bottom = drawn_place(kPowerRowsVista[std::size(kPowerRowsVista) - 1].box);
    g.cv.rect_colour(top.x1 - 2, top.y1 - 2, bottom.x2 + 1, bottom.y2 + 1, kMenuBack);
    g.cv.rect_colour(top.x1 - 2, top.y1 - 2, bottom.x2 + 1, bottom.y2 + 1, kMenuEdge, true);
    g.cv.set_font("sans7");
    g.cv.set_halign(HAlign::Left);
    for (size_t k = 0; k < std::size(kPowerRowsVista); ++k) {
        const PowerRow& row = kPowerRowsVista[k];
        const Rect r = drawn_place(row.box);
        if (hit_raw(g, row.box)) JVISEL1(g, r.x1, r.y1, kHighlightHover, r.w(), r.h());
        g.cv.text_colour(r.x1 + 8, r.y1 + 3, row.label, kInk);
        // Dividers go under the third and fifth rows by index; adding or moving rows means
        // changing these numbers.
        if (k == 2 || k == 4) g.cv.rect_colour(r.x1 + 2, r.y2 + 1, r.x2 - 2, r.y2 + 1, make_colour(200, 204, 212));
    }
}

// Returns true when the press was used here, and false to leave it for other code. With a password
// set, only the arrow signs in; a press on the tile is not taken.
bool press_vista_logon(Game& g) {
    if (at(g, kWelcomeScreenVista)) {
        if (!has_password(g) && hit_raw(g, kUserTileVista)) sign_in(g);
        else if (has_password(g) && hit_raw(g, kSignInArrowVista)) try_password(g);
        else return false;
        return true;
    }
    if (!at(g, kDesktopStepVista) || g.global._program != 1) return false;
    // The open menu is checked before the two buttons, so a press on the arrow while it is open
    // closes it instead of opening it again.
    if (g.multipurposes3 == kPowerMenuOpen) {
        for (const PowerRow& row : kPowerRowsVista) {
            if (!hit_raw(g, row.box)) continue;
            if (row.action == kPowerRowLogOff) leave_desktop(g, kLoggingOffVista, kEndPowerOff);
            else if (row.action == kPowerRowRestart) leave_desktop(g, kShuttingDownVista, kEndRestart);
            else if (row.action == kPowerRowShutDown) leave_desktop(g, kShuttingDownVista, kEndPowerOff);
            return true;
        }
        // A press beside the menu only closes it.
        g.multipurposes3 = 0;
        return true;
    }
    if (hit_raw(g, kPowerArrowVista)) {
        g.multipurposes3 = kPowerMenuOpen;
        return true;
    }
    if (hit_raw(g, kPowerButtonVista)) {
        leave_desktop(g, kShuttingDownVista, kEndPowerOff);
        return true;
    }
    return false;
}

void vista_logon_enter(Game& g) {
    // Enter goes the same way as the arrow, wrong password message included. Without a password it
    // does nothing.
    if (at(g, kWelcomeScreenVista) && has_password(g)) try_password(g);
}

}  // namespace rd
