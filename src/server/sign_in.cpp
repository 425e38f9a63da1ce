/*
 * Runs the installed system's lock screen, sign-in and waiting screens, with the current step
 * choosing what is painted. Unlocking leads to the sign-in, which compares the typed _userpass2
 * with the _userpass kept from the setup and goes on to the welcome or the refusal. When _userpass
 * is empty, the setup's strength rule decides instead. The typed text is emptied at each of these
 * changes, so none carries over to the next attempt.
 */
#include "server/sign_in.h"

#include <string>
#include <string_view>

#include "assets/server/screens.h"
#include "core/clock_text.h"
#include "core/fixed_screen.h"
#include "core/game.h"
#include "server/paint.h"
#include "server/password_rule.h"
#include "server/screen_places.h"
#include "server/steps.h"
#include "server/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite      = make_colour(255, 255, 255);
constexpr int kBlack      = make_colour(0, 0, 0);
constexpr int kHint       = make_colour(110, 110, 110);
constexpr int kArrowFace  = make_colour(204, 204, 204);
constexpr int kArrowLit   = make_colour(225, 225, 225);
// One turn of the dots takes 12 * 3 = 36 frames.
constexpr int kDotFrames  = 12, kFramesPerDot = 3;
constexpr int kVeil       = make_colour(0, 10, 30);
constexpr double kVeilAlpha = 0.55;
// clang-format on

// The clock of the lock screen: the time in large figures (the hour without
// a leading zero, no AM or PM) and the day written out under it.
void paint_lock(Game& g) {
    draw_lock_picture(g.cv);
    gethora(g);
    // Only hour 0 is replaced, by 12; other hours print as g.hr holds them.
    words(g, 38, 430, std::to_string(g.hr == 0 ? 12 : g.hr) + ":" + g.mi, kWhite, "segoeuil27");
    words(g, 42, 482, g.jda + ", " + g.jmo + " " + std::to_string(g.clock.now().day), kWhite, "segoeui14");
    words(g, 42, 520, "Press Ctrl+Alt+Del to unlock.", kWhite, "segoeui9");
}

// Behind the sign-in the lock screen's picture shows darkened, under a veil.
void veiled_picture(Game& g) {
    draw_lock_picture(g.cv);
    g.cv.set_alpha(kVeilAlpha);
    g.cv.set_colour(kVeil);
    g.cv.fill_box(0, 0, g.cv.width(), g.cv.height());
    // Put back to opaque, or the tile and text drawn next would be translucent too.
    g.cv.set_alpha(1.0);
}

void account(Game& g) {
    veiled_picture(g);
    g.cv.sprite("J19usertile1", 0, kUserTileServer.x1, kUserTileServer.y1);
    centred_words(g, kUserTileServer.y2 + 16, "Administrator", kWhite, "segoeui14");
}

void paint_sign_in(Game& g) {
    account(g);
    const Rect f = kSignInFieldServer;
    fill(g, f, kWhite);
    fill(g, f, kHint, true);
    const std::string& typed = g.global._userpass2;
    if (typed.empty()) {
        words(g, f.x1 + 8, f.y1 + 8, "Password", kHint, "segoeui9");
    } else {
        words(g, f.x1 + 8, f.y1 + 8, stars(typed), kBlack, "segoeui9");
    }
    const Rect a = kSignInArrowServer;
    // Lit while the pointer is over it.
    fill(g, a, hit_drawn(g, a) ? kArrowLit : kArrowFace);
    g.cv.set_colour(kBlack);
    // The middle of the 32 by 30 button; the three lines form a shaft and two strokes meeting at
    // its right end.
    const int cx = a.x1 + 16, cy = a.y1 + 15;
    g.cv.line(cx - 6, cy, cx + 5, cy);
    g.cv.line(cx + 1, cy - 4, cx + 5, cy);
    g.cv.line(cx + 1, cy + 4, cx + 5, cy);
}

void paint_wrong_password(Game& g) {
    account(g);
    // Stands at the height of the password field, which this screen does not draw.
    centred_words(g, kSignInFieldServer.y1, "The password is incorrect. Try again.", kWhite, "segoeui9");
    const Rect ok = kWrongOkServer;
    J19BT(g, ok.x1, ok.y1, kButtonEnabled, ok.w(), ok.h(), "OK", kBlack);
}

void paint_wait(Game& g, std::string_view word) {
    veiled_picture(g);
    paint_wait_dots(g, 380, 250);
    centred_words(g, 310, word, kWhite, "segoeui14");
}

}  // namespace

void boot_server(Game& g) {
    // Leaves no password to compare with, so sign_in_server falls back on the strength rule.
    g.global._userpass.clear();
    show_lock_screen(g);
}

void show_lock_screen(Game& g) {
    g.global.level = kSystemLevelServer;
    go_to_step(g, kLockScreenServer);
    g.global._userpass2.clear();
}

void unlock_server(Game& g) {
    // Ctrl+Alt+Delete calls this from whatever screen is showing, so the check keeps it from
    // leaving any step but the lock screen.
    if (g.global.level != kSystemLevelServer || g.global._fileloader != kLockScreenServer) return;
    go_to_step(g, kSignInServer);
    g.global._userpass2.clear();
}

void sign_in_server(Game& g) {
    // A copy, because the field is emptied before the text is judged.
    const std::string typed = g.global._userpass2;
    g.global._userpass2.clear();
    bool accepted = typed == g.global._userpass;
    // Replaces the comparison above, which an empty entry would pass against an empty password;
    // under the rule it fails for want of letters and length.
    if (g.global._userpass.empty()) {
        J19strchk(g, typed);
        accepted = g.J19passchk == 1;
    }
    go_to_step(g, accepted ? kWelcomeServer : kWrongPasswordServer);
}

// A step without a screen here paints plain black.
void paint_server_sign_in(Game& g) {
    const double step = g.global._fileloader;
    if (step == kLockScreenServer) paint_lock(g);
    else if (step == kSignInServer) paint_sign_in(g);
    else if (step == kWrongPasswordServer) paint_wrong_password(g);
    else if (step == kWelcomeServer) paint_wait(g, "Welcome");
    else if (step == kShuttingDownServer) paint_wait(g, "Shutting down");
    else if (step == kRestartingSystemServer) paint_wait(g, "Restarting");
    else g.cv.clear(kBlack);
}

void paint_wait_dots(Game& g, int x, int y) {
    // Frames 0 to 2 show image 0, frames 3 to 5 image 1, and frame 36 starts again at image 0.
    g.cv.sprite("J19dots1", (g.global._bios_time / kFramesPerDot) % kDotFrames, x, y);
}

}  // namespace rd
