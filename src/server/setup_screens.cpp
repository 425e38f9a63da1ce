/*
 * Draws the setup's screens from the current step and its frame count, and carries out the step
 * changes that involve the passwords. The painters only read state; entering the setup, opening
 * the password page and pressing Finish are what change it. A finished setup leaves the chosen
 * password in _userpass, where the sign-in compares against it, while _userpass2 serves first as
 * the repetition and later as the sign-in's own field. The tab fields are -1 whenever no password
 * field can have the focus.
 */
#include "server/setup_screens.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/screens/boot_record.h"
#include "server/paint.h"
#include "server/password_rule.h"
#include "server/screen_places.h"
#include "server/sign_in.h"
#include "server/steps.h"
#include "server/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite     = make_colour(255, 255, 255);
constexpr int kBlack     = make_colour(0, 0, 0);
constexpr int kHeading   = make_colour(0, 51, 153);
constexpr int kGreyText  = make_colour(96, 96, 96);
constexpr int kTick      = make_colour(16, 124, 16);
constexpr int kRule      = make_colour(204, 204, 204);
constexpr int kPane      = make_colour(240, 240, 240);
constexpr int kPageBlue  = make_colour(0, 84, 153);
constexpr int kFieldEdge = make_colour(122, 122, 122);
constexpr int kFocusEdge = make_colour(0, 120, 215);
// Turns frames left into the seconds shown by the restart countdown.
constexpr int kFramesPerSecond = 30;
// clang-format on

constexpr std::string_view kWeakPassword =
    "The password does not meet the password policy requirements. Check the#"
    "minimum password length, password complexity and password history#requirements.";
constexpr std::string_view kMismatch = "The passwords don't match. Type the same password in both boxes.";

// Whole percent, rounded down; the clamp keeps the figure at 100 if the frame count runs past the
// step's length.
int percent_done(const Game& g) { return std::clamp(g.global._bios_time * 100 / kInstallFramesServer, 0, 100); }

// The setup's window over its background: its title strip and the two stages
// along its foot, the second running by `stage_filled` of the bar's width.
void setup_dialog(Game& g, int stage_filled) {
    const Rect d = kSetupDialogServer;
    g.cv.sprite("J19setupbg1", 0, 0, 0);
    fill(g, d, kWhite);
    fill(g, d, kRule, true);
    g.cv.sprite("J19logo1", 2, d.x1 + 10, d.y1 + 8);
    words(g, d.x1 + 34, d.y1 + 9, "Windows Setup", kBlack);
    const Rect bar = kSetupBarServer;
    // Stays one pixel inside the dialog's outline: with the dialog ending at 510 and the bar at
    // 480, the pane is 59 high from 450 and its last row is 508, just above the edge at 509.
    fill(g, Rect::sized(d.x1 + 1, bar.y1 - 30, d.w() - 2, d.y2 - bar.y1 + 29), kPane);
    words(g, bar.x1, bar.y1 - 22, "1  Collecting information", kGreyText);
    words(g, bar.x1 + bar.w() / 2, bar.y1 - 22, "2  Installing Windows", kBlack);
    // The first stage counts as finished, so the fill starts at half the bar. The cap leaves 2
    // pixels of the width free: 270 + 268 gives 538 of 540.
    J19IBAR(g, bar.x1, bar.y1, bar.w(), bar.h(), std::min(bar.w() - 2, bar.w() / 2 + stage_filled));
}

void paint_installing(Game& g) {
    const int p = percent_done(g);
    // Scales the percentage to the second half of the bar: at 50 percent, 50 * 268 / 100 = 134,
    // which setup_dialog adds to the first 270.
    setup_dialog(g, p * (kSetupBarServer.w() / 2 - 2) / 100);
    const Rect d = kSetupDialogServer;
    words(g, d.x1 + 30, d.y1 + 50, "Installing Windows", kHeading, "segoeui14");
    words(g, d.x1 + 30, d.y1 + 100, "Status", kBlack);
    // Kept in a named string because rows holds only views; a view of a temporary would dangle by
    // the time the loop draws it.
    const std::string ready = "Getting files ready for installation (" + std::to_string(p) + "%)";
    const std::string_view rows[] = {"Copying Windows files", ready, "Installing features", "Installing updates",
                                     "Finishing up"};
    for (int i = 0; i < 5; ++i) {
        const int y = d.y1 + 126 + i * 24;
        if (i == 0) words(g, d.x1 + 30, y, "\xe2\x9c\x93", kTick);
        // Tick and colours are fixed by row: the first is done, the second is under way and the
        // rest stay grey for the whole step, whatever the percentage.
        words(g, d.x1 + 50, y, rows[i], i <= 1 ? kBlack : kGreyText);
    }
}

void paint_restart_notice(Game& g) {
    // The largest second stage, so the bar behind the notice stands full.
    setup_dialog(g, kSetupBarServer.w() / 2 - 2);
    const Rect d = kSetupDialogServer;
    words(g, d.x1 + 30, d.y1 + 50, "Windows needs to restart to continue", kHeading, "segoeui14");
    // Rounds up, so a started second still counts: 31 frames left show 2, 30 show 1, and 0 appears
    // only when no frame is left.
    const int left = std::max(0, (kRestartNoticeFramesServer - g.global._bios_time + kFramesPerSecond - 1) / kFramesPerSecond);
    words(g, d.x1 + 30, d.y1 + 100, "Restarting in " + std::to_string(left) + " seconds", kBlack);
    const int full = d.w() - 60;
    // Shrinks with the frames left, from 540 pixels at the start to 270 halfway; the maximum with
    // 0 prevents a negative width.
    J19IBAR(g, d.x1 + 30, d.y1 + 126, full, 6, full * std::max(0, kRestartNoticeFramesServer - g.global._bios_time) / kRestartNoticeFramesServer);
    const Rect b = kRestartNowServer;
    J19BT(g, b.x1, b.y1, kButtonEnabled, b.w(), b.h(), "Restart now", kBlack);
}

// Black while the machine restarts, then the logo over the turning dots.
void paint_restarting(Game& g) {
    g.cv.clear(kBlack);
    // The pointer is hidden for the same number of frames (server_pointer_hidden), so change both
    // through this constant.
    if (g.global._bios_time < kRestartBlackFramesServer) return;
    g.cv.sprite("J19logo1", 0, 352, 190);
    paint_wait_dots(g, 380, 380);
}

// Draws one password box; the clear text is used only to make the stars.
void field(Game& g, const Rect& r, const std::string& clear, bool focused) {
    fill(g, r, kWhite);
    fill(g, r, focused ? kFocusEdge : kFieldEdge, true);
    const std::string shown = stars(clear);
    words(g, r.x1 + 6, r.y1 + 7, shown, kBlack);
    // The caret shows only in frames where g.inp holds the bar, and sits after the last star, as
    // wide as the stars measure in the field's font.
    if (focused && g.inp == "|") {
        g.cv.set_font("segoeui9");
        const int x = r.x1 + 6 + g.cv.text_width(shown);
        fill(g, Rect::sized(x, r.y1 + 6, 1, r.h() - 12), kBlack);
    }
}

void paint_password_page(Game& g) {
    g.cv.clear(kPageBlue);
    words(g, 60, 60, "Customize settings", kWhite, "segoeui14");
    words(g, 60, 120, "Type a password for the built-in administrator account that you can use to sign in to this#computer.",
          kWhite);
    // The same page lies behind both message boxes, so any other step arriving here means a
    // message is up: neither field then shows the focus and Finish is drawn disabled.
    const bool message = g.global._fileloader != kPasswordPageServer;
    words(g, 60, 166, "User name", kWhite);
    words(g, kPasswordFieldServer.x1, 166, "Administrator", kWhite);
    words(g, 60, kPasswordFieldServer.y1 + 7, "Password", kWhite);
    field(g, kPasswordFieldServer, g.global._userpass, !message && g.tabIndex == 0);
    words(g, 60, kRepeatFieldServer.y1 + 7, "Reenter password", kWhite);
    field(g, kRepeatFieldServer, g.global._userpass2, !message && g.tabIndex == 1);
    const Rect f = kFinishServer;
    J19BT(g, f.x1, f.y1, message ? kButtonDisabled : kButtonEnabled, f.w(), f.h(), "Finish", kBlack);
    if (!message) return;
    const Rect m = kMessageBoxServer;
    fill(g, m, kWhite);
    fill(g, m, kFieldEdge, true);
    words(g, m.x1 + 14, m.y1 + 9, "Customize settings", kBlack);
    words(g, m.x1 + 24, m.y1 + 52, g.global._fileloader == kWeakPasswordServer ? kWeakPassword : kMismatch, kBlack);
    // Again one pixel inside the outline: 51 rows from 318 end at 368, above the box's edge at
    // 369.
    fill(g, Rect::sized(m.x1 + 1, kMessageOkServer.y1 - 12, m.w() - 2, m.y2 - kMessageOkServer.y1 + 11), kPane);
    const Rect ok = kMessageOkServer;
    J19BT(g, ok.x1, ok.y1, kButtonEnabled, ok.w(), ok.h(), "OK", kBlack);
}

void clear_passwords(Game& g) {
    g.global._userpass.clear();
    g.global._userpass2.clear();
}

}  // namespace

void enter_server_setup(Game& g) {
    g.global._fileloader = kInstallingServer;
    clear_passwords(g);
    // No field matches -1, so none is focused until the password page opens.
    g.tabIndex = g.tabChoise = g.tabLimit = -1;
}

void open_password_page(Game& g) {
    g.global._fileloader = kPasswordPageServer;
    // Restarts the step's frame count, since the step is set directly here.
    g.global._bios_time = 0;
    clear_passwords(g);
    g.tabIndex = g.tabChoise = 0;
    // The highest focus index: 0 is the password, 1 its repetition.
    g.tabLimit = 1;
}

// Strength is checked before the match, so "abc" repeated as "abd" is reported as weak, not as a
// mismatch.
void finish_server_setup(Game& g) {
    J19strchk(g, g.global._userpass);
    // Holds the step to show next; the password page's own step stands for no refusal.
    const double refused = g.J19passchk != 1                         ? kWeakPasswordServer
                           : g.global._userpass != g.global._userpass2 ? kMismatchServer
                                                                       : kPasswordPageServer;
    if (refused != kPasswordPageServer) {
        clear_passwords(g);
        g.global._fileloader = refused;
        g.global._bios_time = 0;
        // Set now, so that the message's OK needs only to go back to the page.
        g.tabIndex = g.tabChoise = 0;
        return;
    }
    // The password lives on only in memory, for this run's sign-in.
    g.global._userpass2.clear();
    g.tabIndex = g.tabChoise = g.tabLimit = -1;
    complete_setup(g);
    // Moves the level from the setup to the installed system, so this comes last.
    show_lock_screen(g);
}

// The password page and its two messages share the last branch.
void paint_server_setup(Game& g) {
    const double step = g.global._fileloader;
    if (step == kInstallingServer) paint_installing(g);
    else if (step == kRestartNoticeServer) paint_restart_notice(g);
    else if (step == kRestartingServer) paint_restarting(g);
    else paint_password_page(g);
}

}  // namespace rd
