#include "w2k/frame/content.h"

#include "core/game.h"
#include "w2k/frame/descriptor.h"
#include "w2k/setup/setup_pages.h"
#include "w2k/start/network_wizard.h"
#include "w2k/start/wait_box.h"

namespace rd {

void J2KCON(Game& g, int) {
    switch (g.window) {
        case kSetupWindow2000: paint_setup_page(g); break;
        case kSmallBox2000: {
            const double variant = g.MULTIP[kSmallBox2000].num();
            if (variant == kErrorBox2000) paint_setup_error_box(g);
            else if (variant == kStartingBox2000 || variant == kShuttingDownBox2000) wait_box(g);
            break;
        }
        case kNetworkWizard2000: paint_network_wizard_page(g); break;
        default: break;
    }
}

}  // namespace rd
