#include "nt4/desktop/geometry.h"

#include <iterator>

#include "core/game.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/setup/components.h"

namespace rd {

namespace {

struct GeometryRow {
    int x, y, w, h;
};

// One row per window, 0 to 31.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.x = 209, .y = 240, .w = 382, .h = 119},  //  0 setup wizard
    {.x = 227, .y = 240, .w = 346, .h = 119},  //  1 message box
    {.x = 250, .y = 46,  .w = 312, .h = 281},  //  2 setup help
    {.x = 188, .y = 240, .w = 423, .h = 119},  //  3 dialog
    {.x = 235, .y = 159, .w = 330, .h = 123},  //  4 logon
    {.x = 156, .y = 127, .w = 488, .h = 345},  //  5 Welcome
    {.x = 510, .y = 59,  .w = 281, .h = 277},  //  6 NT Help
    {.x = 50,  .y = 1,   .w = 154, .h = 235},  //  7 mine game
    {.x = 183, .y = 86,  .w = 434, .h = 428},  //  8 Help Topics
    {.x = 183, .y = 158, .w = 434, .h = 284},  //  9 Books Online
    {.x = 5,   .y = 390, .w = 348, .h = 179},  // 10 Run
    {.x = 50,  .y = 1,   .w = 593, .h = 430},  // 11 card game
    {.x = 70,  .y = 70,  .w = 144, .h = 162},  // 12 Clock
    {.x = 97,  .y = 70,  .w = 606, .h = 460},  // 13 Pinball
    {.x = 5,   .y = 5,   .w = 276, .h = 272},  // 14 Calculator
    {.x = 22,  .y = 22,  .w = 600, .h = 411},  // 15 Chat
    {.x = 14,  .y = 54,  .w = 545, .h = 285},  // 16 Character Map
    {.x = 240, .y = 174, .w = 321, .h = 253},  // 17 Dial-Up Networking
    {.x = 100, .y = 95,  .w = 600, .h = 411},  // 18 ClipBook Viewer
    {.x = 0,   .y = 0,   .w = 620, .h = 400},  // 19 Imaging
    {.x = 100, .y = 95,  .w = 600, .h = 411},  // 20 Notepad
    {.x = 88,  .y = 88,  .w = 501, .h = 179},  // 21 Object Packager
    {.x = 0,   .y = 0,   .w = 275, .h = 400},  // 22 Paint
    {.x = 100, .y = 100, .w = 297, .h = 317},  // 23 Phone Dialer
    {.x = 88,  .y = 88,  .w = 648, .h = 421},  // 24 Telnet
    {.x = 100, .y = 95,  .w = 600, .h = 411},  // 25 WordPad
    {.x = 80,  .y = 60,  .w = 640, .h = 480},  // 26 FreeCell
    {.x = 0,   .y = 0,   .w = 304, .h = 203},  // 27 CD Player
    {.x = 70,  .y = 70,  .w = 400, .h = 119},  // 28 Media Player
    {.x = 0,   .y = 0,   .w = 276, .h = 151},  // 29 Sound Recorder
    {.x = 150, .y = 230, .w = 500, .h = 139},  // 30 Volume Control
    {.x = 150, .y = 240, .w = 500, .h = 119},  // 31 run-error box
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == kLastWindowNt4 + 1);

// Windows from here on are closed after a reset; the ones before stay open for their owners.
constexpr int kFirstListedWindow = 5;

}  // namespace

void place_window_nt4(Game& g, int w, const Rect& r) {
    g.W31PX[w] = r.x1, g.W31PY[w] = r.y1, g.W31SX[w] = r.w(), g.W31SY[w] = r.h();
}

void JNT4PROGRAMS(Game& g) {
    JNT4INAPP(g);
    for (int w = 0; w <= kLastWindowNt4; ++w) {
        const GeometryRow& r = kDefaultGeometry[w];
        g.W31PX[w] = r.x;
        g.W31PY[w] = r.y;
        g.W31SX[w] = r.w;
        g.W31SY[w] = r.h;
        g.W31MZ[w] = 0;
    }
    for (int w = kFirstListedWindow; w < kWindows; ++w) g.W31MZ[w] = 1;
}

}  // namespace rd
