// The NT 4.0 keys on the logon, the desktop and the shut-down: each case
// puts a screen up, sets the focus, presses one key and reads what changed,
// which is what a press on the control with that focus does, except where a
// key is told to do more or less.
#include "nt4/desktop/keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/screens/machine_table.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/shut_down.h"
#include "support/harness.h"
#include "support/start_nt4.h"

namespace rd::test {
namespace {

// Both numbers index the per-window arrays such as W31MZ and W31PX. The kBox window holds the
// shut-down dialog here and the logon's message boxes in the logon tests, so what it shows depends
// on the phase.
constexpr int kBox = kDialogNt4, kLogon = kLogonWindowNt4;

using Setup = void (*)(Harness& h);
using Check = std::function<bool(const Game& g)>;

// ---------------------------------------------------------------- screens

void logon_dialog(Harness& h) {
    // A failed ASSERT returns from this function only, so a caller that builds on it, such as
    // logon_refused, still runs its next steps.
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    h.frame();
    // The dialog is up straight after this key, but its controls answer only once the step clock
    // has passed 200, hence the loop.
    h.key(Key::CtrlAltDel);
    while (h.g.global._bios_time <= 200) h.frame();
}
// The same steps without the wait, so the clock is still at 200 or below and Enter or Escape must
// change nothing.
void logon_too_early(Harness& h) {
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    h.frame();
    h.key(Key::CtrlAltDel);
}
// Enter works as OK because the dialog starts with OK as its default button. The decision falls
// 149 frames after OK, so 151 frames are enough to have the refusal box up.
void logon_refused(Harness& h) {
    logon_dialog(h);
    h.type("nobody");
    h.key(Key::Enter);
    h.frames(151);
}
void logon_help_box(Harness& h) {
    logon_dialog(h);
    logon_help(h.g);
    h.frame();
}
// The list spends about 150 frames being built, in the state DomainBuilding, before it becomes
// DomainList. Fewer frames would test the keys on the "Please wait..." box instead.
void domain_list(Harness& h) {
    logon_dialog(h);
    logon_domain(h.g);
    h.frames(151);
}
void shut_down_dialog(Harness& h) {
    boot_nt4_desktop(h);
    // Window 11 is what tells No and Escape apart: No ends with -1 active, Escape with 11. Without
    // an open window behind the dialog both would end at -1.
    JNT4PROGOPENER(h.g, 11);  // a window for the closer to come back to
    open_shut_down_dialog(h.g);
    h.frame();
}
// The menu is put up by its flag alone, and the pointer at y 545 picks the row. The Run set-up
// differs only in y 510, which shows that Enter goes by the pointer and not by a focus.
void start_menu_on_shut_down(Harness& h) {
    boot_nt4_desktop(h);
    h.g.global._program = 1;
    h.move(80, 545);
}
void start_menu_on_run(Harness& h) {
    boot_nt4_desktop(h);
    h.g.global._program = 1;
    h.move(80, 510);
}
void run_box_with_calc(Harness& h) {
    boot_nt4_desktop(h);
    JNT4PROGOPENER(h.g, kRunBoxNt4);
    h.frame();
    h.type("calc");
}
void run_box_empty(Harness& h) {
    boot_nt4_desktop(h);
    JNT4PROGOPENER(h.g, kRunBoxNt4);
    h.frame();
}
// The text names no program, so Enter on the Run box brings up its error box, and the case then
// starts from that box.
void run_error(Harness& h) {
    run_box_empty(h);
    h.type("nonsense");
    h.key(Key::Enter);
    h.frame();
}
void calculator_open(Harness& h) {
    boot_nt4_desktop(h);
    JNT4PROGOPENER(h.g, 14);
    h.frame();
}
// Runs the shut-down until the Restart button answers, by asking restart_answers instead of
// counting frames.
void last_box(Harness& h) {
    shut_down_dialog(h);
    shut_down_yes(h.g);
    while (!restart_answers(h.g)) h.frame();
    h.frame();
}
// 200 frames leave the shut-down short of clock 350, so a Restart pressed here must be ignored.
void shutting_down_early(Harness& h) {
    shut_down_dialog(h);
    shut_down_yes(h.g);
    h.frames(200);
}

// ---------------------------------------------------------------- the table

struct Case {
    // Printed when the row fails, since every row shares one EXPECT line.
    const char* what;
    Setup setup;
    int focus;  // tabChoise for Enter, tabIndex for the others; -2 leaves the screen's own
    Key key;
    Check expect;
};

// Lies outside the focus numbers the rows use, 0 to 6, so it can't be taken for a control.
constexpr int kOwn = -2;

// The dialog check comes first, so a key that dropped back to the Begin Logon box fails the row
// whatever sub-state is still stored.
bool state_is(const Game& g, LogonState s) { return on_logon_dialog(g) && logon_state(g) == s; }

// In W31MZ, 0 means shown and 1 hidden, so "Run Cancel" expects 1 for the Run box while "Run
// Escape" expects 0: Escape leaves that box open. The logon window's left edge is 235 for Begin
// Logon and 207 for the dialog, which is how the Cancel row knows that the box came back. On the
// shut-down dialog, Next and Previous change the option at focus 0, move between the buttons from
// 1 to 3, and stop at the ends without wrapping.
const Case kCases[] = {
    // The logon dialog: Enter by the default button, Escape as Cancel.
    {"logon OK", logon_dialog, 3, Key::Enter, [](const Game& g) { return state_is(g, LogonState::LoggingOn) && g.global._bios_time == 201; }},
    {"logon Cancel", logon_dialog, 4, Key::Enter, [](const Game& g) { return on_logon(g) && !on_logon_dialog(g) && g.W31PX[kLogon] == 235; }},
    {"logon Help", logon_dialog, 5, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Help); }},
    {"logon Domain", logon_dialog, 2, Key::Enter, [](const Game& g) { return state_is(g, LogonState::DomainBuilding); }},
    {"logon greyed Shut Down", logon_dialog, 6, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    {"logon Escape", logon_dialog, kOwn, Key::Escape, [](const Game& g) { return on_logon(g) && !on_logon_dialog(g); }},
    {"logon before the clock", logon_too_early, 3, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    {"logon Escape before the clock", logon_too_early, kOwn, Key::Escape, [](const Game& g) { return on_logon_dialog(g); }},
    {"logon next", logon_dialog, 0, Key::Next, [](const Game& g) { return g.tabIndex == 0 && state_is(g, LogonState::Waiting); }},
    {"logon previous", logon_dialog, 3, Key::Previous, [](const Game& g) { return g.tabIndex == 3 && state_is(g, LogonState::Waiting); }},
    {"logon Space", logon_dialog, 3, Key::Space, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    // Its boxes: OK by Enter or Escape, and by key the dialog's first focus again.
    {"refusal OK", logon_refused, 0, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Waiting) && g.passinput.empty() && g.JNT4admin == "nobody" && g.MULTIP3[kLogon].equals(0); }},
    {"refusal Escape", logon_refused, kOwn, Key::Escape, [](const Game& g) { return state_is(g, LogonState::Waiting) && g.JXPWactive == kLogon; }},
    {"help OK", logon_help_box, 0, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Waiting) && g.MULTIP3[kLogon].equals(0); }},
    {"help Escape", logon_help_box, kOwn, Key::Escape, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    {"domain list Enter", domain_list, 3, Key::Enter, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    {"domain list Escape", domain_list, kOwn, Key::Escape, [](const Game& g) { return state_is(g, LogonState::Waiting); }},
    // The Start menu: Enter only on its "Shut Down..." row, by the pointer.
    {"Start menu Shut Down", start_menu_on_shut_down, kOwn, Key::Enter, [](const Game& g) { return on_shut_down_dialog(g) && g.global._program == 0; }},
    {"Start menu Run", start_menu_on_run, kOwn, Key::Enter, [](const Game& g) { return g.global._program == 1 && g.W31MZ[kRunBoxNt4] == 1; }},
    // Shut Down Windows.
    {"shut down Yes", shut_down_dialog, 1, Key::Enter, [](const Game& g) { return shutting_down_nt4(g) && g.global._busy == 2; }},
    {"shut down No leaves no window active", shut_down_dialog, 2, Key::Enter, [](const Game& g) { return g.W31MZ[kBox] == 1 && g.JXPWactive == -1; }},
    {"shut down Escape lets the closer choose", shut_down_dialog, kOwn, Key::Escape, [](const Game& g) { return g.W31MZ[kBox] == 1 && g.JXPWactive == 11; }},
    {"shut down Help", shut_down_dialog, 3, Key::Enter, [](const Game& g) { return g.W31MZ[kBox] == 1 && g.W31MZ[6] == 0; }},
    {"shut down option next", shut_down_dialog, 0, Key::Next, [](const Game& g) { return shut_down_option(g) == 1 && g.tabIndex == 0; }},
    {"shut down option previous stops", shut_down_dialog, 0, Key::Previous, [](const Game& g) { return shut_down_option(g) == 0; }},
    {"shut down Yes to No", shut_down_dialog, 1, Key::Next, [](const Game& g) { return g.tabIndex == 2 && g.tabChoise == 2; }},
    {"shut down Help stops", shut_down_dialog, 3, Key::Next, [](const Game& g) { return g.tabIndex == 3 && on_shut_down_dialog(g); }},
    {"shut down No to Yes", shut_down_dialog, 2, Key::Previous, [](const Game& g) { return g.tabIndex == 1 && g.tabChoise == 1; }},
    {"shut down Yes stops", shut_down_dialog, 1, Key::Previous, [](const Game& g) { return g.tabIndex == 1 && on_shut_down_dialog(g); }},
    // The Run box and its error box.
    {"Run OK", run_box_with_calc, 1, Key::Enter, [](const Game& g) { return g.W31MZ[14] == 0 && g.W31MZ[kRunBoxNt4] == 1; }},
    {"Run OK with no text", run_box_empty, 1, Key::Enter, [](const Game& g) { return g.W31MZ[kRunBoxNt4] == 0; }},
    {"Run Cancel", run_box_with_calc, 2, Key::Enter, [](const Game& g) { return g.W31MZ[kRunBoxNt4] == 1 && g.W31MZ[14] == 1; }},
    {"Run Escape", run_box_with_calc, kOwn, Key::Escape, [](const Game& g) { return g.W31MZ[kRunBoxNt4] == 0; }},
    {"run error OK", run_error, 0, Key::Enter, [](const Game& g) { return g.W31MZ[kRunErrorBoxNt4] == 1 && g.JXPWactive == kRunBoxNt4; }},
    // The Calculator: Enter is its "=" whatever the default; Escape nothing.
    {"Calculator Enter", calculator_open, 2, Key::Enter, [](const Game& g) { return g.global.inputting == "="; }},
    {"Calculator Escape", calculator_open, kOwn, Key::Escape, [](const Game& g) { return g.global.inputting.empty() && g.W31MZ[14] == 0; }},
    // The last box's Restart, from clock 350 only.
    {"Restart", last_box, 0, Key::Enter, [](const Game& g) { return g.global.level == kLevelRestart; }},
    {"Restart too early", shutting_down_early, 0, Key::Enter, [](const Game& g) { return shutting_down_nt4(g); }},
    {"Restart Escape", last_box, kOwn, Key::Escape, [](const Game& g) { return restart_answers(g); }},
};

TEST(KeysNt4, EachKeyOnEachScreenAndFocusDoesWhatItsControlDoes) {
    for (const Case& c : kCases) {
        // A new harness for each row keeps windows, focus and clock from leaking into the next, so
        // rows can be added or reordered freely.
        Harness h;
        c.setup(h);
        if (c.focus != kOwn) {
            // Enter acts on the default button and the other keys on the focused control, so only
            // the field that the key reads is set.
            if (c.key == Key::Enter) h.g.tabChoise = c.focus;
            else h.g.tabIndex = c.focus;
        }
        // Between frames, as the controller hands the key over.
        switch (c.key) {
            // The handlers are called directly so that the check sees the state before another
            // frame runs. The Calculator row needs this: its "=" is still waiting in inputting and
            // the next frame would take it.
            case Key::Enter: JNT4ENT(h.g); break;
            case Key::Escape: JNT4ESC(h.g); break;
            case Key::Next: JNT4ADDTAB(h.g); break;
            case Key::Previous: JNT4REDUCETAB(h.g); break;
            // Space has no handler of its own in this switch, so it goes through the harness like
            // a typed key.
            default: h.key(c.key); break;
        }
        // EXPECT lets the remaining rows run after a failure.
        EXPECT_TRUE(c.expect(h.g)) << c.what;
    }
}

TEST(KeysNt4, TheCalculatorsEqualsWaitsOneFrameAndIsPressedOnce) {
    Harness h;
    calculator_open(h);
    // A pending 3 + 2, with the first number in calctemp and the second still in calcdigit.
    h.g.calctemp = "3", h.g.calcop = "+", h.g.calcdigit = "2";
    // Only queues the "=" in inputting; the sum is worked out by the frame that follows.
    JNT4ENT(h.g);
    h.frame();
    EXPECT_EQ(h.g.global.inputting, "");
    EXPECT_EQ(h.g.calcdigit, "5");
    // The queue is already empty, so a further frame must leave the 5 alone.
    h.frame();
    EXPECT_EQ(h.g.calcdigit, "5");
}

TEST(KeysNt4, TheLogonRunsByKeyboardAlone) {
    Harness h;
    ASSERT_TRUE(h.start("nt4", StartMode::Boot));
    // Set before the dialog opens; the password typed below must match it exactly, case included.
    h.g.global._userpass = "Pass";
    h.frame();
    h.key(Key::CtrlAltDel);
    // The focus starts on the user name, so the name needs no click, and Tab then moves on to the
    // password.
    h.type("Administrator");
    h.key(Key::Tab);
    h.type("Pass");
    while (h.g.global._bios_time <= 200) h.frame();
    // Pressed only after the wait, because OK doesn't answer up to clock 200. The focus is still
    // on the password, and Enter reaches OK as the default button.
    h.key(Key::Enter);
    h.frames(151);
    EXPECT_TRUE(desktop_phase_nt4(h.g));
}

}  // namespace
}  // namespace rd::test
