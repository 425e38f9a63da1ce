#include "ed95/shell/command_bank.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "ed95/shell/lifecycle.h"

namespace rd {

namespace {

struct OpenCommand {
    int n;
    int w;  // the window it opens
};

// The commands of the desktop icons that open a window. My Briefcase (43)
// has no window of its own.
// clang-format off
constexpr OpenCommand kOpenCommands[] = {
    {.n = 21, .w = 24},  // The Internet: the browser
    {.n = 36, .w = 2},   // My Computer
    {.n = 44, .w = 26},  // Recycle Bin
    {.n = 45, .w = 27},  // Inbox: the Inbox Setup Wizard
    {.n = 46, .w = 28},  // The Microsoft Network: the online-network setup
};
// clang-format on

bool is_cascade(int n) { return n >= 900 && n <= 906; }

void close_menus(Game& g) {
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
    g.global._program = 0;
}

}  // namespace

void J95MCBANK(Game& g, int n) {
    if (n == 0) return;
    const auto it = std::find_if(std::begin(kOpenCommands), std::end(kOpenCommands),
                                 [n](const OpenCommand& c) { return c.n == n; });
    if (it != std::end(kOpenCommands)) J95PROGOPENER(g, it->w);
    if (!is_cascade(n)) close_menus(g);
}

}  // namespace rd
