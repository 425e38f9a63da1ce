/*
 * Turns presses and keys on the setup and sign-in screens into moves through one table, whose rows
 * pair a screen's level and step with a box and a move. Clicks search the whole table, while Enter
 * tries a short list of pointers into it, and both end in own_move. A move either changes the step
 * itself or leaves the decision to the setup or sign-in code.
 */
#include "server/screen_buttons.h"

#include <iterator>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "server/screen_places.h"
#include "server/setup_screens.h"
#include "server/sign_in.h"
#include "server/steps.h"

namespace rd {

namespace {

// A new move needs a table row and a case in own_move; without the case it falls to the default
// and does nothing.
enum Move { kRestartNow = 1, kFocusPassword, kFocusRepeat, kFinish, kMessageOk, kUnlock, kSignIn, kWrongOk };

// A control drawn at `drawn` answers the raw pointer in this box.
constexpr Rect raw(const Rect& drawn) { return drawn.moved(0, -kRawControlDrop); }

// clang-format off
constexpr FixedButton kButtons[] = {
    {.level = kSetupLevelServer,  .step = kRestartNoticeServer, .box = raw(kRestartNowServer),    .move = kRestartNow},
    {.level = kSetupLevelServer,  .step = kPasswordPageServer,  .box = raw(kPasswordFieldServer), .move = kFocusPassword},
    {.level = kSetupLevelServer,  .step = kPasswordPageServer,  .box = raw(kRepeatFieldServer),   .move = kFocusRepeat},
    {.level = kSetupLevelServer,  .step = kPasswordPageServer,  .box = raw(kFinishServer),        .move = kFinish},
    {.level = kSetupLevelServer,  .step = kWeakPasswordServer,  .box = raw(kMessageOkServer),     .move = kMessageOk},
    {.level = kSetupLevelServer,  .step = kMismatchServer,      .box = raw(kMessageOkServer),     .move = kMessageOk},
    {.level = kSystemLevelServer, .step = kLockScreenServer,    .box = raw(kWholeScreenServer),   .move = kUnlock},
    {.level = kSystemLevelServer, .step = kSignInServer,        .box = raw(kSignInArrowServer),   .move = kSignIn},
    {.level = kSystemLevelServer, .step = kWrongPasswordServer, .box = raw(kWrongOkServer),       .move = kWrongOk},
};
// clang-format on

// The buttons Enter presses, one a screen.
constexpr const FixedButton* kEnterButtons[] = {&kButtons[0], &kButtons[3], &kButtons[4],
                                                &kButtons[5], &kButtons[7], &kButtons[8]};

// Runs once a button has been matched, so it does not check the screen again.
void own_move(Game& g, const FixedButton& b) {
    switch (b.move) {
        case kRestartNow: go_to_step(g, kRestartingServer); break;
        // Both tab fields change together; the password page draws its focus from tabIndex.
        case kFocusPassword: g.tabIndex = g.tabChoise = 0; break;
        case kFocusRepeat: g.tabIndex = g.tabChoise = 1; break;
        case kFinish: finish_server_setup(g); break;
        // The refusal has already emptied both fields and put the focus on the first, so only the
        // step changes here.
        case kMessageOk: go_to_step(g, kPasswordPageServer); break;
        case kUnlock: unlock_server(g); break;
        case kSignIn: sign_in_server(g); break;
        case kWrongOk: go_to_step(g, kSignInServer); break;
        default: break;
    }
}

}  // namespace

void server_fixed_click(Game& g) { press_fixed_button(g, kButtons, own_move); }

// The list points into kButtons by index, so a row inserted there shifts what Enter presses. The
// lock screen and the two focus rows are left out, so Enter neither unlocks nor moves the focus.
void server_key_enter(Game& g) {
    for (const FixedButton* b : kEnterButtons) {
        if (!fixed_button_answers(g, *b)) continue;
        apply_fixed_button(g, *b, own_move);
        // Stops after one move, because the move may change the step to that of a later entry: a
        // weak password on Finish leads to the message whose OK comes next in the list, and the
        // same key could dismiss it.
        return;
    }
}

// Needs no check here, as unlock_server ignores any screen but the lock screen.
void server_key_ctrl_alt_del(Game& g) { unlock_server(g); }

}  // namespace rd
