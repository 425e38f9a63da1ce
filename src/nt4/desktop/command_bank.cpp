#include "nt4/desktop/command_bank.h"

#include <algorithm>
#include <iterator>

#include "core/default_geometry.h"
#include "core/engines/card_window.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/menu_layout.h"
#include "core/window_menu.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/programs/notices.h"

namespace rd {

namespace {

// Commands that open one window where and as it was left.
struct OpenCommand {
    int n;
    int w;
};

// clang-format off
constexpr OpenCommand kOpenCommands[] = {
    {.n = 21, .w = 13},  // Games: "Pinball"
    {.n = 23, .w = 9},   // Programs: "Books Online"
    {.n = 24, .w = 14},  // Accessories: "Calculator"; Run: "calc"
    {.n = 25, .w = 8},   // Start menu: Help
    {.n = 26, .w = 15},  // Accessories: "Chat"
    {.n = 27, .w = 16},  // "Character Map"
    {.n = 28, .w = 17},  // "Dial-Up Networking"; desktop: Network Neighborhood
    {.n = 29, .w = 18},  // "Clipboard Viewer"
    {.n = 30, .w = 19},  // "Imaging"
    {.n = 31, .w = 20},  // "Notepad"
    {.n = 32, .w = 21},  // "Object Packager"
    {.n = 33, .w = 22},  // "Paint"; Run: "mspaint"
    {.n = 34, .w = 23},  // "Phone Dialer"
    {.n = 35, .w = 24},  // "Telnet"
    {.n = 36, .w = 25},  // "WordPad"
    {.n = 37, .w = 26},  // Games: "FreeCell"
    {.n = 38, .w = 27},  // Multimedia: "CD Player"
    {.n = 39, .w = 28},  // Multimedia: "Media Player"
    {.n = 40, .w = 10},  // Start menu: Run; the run-error box handing back
    {.n = 41, .w = 12},  // Accessories: "Clock"
    {.n = 42, .w = 29},  // Multimedia: "Sound Recorder"
    {.n = 43, .w = 30},  // Multimedia: "Volume Control"
    {.n = 44, .w = 31},  // Run: a word that names no program; desktop icons of missing programs
    {.n = 51, .w = 11},  // Games: "Solitaire"; Run: "sol"
    {.n = 52, .w = 7},   // Games: "Minesweeper"; Run: "winmine"
};
// clang-format on

constexpr int kCardGame = 11;
constexpr int kMessageBox = 1;
// The notice's text runs from (64, 32) about 420 px wide, its "OK" is
// centred at x 248 and ends at y 105: the box is as wide as two of that,
// and placed in the middle of the screen like the other boxes.
constexpr Rect kSoundDeviceBox = Rect::sized(152, 240, 496, 119);

// The card game's child dialogs, drawn from (297, 205) and (296, 205).
constexpr int kCardBacks = 1, kCardOptions = 2;
constexpr int kCardBacksW = 263, kCardBacksH = 190;
// The options dialog's close box answers at x 482..498, its buttons end at y 182.
constexpr int kCardOptionsW = 207, kCardOptionsH = 192;

bool opens_level_two(int n) { return n >= 900 && n <= 903; }
bool opens_level_three(int n) { return n >= 904 && n <= 906; }

void sound_device_notice(Game& g) {
    place_window(g, kMessageBox, kSoundDeviceBox);
    g.MULTIP[kMessageBox].set(static_cast<double>(kSoundDeviceBoxNt4));
    JNT4PROGOPENER(g, kMessageBox);
}

bool run_special(Game& g, int n) {
    switch (n) {
        case 1: JXPNGSOL(g); return true;
        case 2: open_card_dialog(g, kCardGame, kCardBacks, kCardBacksW, kCardBacksH, "Select Card Back"); return true;
        case 3: open_card_dialog(g, kCardGame, kCardOptions, kCardOptionsW, kCardOptionsH, "Options"); return true;
        case 4: JNT4PROGCLOSER(g, kCardGame, kClose); return true;
        case 6: g.J31clockm = 0; return true;
        case 7: g.J31clockss = g.J31clockss == 1 ? 0 : 1; return true;
        case 8: g.J31clocksd = g.J31clocksd == 1 ? 0 : 1; return true;
        case 9: g.J31clockm = 1; return true;
        case 100: sound_device_notice(g); return true;
        default: return run_window_menu_command(g, n, JNT4PROGCLOSER);
    }
}

}  // namespace

void JNT4MCBANK(Game& g, int n) {
    if (n <= 0) return;
    if (opens_level_two(n)) {
        g.JXPOPENMENU2 = n;
        g.JXPOPENMENU2P = 1;
        return;
    }
    if (opens_level_three(n)) {
        g.JXPOPENMENU3 = n;
        g.JXPOPENMENU3P = 2;
        return;
    }
    if (!run_special(g, n)) {
        const auto it = std::find_if(std::begin(kOpenCommands), std::end(kOpenCommands), [n](const OpenCommand& c) { return c.n == n; });
        if (it != std::end(kOpenCommands)) JNT4PROGOPENER(g, it->w);
    }
    close_menu_levels(g);
    g.global._program = 0;
}

}  // namespace rd
