/*
 * Drives the graphical setup as a state machine whose state is the step in _fileloader.
 * setup_phase_2000 passes the steps that end by time, setup_click_2000 sends presses through
 * kButtons to own_move, and paint_setup_2000 picks the screen for the same step. The text mode is
 * asked first in painting and clicking, and takes both over while it shows. multipurposes is
 * shared with the pages: a frame count on timed pages, the error box's flag on the name page.
 */
#include "w2k/setup/setup_flow.h"

#include "core/game.h"
#include "core/screens/boot_record.h"
#include "family/classic/text_setup/text_setup.h"
#include "family/classic/window_frame.h"
#include "w2k/frame/descriptor.h"
#include "w2k/frame/window_frame.h"
#include "w2k/look/look_2000.h"
#include "w2k/setup/setup_pages.h"
#include "w2k/start/first_start.h"
#include "w2k/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr Rect kWaitBox   = Rect::sized(224, 228, 352, 143);
constexpr Rect kErrorBox  = Rect::sized(191, 228, 418, 144);

enum Move : int { kPageMove = 1, kNameNext, kClearError, kFinish };

constexpr FixedButton back(int step, int to) {
    return {.level = kSetupLevel2000, .step = static_cast<double>(step), .box = raw_box(kWizardRect, kBackButton), .move = kPageMove, .to = static_cast<double>(to), .window = kSetupWindow2000};
}
// The box is fixed to kWizardRect, so window 0 must stand there for a press to land on the drawn
// button. The name page and Finish pass their own move; the others just change the page.
constexpr FixedButton next(int step, int to, int move = kPageMove) {
    return {.level = kSetupLevel2000, .step = static_cast<double>(step), .box = raw_box(kWizardRect, kNextButton), .move = move, .to = static_cast<double>(to), .window = kSetupWindow2000};
}
// Leaves out a target step, since kClearError does not read one: the name page stays under the
// box.
constexpr FixedButton on_error(const Rect& b) {
    return {.level = kSetupLevel2000, .step = kNamePageStep2000, .box = raw_box(kErrorBox, b), .move = kClearError, .window = kSmallBox2000, .sub_state = kErrorBox2000};
}
// Counted from the box's right edge and relative to its origin, as raw_box adds the corner of
// kErrorBox.
constexpr Rect kErrorCloseBox = Rect::sized(kErrorBox.x2 - kErrorBox.x1 - kNtCaptionPlaces.close, kNtCaptionPlaces.top, kNtCaptionButtonW, 14);

// Along the page order 3, 4, 5, 6, 8, 9, 10, 13, 14, 15, 16, where a button is enabled.
constexpr FixedButton kButtons[] = {
    next(3, 4),
    back(5, 4), next(5, 6),
    back(6, 5), next(6, 8, kNameNext),
    back(8, 6), next(8, 9),
    back(9, 8), next(9, 10),
    next(kCompletingStep2000, kLastRestartStep2000, kFinish),
    on_error(kErrorOkButton),
    on_error(kErrorCloseBox),
};
// clang-format on

bool at(const Game& g, int step) { return g.global.level == kSetupLevel2000 && g.global._fileloader == step; }

void place(Game& g, int w, const Rect& r) {
    g.W31PX[w] = r.x1, g.W31PY[w] = r.y1, g.W31SX[w] = r.x2 - r.x1, g.W31SY[w] = r.y2 - r.y1;
}

// Zeroing multipurposes keeps one page's count, or the name page's error flag, from being taken
// for the next page's count.
void move_to_page(Game& g, double step) {
    go_to_step(g, step);
    g.multipurposes = 0;
    g.JXPWactive = kSetupWindow2000;
}

void own_move(Game& g, const FixedButton& b) {
    switch (b.move) {
        case kPageMove: move_to_page(g, b.to); break;
        // The step stays at the name page when the name is empty, and name_page sees the 1 at its
        // next draw. A name of spaces alone is not empty and passes.
        case kNameNext:
            // Setup cannot go on without a name: the error box comes up over the page.
            if (g.global._username.empty()) g.multipurposes = 1;
            else move_to_page(g, b.to);
            break;
        case kClearError:
            g.multipurposes = 0;
            g.JXPWactive = kSetupWindow2000;
            break;
        case kFinish:
            complete_setup(g);
            move_to_page(g, b.to);
            break;
        default: break;
    }
}

}  // namespace

void enter_2000_setup(Game& g) {
    g.global._fileloader = kTextModeStep2000;
    g.JXPWactive = kSetupWindow2000;
    start_text_setup(g);
}

void setup_phase_2000(Game& g) {
    // The comparison is strict, so a step passes once the time exceeds its length, not when it
    // equals it.
    if (at(g, kSetupRestartStep2000) && g.global._bios_time > kRestartFrames2000) {
        go_to_step(g, kSetupWaitStep2000);
        place(g, kSetupWindow2000, kWaitBox);
    } else if (at(g, kSetupWaitStep2000) && g.global._bios_time > kSetupWaitFrames2000) {
        move_to_page(g, kFirstPageStep2000);
        // move_to_page leaves multipurposes2 alone, and the final-tasks page reads it as the
        // running task's index, so it starts at 0 here.
        g.multipurposes2 = 0;
        place(g, kSetupWindow2000, kWizardRect);
    } else if (at(g, kLastRestartStep2000) && g.global._bios_time > kRestartFrames2000) {
        start_network_wizard(g);
    }
}

void paint_setup_2000(Game& g) {
    if (text_setup_showing(g)) {
        paint_text_setup(g);
        return;
    }
    // The same two steps hide the pointer in setup_pointer_hidden_2000, so the black screen stays
    // bare.
    if (at(g, kSetupRestartStep2000) || at(g, kLastRestartStep2000)) {
        g.cv.clear(0);
        return;
    }
    g.cv.clear(look_2000::kDesktopBlue);
    J2KWC(g, kSetupWindow2000);
}

std::span<const FixedButton> setup_buttons_2000() { return kButtons; }

void setup_click_2000(Game& g) {
    if (text_setup_showing(g)) text_setup_click(g);
    else press_fixed_button(g, kButtons, own_move);
}

bool setup_pointer_hidden_2000(const Game& g) { return at(g, kSetupRestartStep2000) || at(g, kLastRestartStep2000); }

}  // namespace rd
