// The pointer boxes of the first networking pages, in raw screen coordinates
// for the wizard at (143, 121), tried in the order listed; the first box that
// holds the pointer ends the press, also when its page's form does not let
// it act.
#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/network_intro.h"

namespace rd {

namespace {

constexpr int kLevel = 7;
constexpr int kPage = 0;

// clang-format off
constexpr FixedButton kNetworkIntroButtons[] = {
    {.level = kLevel, .step = 13, .box = {367, 433, 442, 456}, .move = kIntroNext,      .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 13, .box = {292, 433, 367, 456}, .move = kIntroBack,      .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {367, 433, 442, 456}, .move = kTakePartNext,   .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {336, 279, 472, 292}, .move = kWiredRow,       .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {296, 241, 550, 253}, .move = kTakePartRow,    .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {296, 210, 607, 223}, .move = kNoNetworkRow,   .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {336, 342, 525, 357}, .move = kRemoteRow,      .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 15, .box = {292, 433, 367, 456}, .move = kTakePartBack,   .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 16, .box = {367, 433, 442, 456}, .move = kWebServerNext,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 16, .box = {292, 433, 367, 456}, .move = kWebServerBack,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 16, .box = {336, 242, 351, 257}, .move = kWebServerCheck, .window = 0, .sub_state = kPage},
};
// clang-format on

constexpr double kServerTypeStep = 9;
constexpr int kBackupController = 1;

void own_move(Game& g, const FixedButton& b) {
    const bool controller = network_controller_form(g);
    const bool taking_part = g.multipurposes == 1;
    switch (b.move) {
        case kIntroNext:
            // Box 10 stands over the page; the page answers nothing meanwhile.
            if (g.multipurposes == 0) g.multipurposes = 1, g.global._bios_time = 0;
            break;
        case kIntroBack:
            if (g.multipurposes == 0) go_to_step(g, 12);
            break;
        case kTakePartNext:
            if (!controller && !taking_part) {
                // No network: the adapter, protocol, address, domain and
                // web-server questions are skipped.
                go_to_step(g, 26);
                g.JNT4II = 1;
            } else {
                go_to_step(g, 16);
            }
            g.multipurposes = 0, g.multipurposes2 = 0;
            break;
        case kTakePartBack:
            // A backup domain controller can never pass the domain page;
            // going back this far returns it to the choice of server type.
            if (g.JNT4DType == kBackupController) {
                go_to_step(g, kServerTypeStep);
                g.multipurposes = kBackupController;
                g.multipurposes2 = 0;
            }
            break;
        case kWiredRow:
            if (!controller && taking_part) g.multipurposes = 0;
            break;
        case kTakePartRow:
            if (!controller && !taking_part) g.multipurposes = 1, g.multipurposes2 = 0;
            break;
        case kNoNetworkRow:
            if (!controller && taking_part) g.multipurposes = 0;
            break;
        case kRemoteRow:
            if (controller || taking_part) g.multipurposes2 = g.multipurposes2 == 0 ? 1 : 0;
            break;
        case kWebServerNext:
            go_to_step(g, 17);
            g.multipurposes = 0, g.multipurposes2 = 0;
            g.multipurposes3 = 1;  // the detected adapter starts ticked
            break;
        case kWebServerBack:
            go_to_step(g, 15);
            g.multipurposes = 0;
            break;
        case kWebServerCheck: g.multipurposes = g.multipurposes == 0 ? 1 : 0; break;
        default: break;
    }
}

}  // namespace

std::span<const FixedButton> network_intro_buttons() { return kNetworkIntroButtons; }

void network_intro_move(Game& g, const FixedButton& b) { own_move(g, b); }

bool network_intro_click(Game& g) { return press_fixed_button(g, kNetworkIntroButtons, own_move); }

}  // namespace rd
