#include "nt4/desktop/geometry.h"

#include <iterator>

#include "core/default_geometry.h"
#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/setup/components.h"

namespace rd {

namespace {

// One row per window, 0 to 31.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = 0,  .last = 0,  .box = Rect::sized(209, 240, 382, 119)},  // setup wizard
    {.first = 1,  .last = 1,  .box = Rect::sized(227, 240, 346, 119)},  // message box
    {.first = 2,  .last = 2,  .box = Rect::sized(250, 46,  312, 281)},  // setup help
    {.first = 3,  .last = 3,  .box = Rect::sized(188, 240, 423, 119)},  // dialog
    {.first = 4,  .last = 4,  .box = Rect::sized(235, 159, 330, 123)},  // logon
    {.first = 5,  .last = 5,  .box = Rect::sized(156, 127, 488, 345)},  // Welcome
    {.first = 6,  .last = 6,  .box = Rect::sized(510, 59,  281, 277)},  // NT Help
    {.first = 7,  .last = 7,  .box = Rect::sized(50,  1,   154, 235)},  // mine game
    {.first = 8,  .last = 8,  .box = Rect::sized(183, 86,  434, 428)},  // Help Topics
    {.first = 9,  .last = 9,  .box = Rect::sized(183, 158, 434, 284)},  // Books Online
    {.first = 10, .last = 10, .box = Rect::sized(5,   390, 348, 179)},  // Run
    {.first = 11, .last = 11, .box = Rect::sized(50,  1,   593, 430)},  // card game
    {.first = 12, .last = 12, .box = Rect::sized(70,  70,  144, 162)},  // Clock
    {.first = 13, .last = 13, .box = Rect::sized(97,  70,  606, 460)},  // Pinball
    {.first = 14, .last = 14, .box = Rect::sized(5,   5,   276, 272)},  // Calculator
    {.first = 15, .last = 15, .box = Rect::sized(22,  22,  600, 411)},  // Chat
    {.first = 16, .last = 16, .box = Rect::sized(14,  54,  545, 285)},  // Character Map
    {.first = 17, .last = 17, .box = Rect::sized(240, 174, 321, 253)},  // Dial-Up Networking
    {.first = 18, .last = 18, .box = Rect::sized(100, 95,  600, 411)},  // ClipBook Viewer
    {.first = 19, .last = 19, .box = Rect::sized(0,   0,   620, 400)},  // Imaging
    {.first = 20, .last = 20, .box = Rect::sized(100, 95,  600, 411)},  // Notepad
    {.first = 21, .last = 21, .box = Rect::sized(88,  88,  501, 179)},  // Object Packager
    {.first = 22, .last = 22, .box = Rect::sized(0,   0,   275, 400)},  // Paint
    {.first = 23, .last = 23, .box = Rect::sized(100, 100, 297, 317)},  // Phone Dialer
    {.first = 24, .last = 24, .box = Rect::sized(88,  88,  648, 421)},  // Telnet
    {.first = 25, .last = 25, .box = Rect::sized(100, 95,  600, 411)},  // WordPad
    {.first = 26, .last = 26, .box = Rect::sized(80,  60,  640, 480)},  // FreeCell
    {.first = 27, .last = 27, .box = Rect::sized(0,   0,   304, 203)},  // CD Player
    {.first = 28, .last = 28, .box = Rect::sized(70,  70,  400, 119)},  // Media Player
    {.first = 29, .last = 29, .box = Rect::sized(0,   0,   276, 151)},  // Sound Recorder
    {.first = 30, .last = 30, .box = Rect::sized(150, 230, 500, 139)},  // Volume Control
    {.first = 31, .last = 31, .box = Rect::sized(150, 240, 500, 119)},  // run-error box
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == kLastWindowNt4 + 1);

// Windows from here on are closed after a reset; the ones before stay open for their owners.
constexpr int kFirstListedWindow = 5;

}  // namespace

void place_window_nt4(Game& g, int w, const Rect& r) { place_window(g, w, r); }

void JNT4PROGRAMS(Game& g) {
    JNT4INAPP(g);
    apply_default_geometry(g, kDefaultGeometry, 0);
    for (int w = kFirstListedWindow; w < kWindows; ++w) g.W31MZ[w] = 1;
}

}  // namespace rd
