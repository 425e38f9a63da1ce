/*
 * Settles a left press against one table of fixed buttons, which serves both the Start menu and
 * the first-run pages. JVIOLDCLICK picks the rows that apply and hands them to the shared press
 * code with own_move, which turns the pressed row's move and value into a command, a stored choice
 * or a page change. Page changes all go through turn_page, so the step clock restarts with each
 * one.
 */
#include "vista/shell/fixed_screen_click.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/ops.h"
#include "core/text_helpers.h"
#include "vista/shell/command_bank.h"

namespace rd {

namespace {

constexpr const char* kComputerNameEnd = "-PC";

bool start_row_button(const FixedButton& b) { return b.level == kDesktopLevelVista; }

// Leaving the name page forwards or the computer-name page either way puts
// the focus back on the first field.
void turn_page(Game& g, double page) {
    // Read before the new page is stored, since the focus reset depends on the page being left.
    const double from = g.global._fileloader;
    if (from == 2 || from == 3) g.global._writingin = 0;
    g.global._fileloader = page;
    g.global._bios_time = kFirstRunClock;
}

void own_move(Game& g, const FixedButton& b) {
    const int value = static_cast<int>(b.to);
    switch (b.move) {
        case kStartRowCommand: JVIMCBANK(g, value); break;
        case kStartRowCounted: screenblueadd(g); break;
        case kFocusField: g.global._writingin = value; break;
        case kPickPicture: g.userav = value; break;
        case kPickBackground: g.vistabg = value; break;
        case kTurnPage: turn_page(g, b.to); break;
        case kNameNext:
            // An empty user name keeps page 2 up and leaves the computer name untouched.
            if (g.global._username.empty()) break;
            g.global._userpc = g.global._username + kComputerNameEnd;
            turn_page(g, b.to);
            break;
        case kComputerNext:
            if (!g.global._userpc.empty()) turn_page(g, b.to);
            break;
        default: break;
    }
}

}  // namespace

std::span<const FixedButton> start_rows_vista() {
    // Stops at the first row of another level, so the Start rows must stay together at the head of
    // the table.
    const auto end = std::find_if_not(std::begin(kVistaFixedButtons), std::end(kVistaFixedButtons), start_row_button);
    return {std::begin(kVistaFixedButtons), end};
}

void JVIOLDCLICK(Game& g) {
    if (g.ops != kOpsVista) return;
    if (g.global.level == kDesktopLevelVista) {
        if (g.global._program == 1) press_fixed_button(g, start_rows_vista(), own_move);
        return;
    }
    press_fixed_button(g, kVistaFixedButtons, own_move);
}

}  // namespace rd
