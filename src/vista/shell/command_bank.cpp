/*
 * Turns a command number into an open window and then closes the menus. JVIMCBANK first offers the
 * number to the Start menu's cascades, then looks for the table row whose range holds it, and
 * carry_out works out the window and hands it to the program opener. command_window_vista reads
 * the same table, so asking and acting agree on the window. MULTIP, one value for each window, is
 * shared with the descriptor and the command bar.
 */
#include "vista/shell/command_bank.h"

#include <algorithm>
#include <iterator>

#include "core/default_geometry.h"
#include "core/game.h"
#include "core/menu_layout.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"

namespace rd {

namespace {

constexpr int kNoVariant = -1;
constexpr int kPurbleMainScreen = 0;

// Commands first..last open windows window..window + (last - first); a
// dialog row first puts the window on its own rectangle in its variant.
struct Command {
    int first, last;
    int window;
    int variant = kNoVariant;  // MULTIP[window] before it opens
    Rect box{};                // with a variant: where the dialog shows
};

// clang-format off
constexpr Command kCommands[] = {
    {.first = 1,   .last = 1,   .window = 0},
    {.first = 2,   .last = 2,   .window = 1},
    {.first = 3,   .last = 3,   .window = kRunBoxVista},
    {.first = 4,   .last = 4,   .window = kCalculatorVista},
    {.first = 5,   .last = 5,   .window = kFullScreenVista},
    {.first = 6,   .last = 6,   .window = 8},
    {.first = 8,   .last = 30,  .window = 10},
    {.first = 31,  .last = 31,  .window = kMediaCenterVista},
    {.first = 32,  .last = 32,  .window = 36},
    {.first = 33,  .last = 33,  .window = 33},
    {.first = 34,  .last = 34,  .window = 35},
    {.first = 35,  .last = 43,  .window = 37},
    {.first = 44,  .last = 44,  .window = kPurblePlaceVista},
    {.first = 45,  .last = 50,  .window = 48},
    {.first = 51,  .last = 51,  .window = 2},
    {.first = 52,  .last = 52,  .window = kDiskPropertiesVista},
    {.first = 53,  .last = 57,  .window = 54},
    {.first = 100, .last = 100, .window = kDialogHostVista, .variant = 2, .box = Rect::sized(88,  122, 305, 116)},  // "Insert disk"
    {.first = 101, .last = 101, .window = kDialogHostVista, .variant = 3, .box = Rect::sized(88,  122, 305, 116)},  // "Insert disk"
    {.first = 102, .last = 102, .window = kDialogHostVista, .variant = 6, .box = Rect::sized(105, 75,  270, 210)},  // "Select Difficulty"
    {.first = 103, .last = 103, .window = kDialogHostVista, .variant = 5, .box = Rect::sized(79,  96,  298, 140)},  // software rendering
};
// clang-format on

void carry_out(Game& g, const Command& c, int n) {
    // The offset in the command range is the offset in the windows: command 12 lies in 8 to 30, so
    // it opens 10 + (12 - 8) = 14, Music.
    const int w = c.window + (n - c.first);
    if (c.variant != kNoVariant) {
        place_window(g, w, c.box);
        // Set before the opener runs, because JVIEXT picks the dialog host's row by this value.
        g.MULTIP[w].set(c.variant);
    }
    JVIPROGOPENER(g, w);
    // Purble Place always comes back on its main screen.
    if (w == kPurblePlaceVista) g.MULTIP[w].set(kPurbleMainScreen);
}

void close_menus(Game& g) {
    close_menu_levels(g);
    if (g.global._program > 0) g.global._program = 0;
}

const Command* command_of(int n) {
    // The ranges do not overlap, so at most one row matches and the order of the rows is free; 7
    // and 58 to 99 lie in none.
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [n](const Command& c) { return n >= c.first && n <= c.last; });
    return it == std::end(kCommands) ? nullptr : it;
}

}  // namespace

int command_window_vista(int n) {
    const Command* c = command_of(n);
    return c ? c->window + (n - c->first) : -1;
}

void JVIMCBANK(Game& g, int n) {
    // A cascade number leaves here, before close_menus, or the level it has just opened would
    // close at once.
    if (n <= 0 || open_start_cascade(g, n)) return;
    if (const Command* c = command_of(n)) carry_out(g, *c, n);
    close_menus(g);
}

}  // namespace rd
