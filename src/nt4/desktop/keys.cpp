/*
 * Turns five keys into actions through one table each, which run_chain walks with the current
 * focus. A row joins a screen test and a focus to an action or a focus move, and many actions are
 * the functions that mouse presses call too, so the dialogs' rules stay in their own modules.
 * Table order is the priority when two screen tests hold at once. Calculator input takes a detour:
 * it waits in global.inputting until nt4_calculator_input hands it on.
 */
#include "nt4/desktop/keys.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/engines/engines.h"
#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/desktop/logon.h"
#include "nt4/desktop/run_box.h"
#include "nt4/desktop/shut_down.h"
#include "nt4/desktop/start_menu.h"
#include "nt4/look/buttons.h"
#include "family/classic/text_setup/text_setup.h"
#include "nt4/setup/wizard_keys.h"

namespace rd {

namespace {

using Screen = bool (*)(const Game& g);
using Action = void (*)(Game& g);

// Both markers lie far from real indices: 0 is a control, and -1 is the "no focus" that
// logon_phase stores, so neither could stand for "any" or "no move".
constexpr int kAnyFocus = -100;
constexpr int kNoMove = -100;

// One answer of a chain: on `screen`, with the focus (tabChoise for Enter,
// tabIndex for the others) at `focus`, run `act`, or move the focus and the
// default button together to `to`.
struct KeyRow {
    Screen screen;
    int focus = kAnyFocus;
    Action act = nullptr;
    int to = kNoMove;
};

// The first screen that shows answers alone: a focus with no row of its own
// there does nothing.
void run_chain(Game& g, std::span<const KeyRow> chain, int focus) {
    // The screen tests run before any action does, so an action that changes the screen cannot
    // make a second row answer the same key.
    const auto shown = std::find_if(chain.begin(), chain.end(), [&g](const KeyRow& r) { return r.screen(g); });
    if (shown == chain.end()) return;
    for (auto r = shown; r != chain.end(); ++r) {
        // Rows are matched to the chosen screen by comparing function pointers, so all rows of one
        // screen must name the same function. With the shut-down dialog up and focus 3, the next
        // key finds no row and leaves everything as it is.
        if (r->screen != shown->screen || (r->focus != kAnyFocus && r->focus != focus)) continue;
        if (r->act) r->act(g);
        else if (r->to != kNoMove) g.tabIndex = g.tabChoise = r->to;
        return;
    }
}

// ------------------------------------------------------------------ screens

constexpr int kRunBox = kRunBoxNt4, kRunError = kRunErrorBoxNt4;

bool text_mode(const Game& g) { return text_setup_showing(g); }
// Listening means the step clock has passed 200, so Enter and Escape are ignored while the dialog
// has only just appeared, as presses are.
bool logon_waiting(const Game& g) { return logon_listening(g) && logon_state(g) == LogonState::Waiting; }
bool logon_list(const Game& g) { return logon_listening(g) && logon_state(g) == LogonState::DomainList; }
// This asks for the dialog without the clock test, matching logon_click, which also lets the help
// box answer whatever the clock says.
bool logon_help_box(const Game& g) { return on_logon_dialog(g) && logon_state(g) == LogonState::Help; }
bool start_menu_open(const Game& g) { return desktop_phase_nt4(g) && g.global._program == 1; }
// This and the next two tests compare the single active window, so at most one of them holds at a
// time, and a box that is open but not active gets no keys.
bool run_box(const Game& g) { return desktop_phase_nt4(g) && g.JXPWactive == kRunBox; }
bool run_error(const Game& g) { return desktop_phase_nt4(g) && g.JXPWactive == kRunError; }
bool calculator(const Game& g) { return desktop_phase_nt4(g) && g.JXPWactive == kCalculatorWindowNt4; }

// ------------------------------------------------------------------ actions
//
// Where a key does more than the press on the same control, the difference
// is written here.

void text_enter(Game& g) { text_setup_key(g, TextKey::Enter); }
void text_escape(Game& g) { text_setup_key(g, TextKey::Escape); }
void text_next(Game& g) { text_setup_key(g, TextKey::Next); }
void text_previous(Game& g) { text_setup_key(g, TextKey::Previous); }

void wizard_enter(Game& g) { wizard_key(g, WizardKey::Enter); }
void wizard_escape(Game& g) { wizard_key(g, WizardKey::Escape); }
void wizard_next(Game& g) { wizard_key(g, WizardKey::Next); }
void wizard_previous(Game& g) { wizard_key(g, WizardKey::Previous); }
void wizard_space(Game& g) { wizard_key(g, WizardKey::Space); }

// The boxes' OK by key also sets the dialog's first focus again: the user
// name focused, OK the default.
void refusal_ok_by_key(Game& g) {
    // The handler makes the logon window active and puts the clock at 201, so with the mark
    // cleared afterwards the next paint of the dialog meets every condition for setting the focus
    // again.
    logon_refusal_ok(g);
    g.MULTIP3[kLogonWindowNt4].set(0.0);
}
void help_ok_by_key(Game& g) {
    logon_help_ok(g);
    g.MULTIP3[kLogonWindowNt4].set(0.0);
}

// "No" by Enter closes first and then leaves no window active; Escape lets
// the closer choose the next active window.
void no_by_enter(Game& g) {
    JNT4PROGCLOSER(g, kDialogNt4, kClose);
    g.JXPWactive = -1;
}
void close_shut_down(Game& g) { JNT4PROGCLOSER(g, kDialogNt4, kClose); }

// The choice stops at the ends instead of wrapping: from option 2 the next key gives min(3, 2) =
// 2, and from option 0 the previous key gives max(-1, 0) = 0.
void next_option(Game& g) { shut_down_choose(g, std::min(shut_down_option(g) + 1, 2)); }
void previous_option(Game& g) { shut_down_choose(g, std::max(shut_down_option(g) - 1, 0)); }

// A row with this action still claims the key: with the Start menu open, Escape ends at that row
// and never reaches the shut-down dialog's row below it.
void nothing(Game&) {}

// Enter on the Calculator is its "=" key whatever button is the default; the
// controller applies it (nt4_calculator_input).
void calculator_equals(Game& g) { g.global.inputting = "="; }

// ------------------------------------------------------------------ chains

// clang-format off
constexpr KeyRow kEnter[] = {
    {.screen = text_mode,                         .act = text_enter},
    {.screen = on_setup_wizard,                   .act = wizard_enter},
    {.screen = logon_waiting,         .focus = 3, .act = logon_ok},
    {.screen = logon_waiting,         .focus = 4, .act = logon_cancel},
    {.screen = logon_waiting,         .focus = 5, .act = logon_help},
    {.screen = logon_waiting,         .focus = 2, .act = logon_domain},
    {.screen = logon_list,                        .act = logon_close_domain_list},
    {.screen = logon_refusal_answers, .focus = 0, .act = refusal_ok_by_key},
    {.screen = logon_help_box,        .focus = 0, .act = help_ok_by_key},
    {.screen = start_menu_open,                   .act = start_menu_enter_nt4},
    {.screen = on_shut_down_dialog,   .focus = 1, .act = shut_down_yes},
    {.screen = on_shut_down_dialog,   .focus = 2, .act = no_by_enter},
    {.screen = on_shut_down_dialog,   .focus = 3, .act = shut_down_help},
    {.screen = run_box,               .focus = 1, .act = run_box_ok},
    {.screen = run_box,               .focus = 2, .act = run_box_cancel},
    {.screen = run_error,             .focus = 0, .act = run_error_ok},
    {.screen = calculator,                        .act = calculator_equals},
    {.screen = restart_answers,       .focus = 0, .act = shut_down_restart},
};

// No row names a focus, so Escape does the same whichever control is focused. The order matters
// for start_menu_open, which has to stand before the shut-down dialog.
constexpr KeyRow kEscape[] = {
    {.screen = text_mode,                         .act = text_escape},
    {.screen = on_setup_wizard,                   .act = wizard_escape},
    {.screen = logon_waiting,                     .act = logon_cancel},
    {.screen = logon_list,                        .act = logon_close_domain_list},
    {.screen = logon_refusal_answers,             .act = refusal_ok_by_key},
    {.screen = logon_help_box,                    .act = help_ok_by_key},
    {.screen = start_menu_open,                   .act = nothing},
    {.screen = on_shut_down_dialog,               .act = close_shut_down},
};

// On the shut-down dialog focus 0 is the option group, where the key changes the choice and the
// focus stays. On the buttons it goes 1 to 2 to 3 and stops there, since 3 has no row.
constexpr KeyRow kNext[] = {
    {.screen = text_mode,                         .act = text_next},
    {.screen = on_setup_wizard,                   .act = wizard_next},
    {.screen = on_shut_down_dialog,   .focus = 0, .act = next_option},
    {.screen = on_shut_down_dialog,   .focus = 1, .to = 2},
    {.screen = on_shut_down_dialog,   .focus = 2, .to = 3},
};

// The mirror of kNext: 3 to 2 to 1, and no row for 1, so this key does not lead from the buttons
// back into the option group.
constexpr KeyRow kPrevious[] = {
    {.screen = text_mode,                         .act = text_previous},
    {.screen = on_setup_wizard,                   .act = wizard_previous},
    {.screen = on_shut_down_dialog,   .focus = 0, .act = previous_option},
    {.screen = on_shut_down_dialog,   .focus = 3, .to = 2},
    {.screen = on_shut_down_dialog,   .focus = 2, .to = 1},
};

constexpr KeyRow kSpace[] = {
    {.screen = on_setup_wizard,                   .act = wizard_space},
};
// clang-format on

}  // namespace

// The key is copied and the field emptied before the calculator runs. One key is therefore applied
// once however often this is called, and an empty field means nothing is waiting.
void nt4_calculator_input(Game& g) {
    if (g.global.inputting.empty()) return;
    const std::string key = g.global.inputting;
    g.global.inputting.clear();
    J31calculator(g, key);
}

void JNT4ENT(Game& g) { run_chain(g, kEnter, g.tabChoise); }
void JNT4ESC(Game& g) { run_chain(g, kEscape, g.tabIndex); }
void JNT4ADDTAB(Game& g) { run_chain(g, kNext, g.tabIndex); }
void JNT4REDUCETAB(Game& g) { run_chain(g, kPrevious, g.tabIndex); }
// The one row accepts any focus, so the index passed here decides nothing; it is given to keep the
// call like the others.
void JNT4SPACE(Game& g) { run_chain(g, kSpace, g.tabIndex); }

}  // namespace rd
