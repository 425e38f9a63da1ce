#include "xp/shell/icon_selection.h"

#include "core/game.h"
#include "core/sounds.h"
#include "xp/shell/command_bank.h"

namespace rd {

namespace {

struct IconCommand {
    int w, icon;
    int command;
};
// clang-format off
constexpr IconCommand kIconCommands[] = {
    {.w = 0, .icon = 1, .command = 24},   // Shared Documents
    {.w = 0, .icon = 2, .command = 11},   // My Documents
    {.w = 0, .icon = 3, .command = 18},   // Local Disk (C:)
    {.w = 0, .icon = 4, .command = 9},    // the floppy drive's "Insert disk"
    {.w = 0, .icon = 5, .command = 51},   // the CD drive's "Insert disk"
    {.w = 1, .icon = 1, .command = 12},   // My Music
    {.w = 1, .icon = 2, .command = 13},   // My Pictures
    {.w = 2, .icon = 1, .command = 12},   // My Music itself
    {.w = 3, .icon = 1, .command = 14},   // My Sample Pictures
};
// clang-format on
constexpr int kClickSound = 2;

}  // namespace

void JXPICM(Game& g, int w, int icon) {
    if (!g.MULTIP2[w].equals(icon)) {
        g.MULTIP2[w].set(icon);
        return;
    }
    JPCsnd(g, kClickSound);
    for (const IconCommand& c : kIconCommands)
        if (c.w == w && c.icon == icon) JXPMCBANK(g, c.command);
}

}  // namespace rd
