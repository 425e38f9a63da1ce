#include "nt4/desktop/content.h"

#include "core/content_rows.h"
#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/run_box.h"
#include "nt4/setup/setup_phase.h"
#include "nt4/look/buttons.h"
#include "nt4/windows/calculator.h"
#include "nt4/windows/card_game.h"
#include "nt4/windows/clock.h"
#include "nt4/windows/mine_game.h"

namespace rd {

namespace {

// clang-format off
constexpr ContentRow kFirstLink[] = {
    {.w = kSetupWindowNt4, .paint = paint_nt4_setup_page},  // the setup wizard
    {.w = kMineGameNt4,    .paint = paint_mine_game_nt4},   // Minesweeper
};

constexpr ContentRow kProgramLink[] = {
    {.w = kRunBoxNt4,      .paint = paint_run_box_nt4},        // Run
    {.w = kRunErrorBoxNt4, .paint = paint_run_error_box_nt4},  // the run-error box
    {.w = kCardGameNt4,    .paint = paint_card_game_nt4},      // Solitaire
    {.w = kClockWindowNt4, .paint = paint_clock_nt4},          // Clock
    {.w = kCalculatorWindowNt4, .paint = paint_calculator_nt4},  // Calculator
};
// clang-format on

}  // namespace

void JNT4CON(Game& g, int /*w*/) {
    paint_content_row(kFirstLink, g);
    JNT4CON2(g);
}

void JNT4CON2(Game& g) { paint_content_row(kProgramLink, g); }

}  // namespace rd
