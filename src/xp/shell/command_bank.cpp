/*
 * Turns a command number into an action by looking it up in kCommands. Rows that open a window may
 * first set its variant or pane; a number without a row goes to the shared window-menu commands,
 * with this edition's closer passed along. Once the command is carried out the menus are closed,
 * except after a cascade, which returns early to keep them open.
 */
#include "xp/shell/command_bank.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/window_lifecycle.h"
#include "core/window_menu.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/lifecycle.h"

namespace rd {

namespace {

enum class Action { Open, Close, Deal, ToggleDriveContents, Cascade };

// Variant 0 is a real one, used by command 7, so "leave it as it was" needs a value outside the
// variants.
constexpr int kNoVariant = -1;
constexpr int kLocalDisk = 16;
constexpr int kMyDocuments = 1;
constexpr int kFolderTreePane = 2;

// A row with just n and window opens that window and leaves its variant and pane untouched.
struct Command {
    int n;
    Action action = Action::Open;
    int window = -1;           // the window opened or closed
    int variant = kNoVariant;  // MULTIP[window] set before it opens
    int pane = -1;             // MULTIPSRCH[window] set before it opens, -1 as it was
    int level = 0;             // the menu level a cascade opens
};

// clang-format off
constexpr Command kCommands[] = {
    {.n = 1,    .action = Action::Deal},
    {.n = 2,    .window = kSharedDialogXp,  .variant = 11},   // "Select Card Back"
    {.n = 3,    .window = kSharedDialogXp,  .variant = 12},   // "Options"
    {.n = 4,    .action = Action::Close,    .window = kSolitaireXp},
    {.n = 5,    .window = kAboutBoxXp,      .variant = 3},    // "About Solitaire"
    {.n = 6,    .window = kSharedDialogXp,  .variant = 3},    // "Windows Media Configuration Manager"
    {.n = 7,    .window = kSharedDialogXp,  .variant = 0},    // the Messenger sign-in
    {.n = 9,    .window = kSharedDialogXp,  .variant = 13},   // "Insert disk"
    {.n = 10,   .window = 0},
    {.n = 11,   .window = 1},
    {.n = 12,   .window = 2},
    {.n = 13,   .window = 3},
    {.n = 14,   .window = 4},
    {.n = 16,   .window = 6},
    {.n = 18,   .window = 16},
    {.n = 20,   .window = 26},
    {.n = 21,   .window = 28},
    {.n = 22,   .window = 30},
    {.n = 24,   .window = 33},
    {.n = 31,   .window = 31},
    {.n = 51,   .window = kSharedDialogXp,  .variant = 14},   // "Insert disk"
    {.n = 52,   .action = Action::ToggleDriveContents},
    {.n = 70,   .window = 7},
    {.n = 72,   .window = 9},
    {.n = 73,   .window = 11},
    {.n = 74,   .window = 12},
    {.n = 75,   .window = 13},
    {.n = 77,   .window = 17},
    {.n = 78,   .window = kRunBoxXp},
    {.n = 79,   .window = 19},
    {.n = 80,   .window = 20},
    {.n = 81,   .window = 21},
    {.n = 82,   .window = 22},
    {.n = 84,   .window = 24},
    {.n = 85,   .window = 27},                                // the Start menu's third program row
    {.n = 86,   .window = 28},
    {.n = 87,   .window = 29},
    {.n = 88,   .window = 10},
    {.n = 89,   .window = kRunErrorBoxXp},
    {.n = 90,   .window = kMyDocuments,     .pane = kFolderTreePane},  // "Windows Explorer"
    {.n = 900,  .action = Action::Cascade,    .level = 2},
    {.n = 901,  .action = Action::Cascade,    .level = 2},
    {.n = 902,  .action = Action::Cascade,    .level = 2},
    {.n = 903,  .action = Action::Cascade,    .level = 3},
    {.n = 904,  .action = Action::Cascade,    .level = 3},
    {.n = 905,  .action = Action::Cascade,    .level = 3},
    {.n = 906,  .action = Action::Cascade,    .level = 3},
};
// clang-format on

// Level 2 holds the programs menu's cascades, opened from the Start menu's
// table (selector 1); level 3 those of Accessories (selector 2).
void open_cascade(Game& g, int n, int level) {
    // The command number doubles as the name of the open cascade, and the second field records the
    // table it came from: command 903 sets JXPOPENMENU3 to 903 and JXPOPENMENU3P to 2.
    if (level == 2) {
        g.JXPOPENMENU2 = n;
        g.JXPOPENMENU2P = 1;
    } else {
        g.JXPOPENMENU3 = n;
        g.JXPOPENMENU3P = 2;
    }
}

void carry_out(Game& g, const Command& c) {
    switch (c.action) {
        case Action::Open:
            // Must come before the opener. Commands 2, 3, 6, 7, 9 and 51 open the same shared
            // dialog, and the variant is what tells them apart: command 2 sets 11, which JXPWEXT
            // titles "Select Card Back".
            if (c.variant != kNoVariant) g.MULTIP[c.window].set(c.variant);
            if (c.pane >= 0) g.MULTIPSRCH[c.window].set(c.pane);
            JXPPROGOPENER(g, c.window);
            break;
        case Action::Close: JXPPROGCLOSER(g, c.window, kClose); break;
        case Action::Deal: JXPNGSOL(g); break;
        case Action::ToggleDriveContents:
            // Swaps between 1 and 0; a value other than 1 becomes 1.
            g.MULTIP[kLocalDisk].set(g.MULTIP[kLocalDisk].equals(1) ? 0 : 1);
            break;
        // Not reached from JXPMCBANK, which handles cascades before it calls this; the case keeps
        // the switch complete.
        case Action::Cascade: break;
    }
}

void close_menus(Game& g) {
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
    // Just a positive _program is cleared; a negative one is left as it is.
    if (g.global._program > 0) g.global._program = 0;
}

}  // namespace

void JXPMCBANK(Game& g, int n) {
    if (n <= 0) return;
    // Takes the first row with this number, so a number may stand in the table once.
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands), [n](const Command& c) { return c.n == n; });
    // Has to return before close_menus, which would set the cascade just opened back to 0.
    if (it != std::end(kCommands) && it->action == Action::Cascade) {
        open_cascade(g, n, it->level);
        return;
    }
    // The lambda adapts the closer to the form the shared code expects. A number that neither side
    // knows still closes the menus below.
    if (it != std::end(kCommands)) carry_out(g, *it);
    else run_window_menu_command(g, n, [](Game& gm, int w, int mode) { JXPPROGCLOSER(gm, w, mode); });
    close_menus(g);
}

}  // namespace rd
