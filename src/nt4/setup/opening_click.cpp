// The pointer boxes of the opening pages, in raw screen coordinates as the
// setup computed them for the wizard at (143, 121): they lie above the drawn
// controls, 9 px for the wizard's buttons.
#include <iterator>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/opening_pages.h"

namespace rd {

namespace {

// The table's rows share this level, the one at which the controller runs the NT 4.0 setup.
constexpr int kLevel = 7;

// clang-format off
constexpr FixedButton kOpeningButtons[] = {
    {.level = kLevel, .step = 2.5, .box = {352, 334, 395, 359}, .move = kAskFilesNeeded, .window = 1, .sub_state = kInsertDiskBox},
    {.level = kLevel, .step = 2.5, .box = {400, 334, 444, 359}, .move = kAskAgain,       .window = 1, .sub_state = kInsertDiskBox},
    {.level = kLevel, .step = 2.5, .box = {591, 215, 609, 231}, .move = kAskAgain,       .window = 1, .sub_state = kInsertDiskBox},
    {.level = kLevel, .step = 2.5, .box = {711, 394, 772, 417}, .move = kStartCopying,   .window = 1, .sub_state = kFilesNeededBox},
    {.level = kLevel, .step = 2.5, .box = {711, 422, 772, 445}, .move = kAskAgain,       .window = 1, .sub_state = kFilesNeededBox},
    {.level = kLevel, .step = 2.5, .box = {711, 482, 772, 505}, .move = kAskAgain,       .window = 1, .sub_state = kFilesNeededBox},
    {.level = kLevel, .step = 2.5, .box = {763, 351, 779, 375}, .move = kAskAgain,       .window = 1, .sub_state = kFilesNeededBox},
    {.level = kLevel, .step = 3,   .box = {367, 433, 442, 456}, .to = 4},
    {.level = kLevel, .step = 5,   .box = {379, 313, 420, 336}, .move = kNameOk,         .window = 1, .sub_state = kNameErrorBox},
    {.level = kLevel, .step = 5,   .box = {552, 236, 568, 250}, .move = kNameOk,         .window = 1, .sub_state = kNameErrorBox},
    {.level = kLevel, .step = 5,   .box = {367, 433, 442, 456}, .move = kNameNext,       .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 5,   .box = {292, 433, 367, 456}, .to = 3,                 .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 5,   .box = {295, 363, 576, 384}, .move = kFocusCompany,   .window = 0, .sub_state = 0},
    {.level = kLevel, .step = 5,   .box = {295, 318, 576, 338}, .move = kFocusName,      .window = 0, .sub_state = 0},
};
// clang-format on

void copy_phase(Game& g, int phase) {
    // step_copying reads the phase back from MULTIP[0] on its next paint. The clock restarts along
    // with it because the phases' waits count from their own start: without the reset, a cancelled
    // box could come straight back and a copy could end early.
    g.MULTIP[0].set(static_cast<double>(phase));
    g.global._bios_time = 0;
}

}  // namespace

std::span<const FixedButton> opening_page_buttons() { return kOpeningButtons; }

// Moves only change state; the painters show the result. Rows that name a step in .to instead of a
// .move have no case here.
void opening_page_move(Game& g, const FixedButton& b) {
    switch (b.move) {
        case kAskFilesNeeded: copy_phase(g, kCopyPhaseNeeded); break;
        // The box is not reopened here: the phase goes back to waiting, and step_copying brings up
        // Insert Disk once the clock passes 25.
        case kAskAgain: copy_phase(g, kCopyPhaseWaiting); break;
        case kStartCopying: copy_phase(g, kCopyPhaseCopying); break;
        case kNameNext:
            // Only the name is required; an empty company does not stop the page.
            if (!g.global._username.empty()) {
                go_to_step(g, 7);
                g.mecolor = 0;
            } else {
                // The step stays at 5, and step_name draws the error box for as long as
                // multipurposes is above 0.
                g.multipurposes = 1;
                g.global._bios_time = 0;
            }
            break;
        // Clearing the flag is enough to close the box: the next paint leaves it out and makes the
        // page active again.
        case kNameOk:
            g.multipurposes = 0;
            g.global._bios_time = 0;
            break;
        // 0 and 1 are the indexes step_name gives its two text fields, so the two files must
        // change together.
        case kFocusName: g.tabIndex = 0; break;
        case kFocusCompany: g.tabIndex = 1; break;
        default: break;
    }
}

bool opening_page_click(Game& g) { return press_fixed_button(g, kOpeningButtons, opening_page_move); }

}  // namespace rd
