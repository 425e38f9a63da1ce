#include "xp/shell/geometry.h"

#include <iterator>

#include "core/default_geometry.h"
#include "core/game.h"
#include "xp/shell/descriptor.h"

namespace rd {

namespace {

// One row per window, 0 to 33.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = 0,  .last = 0,  .box = Rect::sized(4,   2,   450, 342)},  // My Computer
    {.first = 1,  .last = 1,  .box = Rect::sized(4,   2,   300, 325)},  // My Documents
    {.first = 2,  .last = 2,  .box = Rect::sized(4,   2,   300, 325)},  // My Music
    {.first = 3,  .last = 3,  .box = Rect::sized(4,   2,   300, 325)},  // My Pictures
    {.first = 4,  .last = 4,  .box = Rect::sized(4,   2,   300, 325)},  // My Sample Pictures
    {.first = 5,  .last = 5,  .box = Rect::sized(4,   2,   300, 325)},  // Recycle Bin
    {.first = 6,  .last = 6,  .box = Rect::sized(4,   2,   450, 342)},  // Control Panel
    {.first = 7,  .last = 7,  .box = Rect::sized(50,  1,   169, 249)},  // Minesweeper
    {.first = 8,  .last = 8,  .box = Rect::sized(59,  71,  317, 268)},  // About box
    {.first = 9,  .last = 9,  .box = Rect::sized(33,  44,  199, 194)},  // Calculator
    {.first = 10, .last = 10, .box = Rect::sized(50,  1,   314, 339)},  // System Properties
    {.first = 11, .last = 11, .box = Rect::sized(20,  1,   443, 325)},  // Solitaire
    {.first = 12, .last = 12, .box = Rect::sized(4,   2,   360, 238)},  // Notepad
    {.first = 13, .last = 13, .box = Rect::sized(4,   2,   200, 304)},  // Windows Messenger
    {.first = 14, .last = 14, .box = Rect::sized(4,   2,   325, 340)},  // shared dialog, every variant
    {.first = 15, .last = 15, .box = Rect::sized(4,   2,   450, 342)},  // Search Results
    {.first = 16, .last = 16, .box = Rect::sized(4,   2,   450, 342)},  // Local Disk (C:)
    {.first = 17, .last = 17, .box = Rect::sized(4,   2,   338, 309)},  // Paint
    {.first = 18, .last = 18, .box = Rect::sized(4,   193, 271, 141)},  // Run
    {.first = 19, .last = 19, .box = Rect::sized(65,  125, 326, 132)},  // DirectX Diagnostic Tool
    {.first = 20, .last = 20, .box = Rect::sized(4,   10,  431, 288)},  // System Configuration Utility
    {.first = 21, .last = 21, .box = Rect::sized(15,  20,  361, 235)},  // Registry Editor
    {.first = 22, .last = 22, .box = Rect::sized(0,   44,  480, 253)},  // command prompt
    {.first = 23, .last = 23, .box = Rect::sized(205, 0,   277, 339)},  // Local Disk (C:) Properties
    {.first = 24, .last = 24, .box = Rect::sized(8,   0,   457, 336)},  // Windows Media Player
    {.first = 25, .last = 25, .box = Rect::sized(4,   2,   300, 325)},  // Printers and Faxes
    {.first = 26, .last = 26, .box = Rect::sized(4,   2,   300, 325)},  // Scanners and Cameras
    {.first = 27, .last = 27, .box = Rect::sized(17,  24,  381, 297)},  // Windows XP Tour
    {.first = 28, .last = 28, .box = Rect::sized(4,   2,   300, 325)},  // Network Connections
    {.first = 29, .last = 29, .box = Rect::sized(4,   2,   473, 240)},  // WordPad
    {.first = 30, .last = 30, .box = Rect::sized(4,   2,   300, 325)},  // My Network Places
    {.first = 31, .last = 31, .box = Rect::sized(4,   2,   300, 325)},  // Desktop
    {.first = 32, .last = 32, .box = Rect::sized(98,  141, 291, 102)},  // run-error box
    {.first = 33, .last = 33, .box = Rect::sized(4,   2,   300, 325)},  // Shared Documents
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == kLastWindowXp + 1);

constexpr int kAboutNotepad = 2;

}  // namespace

void JXPROGRAMS(Game& g) {
    apply_default_geometry(g, kDefaultGeometry, 1);
    g.MULTIP[kAboutBoxXp].set(kAboutNotepad);
    g.MULTIP[kMessengerXp].set(std::string());
    g.MULTIP2[kMessengerXp].set(std::string());
    g.MULTIP[kRunBoxXp].set(std::string());
}

}  // namespace rd
