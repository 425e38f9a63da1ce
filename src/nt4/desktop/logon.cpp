/*
 * Runs the logon in window 4, from the Begin Logon box through the name and password dialog to the
 * desktop, with its wait, refusal and help boxes in window 3. MULTIP[4] holds the face shown,
 * MULTIP2[4] the dialog's sub-state and MULTIP3[4] whether its first focus was set, while
 * global._bios_time serves as the step clock. Painting is not passive: it advances the animations,
 * ends the waits and compares the password, so it belongs once in each frame. Clicks and keys
 * share the logon_ actions, which only change state for the next paint to show. A successful logon
 * sets the step kLoggedOnStepNt4, which logon_phase then turns into the desktop.
 */
#include "nt4/desktop/logon.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/geometry.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/look/fields.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr int kLogon = kLogonWindowNt4;
constexpr int kBox = kDialogNt4;

// The two faces of window 4 (MULTIP[4]) and the boxes of window 3 (MULTIP[3]).
constexpr double kBeginLogon = 0, kLogonInformation = 1;
// Window 3 is shared with the shut-down's boxes, so these numbers must stay distinct from theirs;
// the desktop's press handler, for one, treats 15 as modal.
constexpr double kDomainWait = 7, kLogonMessage = 8, kLogonHelp = 14;

// clang-format off
constexpr Rect kBeginLogonBox     = Rect::sized(235, 159, 330, 123);
constexpr Rect kDialogBox         = Rect::sized(207, 127, 386, 217);
constexpr Rect kDomainWaitBox     = Rect::sized(304, 162, 212, 85);
constexpr Rect kLogonMessageBox   = Rect::sized(185, 227, 429, 146);
constexpr Rect kLogonHelpBox      = Rect::sized(167, 108, 467, 383);

// The dialog's controls, from its corner, and their focus indices.
constexpr Rect kUserField         = Rect::sized(170, 79,  176, 20);
constexpr Rect kPasswordField     = Rect::sized(170, 105, 176, 20);
constexpr Rect kDomainField       = Rect::sized(170, 131, 176, 20);
constexpr Rect kOkButton          = Rect::sized(45,  185, 71,  23);
constexpr Rect kCancelButton      = Rect::sized(122, 185, 71,  23);
constexpr Rect kHelpButton        = Rect::sized(198, 185, 71,  23);
constexpr Rect kShutDownButton    = Rect::sized(275, 185, 73,  23);
constexpr Rect kMessageOk         = Rect::sized(194, 109, 41,  23);
constexpr Rect kHelpOk            = Rect::sized(194, 350, 60,  23);

// Where the presses are answered, on the screen (9 px above the controls).
constexpr Rect kUserPress         = {.x1 = 377, .y1 = 197, .x2 = 553, .y2 = 217};
constexpr Rect kPasswordPress     = {.x1 = 377, .y1 = 223, .x2 = 553, .y2 = 243};
constexpr Rect kDomainPress       = {.x1 = 377, .y1 = 249, .x2 = 553, .y2 = 269};
// Each press rectangle is the control moved to the dialog's corner and up 9 px: for OK, x is 207 +
// 45 = 252 and y is 127 + 185 - 9 = 303. They are fixed screen numbers, so moving kDialogBox or a
// control means changing them too.
constexpr Rect kOkPress           = {.x1 = 252, .y1 = 303, .x2 = 323, .y2 = 326};
constexpr Rect kCancelPress       = {.x1 = 329, .y1 = 303, .x2 = 400, .y2 = 326};
constexpr Rect kHelpPress         = {.x1 = 405, .y1 = 303, .x2 = 476, .y2 = 326};
constexpr Rect kMessageOkPress    = {.x1 = 379, .y1 = 327, .x2 = 420, .y2 = 350};
// The title bar's close box, measured from the message box: its right edge is 185 + 429 = 614, and
// the press area runs from 21 to 5 px left of that, 593 to 609. kHelpClosePress follows the same
// rule from 167 + 467 = 634.
constexpr Rect kMessageClosePress = {.x1 = 593, .y1 = 223, .x2 = 609, .y2 = 237};
constexpr Rect kHelpOkPress       = {.x1 = 361, .y1 = 449, .x2 = 421, .y2 = 472};
constexpr Rect kHelpClosePress    = {.x1 = 613, .y1 = 104, .x2 = 629, .y2 = 118};

// The logging-on panel and its turning icon, on the screen.
constexpr int kPanelX = 223, kPanelY = 156, kPanelIconX = 258, kPanelIconY = 191;
// clang-format on

enum Focus { kUserIndex = 0, kPasswordIndex = 1, kDomainIndex = 2, kOkIndex = 3, kCancelIndex = 4, kHelpIndex = 5, kShutDownIndex = 6 };

// The step clock: presses and keys wait until it passes 200; OK and the
// domain list set it to 201, so the decision falls 149 frames later.
constexpr int kListening = 200, kResumed = 201, kDecision = 350;
// After OK sets the clock to 201, global._busy is 2 up to 299, 1 from 300 to 329 and 0 from 330,
// so it is back at 0 before the decision at 350.
constexpr int kFirstBusyUntil = 300, kSecondBusyUntil = 330;
constexpr int kBusyFirst = 2, kBusySecond = 1, kBusyNone = 0;
constexpr int kIconFrames = 20, kIconCount = 4;
constexpr int kFocusSet = 1;

constexpr const char* kAdministrator = "Administrator";

// Type 2 is the case without the field that logon_information handles by moving the focus on.
bool domain_shown(const Game& g) { return g.JNT4DType == 0 || g.JNT4DType == 1; }

void text_at(Game& g, int x, int y, std::string_view text, int colour) {
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, text, colour);
}

void button(Game& g, int x, int y, const Rect& b, int enabled, std::string_view caption, int index, int w) {
    const Rect p = b.moved(x, y);
    JNT4BT(g, p.x1, p.y1, enabled, p.w(), p.h(), caption, kBlack, index, w);
}

// The Begin Logon box's keyboard: frame 0 for 21 frames, frames 1 to 5 for
// 22 each, then frame 0 for 99 frames before the keys go down again.
void begin_logon(Game& g, int x, int y) {
    g.cv.sprite("JNT4log1", g.multipurposes3, x + 30, y + 34);
    text_at(g, x + 111, y + 56, "Press Ctrl + Alt + Delete to log on", kBlack);
    // The counters are nested: 11 draws make one step of multipurposes2 and two steps make one
    // picture, hence 11 x 2 = 22 draws.
    if (++g.multipurposes <= 10) return;
    g.multipurposes = 0;
    if (++g.multipurposes2 <= 1) return;
    g.multipurposes2 = 0;
    if (++g.multipurposes3 <= 5) return;
    g.multipurposes3 = 0;
    // Starting from -7, multipurposes2 needs nine steps to reach 2, so the first picture rests for
    // 9 x 11 = 99 draws.
    g.multipurposes2 = -7;
}

void domain_field(Game& g, int x, int y) {
    const Rect f = kDomainField.moved(x, y);
    J2KTXTAREA(g, f.x1, f.y1, f.w(), f.h(), 1);
    g.cv.sprite("JNT4ddbutton1", 3, x + 328, y + 133);
    text_at(g, x + 89, y + 132, "Domain:", kBlack);
    // The focused field is built in layers: the highlight strip, the dotted focus frame, then the
    // text in white. The text has to come last or the strip would cover it.
    const bool focused = g.tabIndex == kDomainIndex;
    if (focused) {
        g.cv.sprite_stretched("J31windows_1", 9, x + 174, y + 135, 152, 12);
        JNT4DOT(g, x + 173, y + 133, 153, 14);
    }
    text_at(g, x + 174, y + 133, g.global._userdomain, focused ? kWhite : kBlack);
}

// A box of window 3 drawn over the dialog, in its own place; it takes the focus.
void box_over(Game& g, double variant, const Rect& r) {
    // This runs at each paint while the sub-state lasts, so place and focus are imposed again
    // every time. A box goes away when MULTIP2[4] changes; changing the active window alone would
    // be undone by the next paint. What stands inside the box is drawn by paint_logon_box_nt4 from
    // the variant set here.
    g.MULTIP[kBox].set(variant);
    place_window_nt4(g, kBox, r);
    g.JXPWactive = kBox;
    JNT4WC(g, kBox);
}

void logging_on(Game& g) {
    const int t = g.global._bios_time;
    g.global._busy = t < kFirstBusyUntil ? kBusyFirst : t < kSecondBusyUntil ? kBusySecond : kBusyNone;
    g.JXPWactive = kLogon;
    g.cv.sprite("JNT4logon1", 0, kPanelX, kPanelY);
    g.cv.sprite("JNT4logicon1", g.multipurposes2, kPanelIconX, kPanelIconY);
    // Each picture stays for 20 draws and the four repeat after 80.
    if (++g.multipurposes >= kIconFrames) {
        g.multipurposes = 0;
        g.multipurposes2 = (g.multipurposes2 + 1) % kIconCount;
    }
    if (t < kDecision) return;
    // Whole texts, case and blanks included.
    if (g.passinput == g.global._userpass && g.JNT4admin == kAdministrator) {
        // Success only records the step and restarts the clock; logon_phase opens the desktop when
        // it sees this step.
        g.global._fileloader = kLoggedOnStepNt4;
        g.global._bios_time = 0;
    } else {
        // The clock is left running here. A logon refused at 350 therefore shows its box at the
        // next paint, and logon_refusal_answers accepts the OK from 351 on.
        g.MULTIP2[kLogon].set(static_cast<double>(LogonState::Refused));
    }
}

// The list hangs directly under the Domain field, whose lower edge is at 131 + 20 = 151. Its
// single entry is the current domain, so there is nothing to choose, and closing the list needs no
// result.
void domain_list(Game& g, int x, int y) {
    g.cv.set_colour(kBlack);
    g.cv.rect(x + 170, y + 151, x + 345, y + 165, true);
    g.cv.sprite_stretched("J31windows_1", 9, x + 171, y + 152, 174, 13);
    text_at(g, x + 173, y + 151, g.global._userdomain, kWhite);
    g.JXPWactive = kLogon;
}

// Called last by logon_information so that lists and boxes lie over the finished dialog. A state
// changed in here is drawn from the next paint on.
void sub_state(Game& g, int x, int y) {
    switch (logon_state(g)) {
        case LogonState::Waiting: return;
        case LogonState::LoggingOn: logging_on(g); return;
        case LogonState::DomainBuilding:
            box_over(g, kDomainWait, kDomainWaitBox);
            if (g.global._bios_time >= kDecision) {
                g.MULTIP2[kLogon].set(static_cast<double>(LogonState::DomainList));
                // box_over made the wait box active in this same paint, so the focus has to be
                // handed back after it.
                g.JXPWactive = kLogon;
            }
            return;
        case LogonState::Refused: box_over(g, kLogonMessage, kLogonMessageBox); return;
        case LogonState::DomainList: domain_list(g, x, y); return;
        case LogonState::Help: box_over(g, kLogonHelp, kLogonHelpBox); return;
    }
}

void logon_information(Game& g) {
    g.tabDefault = kOkIndex;
    // The dialog is put back in place at every paint because its press rectangles are fixed on the
    // screen and would miss a dialog that had moved.
    place_window_nt4(g, kLogon, kDialogBox);
    const int x = kDialogBox.x1, y = kDialogBox.y1;
    if (g.JXPWactive == kLogon) {
        g.tabLimit = kShutDownIndex;
        // The mark in MULTIP3 lets this run once per opening; without it each paint would pull the
        // focus back to the user name. Typing starts in field 0 while Enter already means OK,
        // index 3.
        if (g.global._bios_time >= 1 && !g.MULTIP3[kLogon].equals(kFocusSet)) {
            g.tabIndex = kUserIndex;
            g.tabChoise = kOkIndex;
            g.MULTIP3[kLogon].set(kFocusSet);
        }
    }
    g.cv.sprite("JNT4log1", 6, x + 18, y + 32);
    text_at(g, x + 89, y + 31, "Enter a user name and password that is valid for#this system.", kBlack);
    text_at(g, x + 89, y + 81, "User name:", kBlack);
    const Rect u = kUserField.moved(x, y);
    JNT4TXTAREA(g, u.x1, u.y1, u.w(), u.h(), 1, kUserIndex, kLogon, g.JNT4admin);
    text_at(g, x + 89, y + 107, "Password:", kBlack);
    const Rect p = kPasswordField.moved(x, y);
    JNT4TXTAREA(g, p.x1, p.y1, p.w(), p.h(), 1, kPasswordIndex, kLogon, password_stars(g.passinput));
    if (domain_shown(g)) domain_field(g, x, y);
    button(g, x, y, kOkButton, 1, "OK", kOkIndex, kLogon);
    button(g, x, y, kCancelButton, 1, "Cancel", kCancelIndex, kLogon);
    button(g, x, y, kHelpButton, 1, "Help", kHelpIndex, kLogon);
    // Drawn disabled, and to match, waiting_click tests no rectangle for it and the Enter chain
    // has no row for index 6.
    button(g, x, y, kShutDownButton, 0, "Shut Down...", kShutDownIndex, kLogon);
    // With no Domain field the focus passes from the password to OK.
    if (g.tabIndex == kDomainIndex && g.JNT4DType == 2) {
        g.tabIndex = kOkIndex;
        g.tabChoise = kOkIndex;
    }
    sub_state(g, x, y);
}

// Boxes 8 and 14 focus their one button the first time they are drawn active.
void focus_only_button(Game& g) {
    if (g.JXPWactive != kBox) return;
    g.tabLimit = 0;
    // MULTIP2[3] is the boxes' own mark, cleared by their OK handlers so the next box sets its
    // focus again. The 0 put in tabChoise is what the Enter rows of both boxes look for.
    if (g.global._bios_time >= 1 && !g.MULTIP2[kBox].equals(kFocusSet)) {
        g.tabIndex = 0;
        g.tabChoise = 0;
        g.MULTIP2[kBox].set(kFocusSet);
    }
}

void waiting_click(Game& g) {
    // A press on a field moves tabIndex alone. tabChoise keeps its value, so Enter still presses
    // the default button while the user types.
    if (hit_raw(g, kUserPress)) g.tabIndex = kUserIndex;
    else if (hit_raw(g, kPasswordPress)) g.tabIndex = kPasswordIndex;
    else if (domain_shown(g) && hit_raw(g, kDomainPress)) logon_domain(g);
    else if (hit_raw(g, kHelpPress)) logon_help(g);
    else if (hit_raw(g, kCancelPress)) logon_cancel(g);
    else if (hit_raw(g, kOkPress)) logon_ok(g);
}

}  // namespace

// A password typed before a restart is gone when the machine starts again;
// the user name stays, as the system remembers the last one.
void enter_nt4_logon(Game& g) {
    g.global._fileloader = kLogonStepNt4;
    g.JXPWactive = kLogon;
    g.passinput.clear();
}

bool on_logon(const Game& g) { return g.global.level == kDesktopLevelNt4 && g.global._fileloader == kLogonStepNt4; }

bool on_logon_dialog(const Game& g) { return on_logon(g) && g.MULTIP[kLogon].equals(kLogonInformation); }

// The test is strict: 200 is still deaf and 201 listens. Actions that return to the dialog set the
// clock to 201 for this reason, so it answers again at once.
bool logon_listening(const Game& g) { return on_logon_dialog(g) && g.global._bios_time > kListening; }

bool logon_refusal_answers(const Game& g) {
    return on_logon_dialog(g) && logon_state(g) == LogonState::Refused && g.global._bios_time > kDecision;
}

LogonState logon_state(const Game& g) {
    const double s = g.MULTIP2[kLogon].num();
    // MULTIP2 holds a plain number, so it is checked before the cast: a negative value, one above
    // 5 or a fraction such as 2.5 counts as Waiting.
    return s >= 0 && s <= 5 && s == static_cast<int>(s) ? static_cast<LogonState>(static_cast<int>(s)) : LogonState::Waiting;
}

void logon_ctrl_alt_del(Game& g) {
    // The keys count only on the Begin Logon box; with the dialog already open they change
    // nothing, so typed text and sub-state survive.
    if (!on_logon(g) || !g.MULTIP[kLogon].equals(kBeginLogon)) return;
    g.MULTIP[kLogon].set(kLogonInformation);
    place_window_nt4(g, kLogon, kDialogBox);
}

void logon_ok(Game& g) {
    g.MULTIP2[kLogon].set(static_cast<double>(LogonState::LoggingOn));
    // From 201 the clock has 149 frames to go to the decision. Left at a value of 350 or more, the
    // first paint would decide at once and the panel would hardly show.
    g.global._bios_time = kResumed;
    g.multipurposes = 0;
    // begin_logon uses the same counter and can leave it at -7, while logging_on passes it as the
    // icon's frame, so it must start from 0.
    g.multipurposes2 = 0;
}

// The typed user name and password stay for the next Ctrl+Alt+Delete.
void logon_cancel(Game& g) {
    g.MULTIP[kLogon].set(kBeginLogon);
    // With the mark cleared, the next opening of the dialog puts the focus on the user name again.
    g.MULTIP3[kLogon].set(0.0);
    // begin_logon draws from the window's stored corner, which the dialog had moved to 207, 127,
    // so the old place must be restored.
    place_window_nt4(g, kLogon, kBeginLogonBox);
}

void logon_help(Game& g) { g.MULTIP2[kLogon].set(static_cast<double>(LogonState::Help)); }

void logon_domain(Game& g) {
    g.MULTIP2[kLogon].set(static_cast<double>(LogonState::DomainBuilding));
    // The restarted clock keeps the wait box up until 350, when sub_state swaps it for the list.
    g.global._bios_time = kResumed;
}

// The clock is at 350 or later once the list shows, so the dialog listens again without setting
// it.
void logon_close_domain_list(Game& g) { g.MULTIP2[kLogon].set(static_cast<double>(LogonState::Waiting)); }

// The user name stays; the password is typed again.
void logon_refusal_ok(Game& g) {
    g.MULTIP2[kLogon].set(static_cast<double>(LogonState::Waiting));
    g.global._bios_time = kResumed;
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.passinput.clear();
    g.MULTIP2[kBox].set(0.0);
    // The box took the focus at each paint. logon_information sets up its fields' focus only while
    // window 4 is active, so the focus must return here.
    g.JXPWactive = kLogon;
}

void logon_help_ok(Game& g) {
    g.MULTIP2[kLogon].set(static_cast<double>(LogonState::Waiting));
    g.global._bios_time = kResumed;
    g.JXPWactive = kLogon;
    g.MULTIP2[kBox].set(0.0);
}

void paint_logon_nt4(Game& g) {
    if (g.MULTIP[kLogon].equals(kLogonInformation)) logon_information(g);
    else begin_logon(g, g.W31PX[kLogon], g.W31PY[kLogon]);
}

// Draws the contents for the variants that box_over sets; any other value of MULTIP[3] draws
// nothing here.
void paint_logon_box_nt4(Game& g) {
    const int x = g.W31PX[kBox], y = g.W31PY[kBox];
    const double v = g.MULTIP[kBox].num();
    if (v == kDomainWait) {
        text_at(g, x + 14, y + 47, "... while the domain list is created.", kBlack);
    } else if (v == kLogonMessage) {
        focus_only_button(g);
        g.cv.sprite("J95notice", 5, x + 13, y + 33);
        text_at(g, x + 64, y + 32,
                "The system could not log you on. Make sure your User name and#domain are correct, then type your "
                "password again. Letters in#passwords must be typed using the correct case. Make sure that#Caps Lock "
                "is not accidentally on.",
                kBlack);
        button(g, x, y, kMessageOk, 1, "OK", 0, kBox);
    } else if (v == kLogonHelp) {
        place_window_nt4(g, kBox, kLogonHelpBox);
        // The focus is set before the button is drawn, so index 0 is already current the first
        // time the button appears.
        focus_only_button(g);
        g.cv.sprite("JNT4loghelp1", 0, x + 2, y + 21);
        button(g, x, y, kHelpOk, 1, "OK", 0, kBox);
    }
}

// The sub-state is read once per press, so the press that opens the help or the list cannot also
// close it.
void logon_click(Game& g) {
    if (!on_logon_dialog(g)) return;
    switch (logon_state(g)) {
        case LogonState::Waiting:
            if (logon_listening(g)) waiting_click(g);
            return;
        case LogonState::DomainList:
            // There is no hit test: a press anywhere closes the list.
            if (logon_listening(g)) logon_close_domain_list(g);
            return;
        case LogonState::Refused:
            if (logon_refusal_answers(g) && (hit_raw(g, kMessageOkPress) || hit_raw(g, kMessageClosePress)))
                logon_refusal_ok(g);
            return;
        case LogonState::Help:
            if (hit_raw(g, kHelpOkPress) || hit_raw(g, kHelpClosePress)) logon_help_ok(g);
            return;
        // Presses are dropped during both waits, which end by the clock in the paint code.
        case LogonState::LoggingOn:
        case LogonState::DomainBuilding: return;
    }
}

void logon_phase(Game& g) {
    if (g.global.level != kDesktopLevelNt4 || g.global._fileloader != kLoggedOnStepNt4) return;
    // Leaving the step kLoggedOnStepNt4 makes the guard above fail on the next call, so the change
    // to the desktop, and the Welcome window with it, happens once per logon.
    g.global._fileloader = kDesktopStepNt4;
    g.global._bios_time = 0;
    // The dialog's focus and its pictures' counters go with it: the desktop
    // starts with none.
    g.multipurposes = g.multipurposes2 = g.multipurposes3 = 0;
    // The resets come before the opener, which makes the Welcome window active; done afterwards,
    // this line would take the focus from it again.
    g.JXPWactive = -1;
    g.tabIndex = g.tabChoise = g.tabLimit = g.tabDefault = -1;
    g.curdetect.clear();
    // NT 4.0 greets every logon with "Welcome to Windows NT".
    JNT4PROGOPENER(g, kWelcomeWindowNt4);
}

}  // namespace rd
