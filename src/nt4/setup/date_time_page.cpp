#include "nt4/setup/date_time_page.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/wizard_parts.h"

namespace rd {

namespace {

constexpr int kFocusSet = -8;  // multipurposes2: the page's focus is set for this visit
constexpr int kLevel = 7;

// clang-format off
constexpr FixedButton kDateTimeButtons[] = {
    {.level = kLevel, .step = kDateTimeStepNt4, .box = {239, 299, 314, 322}, .move = kDateTimeClose},  // "Close"
    {.level = kLevel, .step = kDateTimeStepNt4, .box = {383, -4, 399, 10},   .move = kDateTimeClose},  // the close button
};
// clang-format on

void close_sheet(Game& g, const FixedButton&) {
    go_to_step(g, kDisplayStepNt4);
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.MULTIP[0].set(0.0);
}

}  // namespace

void paint_date_time_page(Game& g) {
    if (g.global._fileloader != kDateTimeStepNt4) return;
    g.W31PX[0] = 0, g.W31PY[0] = 0, g.W31SX[0] = 404, g.W31SY[0] = 341;
    if (g.JXPWactive == g.window) {
        g.tabLimit = 1;
        // The step may begin with the clock at 50 (the web server's setup
        // cancelled), so the focus is set once by a marker, not at clock 1.
        if (g.global._bios_time > 1 && g.multipurposes2 != kFocusSet) {
            g.tabIndex = -1, g.tabChoise = 0;
            g.multipurposes2 = kFocusSet;
        }
    }
    g.cv.sprite("JNT4timezone1", 0, win_x(g) + 2, win_y(g) + 21);
    button_in(g, 239, 308, 75, "Close", true, 0);
    button_in(g, 320, 308, 75, "Cancel", false, 1);
}

std::span<const FixedButton> date_time_page_buttons() { return kDateTimeButtons; }

void date_time_page_move(Game& g, const FixedButton& b) { close_sheet(g, b); }

bool date_time_page_click(Game& g) { return press_fixed_button(g, kDateTimeButtons, close_sheet); }

}  // namespace rd
