#include "w2k/frame/descriptor.h"

#include "core/descriptor_table.h"
#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kSetupTitle  = "Windows 2000 Professional Setup";
constexpr const char* kWizardTitle = "Network Identification Wizard";

// The setup window lets no one close it: no close box while it waits for
// the wizard (steps up to 2), a greyed one on the wizard's pages.
constexpr DescriptorRow kSetupWaiting = {.w = kSetupWindow2000, .title = kSetupTitle,  .close = -1};
constexpr DescriptorRow kSetupPages   = {.w = kSetupWindow2000, .title = kSetupTitle,  .close = 0};
// The network wizard likewise, but only its first step (2) goes without one.
constexpr DescriptorRow kWizardFirst  = {.w = kNetworkWizard2000, .title = kWizardTitle, .close = -1};
constexpr DescriptorRow kWizardPages  = {.w = kNetworkWizard2000, .title = kWizardTitle, .close = 0};

// Window 1 by MULTIP[1] (w holds the variant).
constexpr DescriptorRow kSmallBoxRows[] = {
    {.w = kErrorBox2000,        .title = "Error"},
    {.w = kStartingBox2000,     .title = "Please wait...",  .close = -1},
    {.w = kShuttingDownBox2000, .title = "Please wait...",  .close = -1},
};
// clang-format on

}  // namespace

void J2KWEXT(Game& g, int w) {
    reset_descriptor(g);
    const double step = g.global._fileloader;
    switch (w) {
        case kSetupWindow2000: apply_descriptor_row(g, step <= 2 ? kSetupWaiting : kSetupPages); break;
        case kSmallBox2000:
            // A variant reads its sub-state as a number (a text reads as 0).
            if (const DescriptorRow* r = find_descriptor_row(kSmallBoxRows, g.MULTIP[kSmallBox2000].num()))
                apply_descriptor_row(g, *r);
            break;
        case kNetworkWizard2000: apply_descriptor_row(g, step == 2 ? kWizardFirst : kWizardPages); break;
        default: break;
    }
    copy_caption_buttons(g, w);
}

}  // namespace rd
