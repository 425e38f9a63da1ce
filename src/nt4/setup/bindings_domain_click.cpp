// The pointer boxes of the bindings, network start, domain and "almost
// finished" pages, in raw screen coordinates, tried in the order listed.
#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/bindings_domain.h"

namespace rd {

namespace {

// In the table below, sub_state stands for the value MULTIP[window] must have for a button to
// count. Step 25's page buttons therefore wait for MULTIP[0] to be 1, and each error box's buttons
// for its own code in MULTIP[1].
constexpr int kLevel = 7;
constexpr int kReady = 1;      // step 25's MULTIP[0] once the DHCP message is past
constexpr int kStandAlone = 2;

// clang-format off
constexpr FixedButton kDomainButtons[] = {
    {.level = kLevel, .step = 23, .box = {367, 433, 442, 456}, .move = kBindingsNext,     .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 23, .box = {292, 433, 367, 456}, .move = kBindingsBack,     .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 24, .box = {367, 433, 442, 456}, .move = kStartNext,        .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 24, .box = {292, 433, 367, 456}, .move = kStartBack,        .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 25, .box = {356, 326, 397, 350}, .move = kDhcpClientAnswer, .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 25, .box = {401, 326, 444, 350}, .move = kDhcpClientAnswer, .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 25, .box = {600, 223, 617, 238}, .move = kDhcpClientAnswer, .window = 3, .sub_state = kDhcpClientDialog},
    {.level = kLevel, .step = 25, .box = {379, 313, 420, 336}, .move = kErrorOk,          .window = 1, .sub_state = kBadDomainBox},
    {.level = kLevel, .step = 25, .box = {593, 236, 609, 250}, .move = kErrorOk,          .window = 1, .sub_state = kBadDomainBox},
    {.level = kLevel, .step = 25, .box = {379, 313, 420, 336}, .move = kErrorOk,          .window = 1, .sub_state = kNoControllerBox},
    {.level = kLevel, .step = 25, .box = {593, 236, 609, 250}, .move = kErrorOk,          .window = 1, .sub_state = kNoControllerBox},
    {.level = kLevel, .step = 25, .box = {379, 313, 420, 336}, .move = kErrorOk,          .window = 1, .sub_state = kBadWorkgroupBox},
    {.level = kLevel, .step = 25, .box = {593, 236, 609, 250}, .move = kErrorOk,          .window = 1, .sub_state = kBadWorkgroupBox},
    {.level = kLevel, .step = 25, .box = {367, 433, 442, 456}, .move = kDomainNext,       .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {292, 433, 367, 456}, .move = kDomainBack,       .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {445, 305, 615, 325}, .move = kWorkgroupFocus,   .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {305, 305, 387, 325}, .move = kWorkgroupFocus,   .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {445, 337, 615, 356}, .move = kDomainFocus,      .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {305, 337, 387, 356}, .move = kDomainFocus,      .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {445, 239, 615, 259}, .move = kComputerFocus,    .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 25, .box = {307, 380, 554, 398}, .move = kAccountCheck,     .window = 0, .sub_state = kReady},
    {.level = kLevel, .step = 26, .box = {367, 433, 442, 456}, .move = kFinish,           .window = 0, .sub_state = 0},
};
// clang-format on

// An error box over step 25: its code and what its OK does.
void error_box(Game& g, int code, int pending) {
    // MULTIP[1] picks the box to draw, while pending both shows it and tells kErrorOk what to do.
    // Both must be set together, since domain_boxes draws no error box while multipurposes is 0.
    g.MULTIP[1].set(static_cast<double>(code));
    g.multipurposes = pending;
    g.global._bios_time = 0;
}

void to_almost_finished(Game& g) {
    go_to_step(g, 26);
    // Finish is listed with sub_state 0, so the 1 left by step 25 has to be cleared for it to
    // answer.
    g.MULTIP[0].set(0.0);
}

// Next on step 25: a name must be there; a domain to be found on the network
// never is (no domain controller answers this setup).
void domain_next(Game& g) {
    // Only an empty string counts as missing; the form of the name is not looked at.
    const bool domain_named = !g.global._userdomain.empty();
    if (g.JNT4DType == 0) {
        if (domain_named) to_almost_finished(g);
        else error_box(g, kBadDomainBox, kNameMissing);
    } else if (g.JNT4DType == 1 || g.multipurposes2 == 1) {
        // Reached for a backup controller, or a stand-alone server with Domain chosen. A name such
        // as SALES raises box 35 and is kept after OK; an empty one raises box 31, whose OK fills
        // in a name.
        if (domain_named) error_box(g, kNoControllerBox, kControllerNotFound);
        else error_box(g, kBadDomainBox, kNameMissing);
    } else if (!g.JNT4workgroup.empty()) {
        to_almost_finished(g);
    } else {
        // OK on this box supplies a workgroup name, so a second press on Next goes through.
        error_box(g, kBadWorkgroupBox, kNameMissing);
    }
}

// Serves both the pointer and the keys. MULTIP[0] stays 1 while an error box is up, so the page's
// own buttons still match the table then; the multipurposes tests in the step 25 cases are what
// keep the page under the box still.
void own_move(Game& g, const FixedButton& b) {
    const bool stand_alone = g.JNT4DType == kStandAlone;
    switch (b.move) {
        case kBindingsNext:
            go_to_step(g, 24);
            // Makes step 24 open on its prompt instead of in the middle of a start.
            g.MULTIP[0].set(0.0);
            g.multipurposes = 0;
            break;
        case kBindingsBack:
            go_to_step(g, 20);
            g.multipurposes = 0;
            break;
        case kStartNext:
            // Starts the wait that step_start_network times: the prompt goes, Back and Next turn
            // off, and the clock has to run from 0 for the full 300 counts.
            g.MULTIP[0].set(1.0);
            g.multipurposes = 0;
            g.global._bios_time = 0;
            break;
        case kStartBack:
            go_to_step(g, 23);
            g.multipurposes = 0;
            break;
        case kDhcpClientAnswer:
            // Yes, No and the title bar's button all come here and have the same effect. The test
            // drops an answer once the question is past or an error box has taken its place.
            if (g.multipurposes != 0 || g.MULTIP[0].inum() != 0) break;
            g.JXPWactive = 0;
            g.MULTIP[0].set(1.0);
            g.global._bios_time = 0;
            break;
        case kErrorOk:
            // Both names are filled in, whichever was missing. After box 35 multipurposes is 2, so
            // the names stay as typed.
            if (g.multipurposes == kNameMissing) {
                g.global._userdomain = "DOMAIN";
                g.JNT4workgroup = "WORKGROUP";
            }
            g.multipurposes = 0;
            g.global._bios_time = 0;
            break;
        case kDomainNext:
            if (g.multipurposes == 0) domain_next(g);
            break;
        case kDomainBack:
            if (g.multipurposes != 0) break;
            go_to_step(g, 24);
            // Step 24 shows its prompt again, and the network start has to be run once more to
            // return here.
            g.MULTIP[0].set(0.0);
            break;
        case kWorkgroupFocus:
            // Setting the focus is enough to choose the workgroup, as stand_alone_form turns index
            // 1 into multipurposes2 = 0. The account tick is cleared because it belongs to a
            // domain only.
            if (stand_alone && g.multipurposes == 0) g.tabIndex = 1, g.multipurposes3 = 0;
            break;
        case kDomainFocus:
            if (stand_alone && g.multipurposes == 0) g.tabIndex = 2;
            break;
        case kComputerFocus:
            if (stand_alone && g.multipurposes == 0) g.tabIndex = 0;
            break;
        case kAccountCheck:
            // The tick can change only while Domain is chosen, matching the greyed box drawn for a
            // workgroup.
            if (stand_alone && g.multipurposes == 0 && g.multipurposes2 == 1) g.multipurposes3 = g.multipurposes3 == 0 ? 1 : 0;
            break;
        case kFinish: go_to_step(g, 27); break;
        default: break;
    }
}

}  // namespace

std::span<const FixedButton> bindings_domain_buttons() { return kDomainButtons; }

void bindings_domain_move(Game& g, const FixedButton& b) { own_move(g, b); }

// Next is listed before Back and their boxes meet at x 367, so a press that both would hold goes
// to Next.
bool bindings_domain_click(Game& g) { return press_fixed_button(g, kDomainButtons, own_move); }

}  // namespace rd
