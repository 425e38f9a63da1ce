#include "xp/shell/geometry.h"

#include <iterator>

#include "core/game.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

struct GeometryRow {
    int x, y, w, h;
};

// One row per window, 0 to 33.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.x = 4,   .y = 2,   .w = 450, .h = 342},  //  0 My Computer
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  //  1 My Documents
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  //  2 My Music
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  //  3 My Pictures
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  //  4 My Sample Pictures
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  //  5 Recycle Bin
    {.x = 4,   .y = 2,   .w = 450, .h = 342},  //  6 Control Panel
    {.x = 50,  .y = 1,   .w = 169, .h = 249},  //  7 Minesweeper
    {.x = 59,  .y = 71,  .w = 317, .h = 268},  //  8 About box
    {.x = 33,  .y = 44,  .w = 199, .h = 194},  //  9 Calculator
    {.x = 50,  .y = 1,   .w = 314, .h = 339},  // 10 System Properties
    {.x = 20,  .y = 1,   .w = 443, .h = 325},  // 11 Solitaire
    {.x = 4,   .y = 2,   .w = 360, .h = 238},  // 12 Notepad
    {.x = 4,   .y = 2,   .w = 200, .h = 304},  // 13 Windows Messenger
    {.x = 4,   .y = 2,   .w = 325, .h = 340},  // 14 shared dialog, every variant
    {.x = 4,   .y = 2,   .w = 450, .h = 342},  // 15 Search Results
    {.x = 4,   .y = 2,   .w = 450, .h = 342},  // 16 Local Disk (C:)
    {.x = 4,   .y = 2,   .w = 338, .h = 309},  // 17 Paint
    {.x = 4,   .y = 193, .w = 271, .h = 141},  // 18 Run
    {.x = 65,  .y = 125, .w = 326, .h = 132},  // 19 DirectX Diagnostic Tool
    {.x = 4,   .y = 10,  .w = 431, .h = 288},  // 20 System Configuration Utility
    {.x = 15,  .y = 20,  .w = 361, .h = 235},  // 21 Registry Editor
    {.x = 0,   .y = 44,  .w = 480, .h = 253},  // 22 command prompt
    {.x = 205, .y = 0,   .w = 277, .h = 339},  // 23 Local Disk (C:) Properties
    {.x = 8,   .y = 0,   .w = 457, .h = 336},  // 24 Windows Media Player
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 25 Printers and Faxes
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 26 Scanners and Cameras
    {.x = 17,  .y = 24,  .w = 381, .h = 297},  // 27 Windows XP Tour
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 28 Network Connections
    {.x = 4,   .y = 2,   .w = 473, .h = 240},  // 29 WordPad
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 30 My Network Places
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 31 Desktop
    {.x = 98,  .y = 141, .w = 291, .h = 102},  // 32 run-error box
    {.x = 4,   .y = 2,   .w = 300, .h = 325},  // 33 Shared Documents
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == kLastWindowXp + 1);

constexpr int kAboutNotepad = 2;

}  // namespace

void JXPROGRAMS(Game& g) {
    for (int w = 0; w <= kLastWindowXp; ++w) {
        const GeometryRow& r = kDefaultGeometry[w];
        g.W31PX[w] = r.x;
        g.W31PY[w] = r.y;
        g.W31SX[w] = r.w;
        g.W31SY[w] = r.h;
        g.W31MZ[w] = 1;
    }
    g.MULTIP[kAboutBoxXp].set(kAboutNotepad);
    g.MULTIP[kMessengerXp].set(std::string());
    g.MULTIP2[kMessengerXp].set(std::string());
    g.MULTIP[kRunBoxXp].set(std::string());
}

}  // namespace rd
