/*
 * Handles presses in the one Solitaire dialog window that serves as either the card back chooser
 * or the options, as MULTIP of the window tells. A press on a back or an option records the choice
 * and leaves the dialog open; OK calls the engine's apply function and then closes, while Cancel
 * closes without applying.
 */
#include "xp/programs/card_dialog_clicks.h"

#include "core/engines/engines.h"
#include "xp/programs/window_hit.h"
#include "xp/shell/lifecycle.h"

namespace rd {

namespace {

constexpr int kCardBacks = 11, kOptions = 12;
// The close codes that close the dialog in each variant.
constexpr double kCloseCardBacks = 14.11, kCloseOptions = 14.12;

// Twelve backs in two rows of six: backs 3 to 8 above, 9 to 14 below.
constexpr int kFirstBack = 3, kBacksPerRow = 6;
constexpr int kBackLeft = 14, kBackStep = 42, kBackW = 39;
constexpr int kBackRowTops[] = {36, 107};
constexpr int kBackH = 68;

// clang-format off
constexpr Rect kBacksOk       = {.x1 = 69,  .y1 = 184, .x2 = 124, .y2 = 201};
constexpr Rect kBacksCancel   = {.x1 = 144, .y1 = 184, .x2 = 199, .y2 = 201};
constexpr Rect kOptionsOk     = {.x1 = 43,  .y1 = 153, .x2 = 98,  .y2 = 170};
constexpr Rect kOptionsCancel = {.x1 = 103, .y1 = 153, .x2 = 158, .y2 = 170};

struct OptionBox {
    Rect box;
    CardOption option;
};
// No two boxes overlap, so a press matches at most one option.
constexpr OptionBox kOptionBoxes[] = {
    {.box = {.x1 = 12,  .y1 = 38,  .x2 = 93,  .y2 = 50},  .option = CardOption::DrawOne},
    {.box = {.x1 = 12,  .y1 = 57,  .x2 = 93,  .y2 = 69},  .option = CardOption::DrawThree},
    {.box = {.x1 = 12,  .y1 = 89,  .x2 = 93,  .y2 = 101}, .option = CardOption::Timed},
    {.box = {.x1 = 12,  .y1 = 108, .x2 = 93,  .y2 = 120}, .option = CardOption::StatusBar},
    {.box = {.x1 = 12,  .y1 = 127, .x2 = 93,  .y2 = 139}, .option = CardOption::Outline},
    {.box = {.x1 = 111, .y1 = 38,  .x2 = 181, .y2 = 50},  .option = CardOption::Standard},
    {.box = {.x1 = 111, .y1 = 57,  .x2 = 181, .y2 = 69},  .option = CardOption::Vegas},
    {.box = {.x1 = 111, .y1 = 76,  .x2 = 181, .y2 = 88},  .option = CardOption::NoScore},
    {.box = {.x1 = 111, .y1 = 108, .x2 = 181, .y2 = 128}, .option = CardOption::KeepScore},
};
// clang-format on

Rect back_box(int n) {
    // Back 10 gives 10 - 3 = 7, so column 1 of row 1, and its box runs from 56 to 95 across and
    // 107 to 175 down. Only backs 3 to 14 are valid, as kBackRowTops has just two rows.
    const int i = (n - kFirstBack) % kBacksPerRow, row = (n - kFirstBack) / kBacksPerRow;
    const int x = kBackLeft + kBackStep * i;
    return {.x1 = x, .y1 = kBackRowTops[row], .x2 = x + kBackW, .y2 = kBackRowTops[row] + kBackH};
}

void press_card_backs(Game& g, int w) {
    // The search needs no early end: the boxes stand 3 px apart, so one back at most matches. The
    // pick waits in JXPSOLTMPBCK until OK.
    for (int n = kFirstBack; n < kFirstBack + 2 * kBacksPerRow; ++n)
        if (on_window_box(g, w, back_box(n))) g.JXPSOLTMPBCK = n;
    if (on_window_box(g, w, kBacksOk)) {
        apply_card_back(g);
        JXPPROGCLOSER(g, kCloseCardBacks, kClose);
    } else if (on_window_box(g, w, kBacksCancel)) {
        JXPPROGCLOSER(g, kCloseCardBacks, kClose);
    }
}

void press_options(Game& g, int w) {
    for (const OptionBox& b : kOptionBoxes)
        if (on_window_box(g, w, b.box)) choose_card_option(g, b.option);
    if (on_window_box(g, w, kOptionsOk)) {
        apply_card_options(g);
        JXPPROGCLOSER(g, kCloseOptions, kClose);
    } else if (on_window_box(g, w, kOptionsCancel)) {
        JXPPROGCLOSER(g, kCloseOptions, kClose);
    }
}

}  // namespace

// With any other value in MULTIP the press does nothing.
void press_card_dialog_xp(Game& g, int w) {
    if (g.MULTIP[w].equals(kCardBacks)) press_card_backs(g, w);
    else if (g.MULTIP[w].equals(kOptions)) press_options(g, w);
}

}  // namespace rd
