#include "w2k/busy_pointer.h"

#include "core/game.h"
#include "family/classic/text_setup/text_setup.h"
#include "w2k/setup/page_table.h"
#include "w2k/steps.h"

namespace rd {

namespace {

constexpr int kArrowPointer = 0, kBusyPointer = 1;

bool text_mode_works(const Game& g) {
    switch (g.multipurposes) {
        case kTextLoading:
        case kTextFormatting:
        case kTextExamining:
        case kTextCopying: return true;
        default: return false;
    }
}

bool busy(const Game& g) {
    const double step = g.global._fileloader;
    if (g.global.level == kSetupLevel2000) {
        if (text_setup_showing(g)) return text_mode_works(g);
        if (step == kSetupRestartStep2000 || step == kSetupWaitStep2000 || step == kLastRestartStep2000) return true;
        const WizardPage* page = step == static_cast<int>(step) ? wizard_page(static_cast<int>(step)) : nullptr;
        return page && !page->back && !page->next;
    }
    return g.global.level == kSystemLevel2000 && (step == kStartingStep2000 || step == kShuttingDownStep2000);
}

}  // namespace

void set_busy_pointer_2000(Game& g) { g.global._busy = busy(g) ? kBusyPointer : kArrowPointer; }

}  // namespace rd
