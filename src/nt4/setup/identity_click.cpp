// The pointer boxes of the identity pages, in raw screen coordinates for the
// wizard at (143, 121), tried in the order listed; a box over a page answers
// alone while it is open.
#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/identity_pages.h"

namespace rd {

namespace {

constexpr int kLevel = 7;
constexpr int kPage = 0;  // the page is active (no box): window 0 with MULTIP[0] 0

// clang-format off
constexpr FixedButton kIdentityButtons[] = {
    {.level = kLevel, .step = 7,  .box = {355, 326, 396, 350}, .move = kZeroOk,        .window = 1, .sub_state = kZeroConnectionsBox},
    {.level = kLevel, .step = 7,  .box = {406, 326, 444, 350}, .move = kZeroCancel,    .window = 1, .sub_state = kZeroConnectionsBox},
    {.level = kLevel, .step = 7,  .box = {367, 433, 442, 456}, .move = kLicensingNext, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 7,  .box = {292, 433, 367, 456}, .move = kLicensingBack, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 7,  .box = {292, 226, 392, 247}, .move = kChoose, .to = 0, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 7,  .box = {292, 286, 363, 300}, .move = kChoose, .to = 1, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 7,  .box = {429, 236, 445, 245}, .move = kCountDown,     .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 7,  .box = {429, 227, 445, 236}, .move = kCountUp,       .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 8,  .box = {379, 313, 420, 336}, .move = kBoxOk,         .window = 1, .sub_state = kNoComputerNameBox},
    {.level = kLevel, .step = 8,  .box = {593, 236, 609, 250}, .move = kBoxOk,         .window = 1, .sub_state = kNoComputerNameBox},
    {.level = kLevel, .step = 8,  .box = {367, 433, 442, 456}, .move = kComputerNext,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 8,  .box = {336, 311, 579, 331}, .move = kFocus, .to = 0, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 8,  .box = {292, 433, 367, 456}, .to = 7,                .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 9,  .box = {367, 433, 442, 456}, .move = kServerNext,    .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 9,  .box = {292, 433, 367, 456}, .move = kServerBack,    .to = 8, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 9,  .box = {295, 266, 458, 284}, .move = kChoose, .to = 2, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 9,  .box = {295, 246, 458, 263}, .move = kChoose, .to = 1, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 9,  .box = {295, 226, 458, 243}, .move = kChoose, .to = 0, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 10, .box = {379, 313, 420, 336}, .move = kPasswordOk,    .window = 1, .sub_state = kPasswordsDifferBox},
    {.level = kLevel, .step = 10, .box = {593, 236, 609, 250}, .move = kPasswordOk,    .window = 1, .sub_state = kPasswordsDifferBox},
    {.level = kLevel, .step = 10, .box = {367, 433, 442, 456}, .move = kPasswordNext,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 10, .box = {292, 433, 367, 456}, .move = kServerBack,    .to = 9, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 10, .box = {409, 391, 583, 412}, .move = kFocus, .to = 1, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 10, .box = {409, 361, 583, 382}, .move = kFocus, .to = 0, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 11, .box = {367, 433, 442, 456}, .move = kRepairNext,    .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 11, .box = {292, 433, 367, 456}, .move = kRepairBack,    .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 11, .box = {295, 358, 550, 376}, .move = kChoose, .to = 1, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 11, .box = {295, 338, 609, 354}, .move = kChoose, .to = 0, .window = 0, .sub_state = kPage},
};
// clang-format on

// A move to another page: its clock at 0 and its choice at the first option.
void to_page(Game& g, double step) {
    // multipurposes has two uses: the chosen option on steps 7, 9 and 11, and the open error box
    // on 8 and 10. It must be cleared between them: "Stand-Alone Server" is 2, and carried over to
    // step 10 it would open the passwords box at once.
    go_to_step(g, step);
    g.multipurposes = 0;
}

}  // namespace

std::span<const FixedButton> identity_page_buttons() { return kIdentityButtons; }

void identity_page_move(Game& g, const FixedButton& b) {
    switch (b.move) {
        case kLicensingNext:
            g.global._bios_time = 0;
            // Only Per Server (option 0) with a count of 0 raises the warning, which
            // step_licensing draws while multipurposes2 is above 0. Per Seat goes on whatever the
            // count.
            if (g.multipurposes == 0 && g.mecolor == 0) g.multipurposes2 = 1;
            else to_page(g, 8);
            break;
        case kLicensingBack: to_page(g, 5); break;
        // For this move and for kFocus, the row's `to` is not a step: here it is an option's
        // index, there a tab stop.
        case kChoose: g.multipurposes = static_cast<int>(b.to); break;
        case kCountDown:
            // The count stops at 0, and both arrows are dead under Per Seat, which shows them
            // greyed.
            if (g.multipurposes == 0 && g.mecolor > 0) --g.mecolor;
            break;
        case kCountUp:
            if (g.multipurposes == 0) ++g.mecolor;
            break;
        case kZeroOk:
            // Set here because the licensing page, which otherwise makes itself active again once
            // its box is gone, is not painted after this move.
            g.JXPWactive = 0;
            g.multipurposes2 = 0;
            to_page(g, 8);
            break;
        case kZeroCancel:
            g.global._bios_time = 0;
            // Option and count stay as they were. The next paint of step 7 finds the flag at 0 and
            // makes the page active again.
            g.multipurposes2 = 0;
            break;
        case kComputerNext:
            // An empty name opens the error box instead of moving. A plain go_to_step is enough on
            // the other path: multipurposes is only the box's flag on this step and is 0 while the
            // page is active, so step 9 opens on its first option.
            if (!g.global._userpc.empty()) go_to_step(g, 9);
            else g.multipurposes = 1, g.global._bios_time = 0;
            break;
        case kBoxOk:
            g.multipurposes = 0;
            g.global._bios_time = 0;
            break;
        case kFocus: g.tabIndex = static_cast<int>(b.to); break;
        // JNT4DType was stored by step_server_type while it painted. A Backup Domain Controller
        // (1) skips the Administrator password on step 10; types 0 and 2 go through it.
        case kServerNext: to_page(g, g.JNT4DType == 1 ? 11 : 10); break;
        // Serves Back on steps 9 and 10, with the target in the row. The server type is not kept
        // on the way back: step 9 opens on option 0 and stores that.
        case kServerBack: to_page(g, b.to); break;
        case kPasswordNext:
            // Only equality is tested, so two empty fields match and go on to step 11. A mismatch
            // opens the box, and both entries stay until its OK.
            if (g.global._userpass == g.global._userpass2) go_to_step(g, 11);
            else g.multipurposes = 1, g.global._bios_time = 0;
            break;
        case kPasswordOk:
            g.multipurposes = 0;
            // Both entries are dropped and the focus returns to the first field, so the password
            // is typed twice again.
            g.global._userpass = "";
            g.global._userpass2 = "";
            g.tabIndex = 0;
            break;
        case kRepairNext: to_page(g, 12); break;
        // Mirrors kServerNext, so that Back from step 11 does not land on a password page that was
        // skipped on the way in.
        case kRepairBack: to_page(g, g.JNT4DType == 1 ? 9 : 10); break;
        default: break;
    }
}

bool identity_page_click(Game& g) { return press_fixed_button(g, kIdentityButtons, identity_page_move); }

}  // namespace rd
