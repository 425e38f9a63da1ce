// The pointer boxes of the adapter pages, box 11, the setup help and its
// printer error, in raw screen coordinates, tried in the order listed. Step
// 21 answers only once its box is up.
#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/setup/network_adapters.h"

namespace rd {

namespace {

constexpr int kLevel = 7;
constexpr int kPage = 0;
// Tied to kInstallFrames: step_install first shows the box at clock 151. If the wait grows, this
// must grow too, or presses would reach a box that is not up yet.
constexpr int kBoxUp = 151;  // step 21's presses count once the clock is past this
// Matches wherever the press falls, so an entry that uses it must stand after the exact boxes of
// its window or it would take their presses.
constexpr Rect kAnywhere = {0, 0, 100000, 100000};

// clang-format off
constexpr FixedButton kAdapterButtons[] = {
    {.level = kLevel, .step = 17, .box = {367, 433, 442, 456}, .move = kAdapterNext,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 17, .box = {292, 433, 367, 456}, .move = kAdapterBack,  .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 17, .box = {292, 209, 395, 234}, .move = kSearch,       .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 17, .box = {297, 264, 308, 275}, .move = kAdapterCheck, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 17, .box = {295, 261, 612, 279}, .move = kAdapterRow,   .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 18, .box = {367, 433, 442, 456}, .move = kListNext, .to = 19, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 18, .box = {292, 433, 367, 456}, .move = kListBack, .to = 17, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 19, .box = {367, 433, 442, 456}, .move = kListNext, .to = 20, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 19, .box = {292, 433, 367, 456}, .move = kListBack, .to = 18, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 20, .box = {367, 433, 442, 456}, .move = kListNext, .to = 21, .window = 0, .sub_state = kPage},
    {.level = kLevel, .step = 20, .box = {292, 433, 367, 456}, .move = kListBack, .to = 19, .window = 0, .sub_state = kPage},
    // box 11 (window 1 active), its list open or closed
    {.level = kLevel, .step = 21, .box = {575, 251, 652, 278}, .move = kContinue,  .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = {575, 313, 652, 340}, .move = kAdapterHelp,      .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = {575, 282, 652, 309}, .move = kAdapterCancel,    .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = {284, 250, 561, 271}, .move = kOpenList,  .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = {545, 272, 561, 288}, .move = kListUp,    .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = {545, 321, 561, 338}, .move = kListDown,  .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    {.level = kLevel, .step = 21, .box = kAnywhere,            .move = kCloseList, .deaf_until = kBoxUp, .window = 1, .sub_state = kCableTypeBox},
    // the help's printer error (window 3)
    {.level = kLevel, .step = 21, .box = {378, 313, 420, 337}, .move = kPrinterOk, .deaf_until = kBoxUp, .window = 3},
    {.level = kLevel, .step = 21, .box = {590, 237, 606, 251}, .move = kPrinterOk, .deaf_until = kBoxUp, .window = 3},
    // the help window (window 2, with or without a definition open)
    {.level = kLevel, .step = 21, .box = {541, 43, 557, 56},   .move = kHelpClose,   .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {256, 81, 306, 102},  .move = kHelpForward, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {356, 81, 406, 102},  .move = kHelpBack,    .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 189, 351, 203}, .move = kHelpTerm, .to = 1, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 205, 351, 219}, .move = kHelpTerm, .to = 2, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 221, 416, 235}, .move = kHelpTerm, .to = 3, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 237, 426, 251}, .move = kHelpTerm, .to = 4, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 253, 295, 267}, .move = kHelpTerm, .to = 5, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {262, 269, 288, 283}, .move = kHelpTerm, .to = 6, .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = {405, 81, 456, 102},  .move = kHelpPrint,   .deaf_until = kBoxUp},
    {.level = kLevel, .step = 21, .box = kAnywhere,            .move = kHelpElsewhere, .deaf_until = kBoxUp},
};
// clang-format on

constexpr int kHelpWindow = 2;

// Relies on the order of AdapterMove: the help's moves are the unbroken run from kHelpClose to
// kHelpElsewhere. kPrinterOk must stay outside it, because it has to work while window 3 is
// active.
bool help_move(int move) { return move >= kHelpClose && move <= kHelpElsewhere; }

// Carries out a move by changing the state; the painters show the result. Mouse presses and
// network_adapters_move both come through here, so conditions tested here hold for both.
void own_move(Game& g, const FixedButton& b) {
    // The help's entries in the table name no window. This test keeps a press beside the printer
    // error from working the help underneath.
    if (help_move(b.move) && g.JXPWactive != kHelpWindow) return;
    const int state = g.multipurposes;
    // Has its meaning only for the moves of step 17. At step 21 the same numbers stand for states
    // of box 11, whose moves do not use it.
    const bool found = state == kAdapterOneFound || state == kAdapterNoMore;
    switch (b.move) {
        case kAdapterNext:
            // Next needs a finished search and a ticked adapter, just as the page draws it.
            // Otherwise the press has no effect.
            if (found && g.multipurposes3 == 1) go_to_step(g, 18), g.multipurposes = 0;
            break;
        case kAdapterBack:
            // Answers also while drawn greyed during a search.
            go_to_step(g, 16);
            // At step 16 the value 0 means that the web server's box is ticked.
            g.multipurposes = 0;
            break;
        case kSearch:
            // A press on the greyed button (or where it stood) starts the wait again.
            g.global._bios_time = 0;
            // Starts the first search from 0 and the second from 2. In the other states only the
            // clock restarts and the state stays.
            if (state == kAdapterNotSearched || state == kAdapterOneFound) g.multipurposes = state + 1;
            break;
        case kAdapterCheck:
            // The check box lies inside the row's rectangle and is listed before it, so a press on
            // it toggles the tick and also selects the row.
            if (found) g.multipurposes3 = g.multipurposes3 == 0 ? 1 : 0, g.multipurposes2 = 1;
            break;
        case kAdapterRow:
            // Selecting the row does not tick it, so Next stays disabled until the box itself is
            // pressed.
            if (found) g.multipurposes2 = 1;
            break;
        case kListNext:
        case kListBack:
            go_to_step(g, b.to);
            // Zero is the starting state of whichever page follows: no search yet at step 17, box
            // 11 with its list closed at step 21.
            g.multipurposes = 0;
            break;
        // Only marks the box as finished; cable_box makes the move to step 22 when it next paints.
        case kContinue: g.multipurposes = kCableBoxContinue; break;
        case kAdapterHelp:
            g.multipurposes = kCableBoxHelp;
            // From here multipurposes3 counts steps through the help's history, so the tick left
            // from step 17 has to be cleared or the help's button would show its other frame at
            // once.
            g.multipurposes3 = 0;
            g.tabIndex = -1, g.tabChoise = -1;
            break;
        case kAdapterCancel:
            // The installation's wait runs again, and the box comes back after it.
            g.multipurposes = kCableBoxAlone;
            // step_install falls back into its busy branch, and presses are ignored until the
            // clock has passed kBoxUp again.
            g.global._bios_time = 0;
            break;
        case kOpenList:
        // Opening and scrolling up lead to the same state, so the list opens at its top each time.
        case kListUp: g.multipurposes = kCableListTop; break;
        case kListDown: g.multipurposes = kCableListEnd; break;
        // Also reached by a press on a list entry, since the entries have no boxes of their own;
        // the list closes and no choice is stored.
        case kCloseList: g.multipurposes = kCableBoxAlone; break;
        case kHelpClose:
            g.multipurposes = kCableBoxAlone;
            // Hands the focus back to box 11 at once, so its buttons need not wait for the next
            // paint.
            g.JXPWactive = 1;
            break;
        case kHelpForward: ++g.multipurposes3; break;
        case kHelpBack:
            // Stops at zero: after two forward moves, two back moves reach 0 and a third changes
            // nothing.
            if (g.multipurposes3 > 0) --g.multipurposes3;
            break;
        // Replaces a definition that is already open, because a single value holds the current
        // popup.
        case kHelpTerm: g.MULTIP[2].set(b.to); break;
        case kHelpPrint: g.MULTIP[2].set(static_cast<double>(kHelpPrinterDialog)); break;
        case kHelpElsewhere: g.MULTIP[2].set(0.0); break;
        case kPrinterOk:
            // Clearing the 7 removes the error and makes cable_box_focus answer 2, in agreement
            // with the active window set next.
            g.MULTIP[2].set(0.0);
            g.JXPWactive = kHelpWindow;
            break;
        default: break;
    }
}

}  // namespace

// The table is a constant of static lifetime, so the span stays valid after the call.
std::span<const FixedButton> network_adapters_buttons() { return kAdapterButtons; }

// Applies the move without comparing the button's rectangle, step or clock limit; choosing a
// button that is valid at the moment is up to the caller.
void network_adapters_move(Game& g, const FixedButton& b) { own_move(g, b); }

bool network_adapters_click(Game& g) { return press_fixed_button(g, kAdapterButtons, own_move); }

}  // namespace rd
