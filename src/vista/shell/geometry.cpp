#include "vista/shell/geometry.h"

#include <string>

#include "core/default_geometry.h"
#include "core/game.h"
#include "vista/shell/descriptor.h"

namespace rd {

namespace {

constexpr Rect kDesktop = Rect::sized(0, 0, 480, 342);
constexpr Rect kPastTheScreen = Rect::sized(-4, -20, 500, 400);

// Every window 0 to 58; the later row of a window wins, so the whole range
// takes the desktop first.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = 0,  .last = kLastWindowVista, .box = kDesktop},
    {.first = 3,  .last = 3,  .box = Rect::sized(0,   0,   322, 167)},  // User Account Control
    {.first = 4,  .last = 4,  .box = Rect::sized(0,   0,   270, 294)},  // dialog host
    {.first = 5,  .last = 5,  .box = kPastTheScreen},                   // full-screen window
    {.first = 6,  .last = 6,  .box = Rect::sized(0,   211, 269, 127)},  // Run
    {.first = 7,  .last = 7,  .box = Rect::sized(33,  44,  199, 194)},  // Calculator
    {.first = 8,  .last = 8,  .box = Rect::sized(33,  44,  378, 275)},  // Connect to the Internet
    {.first = 34, .last = 34, .box = kPastTheScreen},                   // Windows Media Center
    {.first = 46, .last = 46, .box = Rect::sized(210, 6,   270, 336)},  // Local Disk (C:) Properties
    {.first = 48, .last = 48, .box = Rect::sized(0,   0,   263, 335)},  // InkBall
    {.first = 49, .last = 49, .box = Rect::sized(0,   0,   360, 256)},  // Notepad
    {.first = 51, .last = 51, .box = Rect::sized(0,   0,   355, 330)},  // Windows Help and Support
    {.first = 52, .last = 52, .box = Rect::sized(0,   0,   445, 306)},  // WordPad
    {.first = 53, .last = 53, .box = Rect::sized(0,   0,   445, 342)},  // Paint
};
// clang-format on

}  // namespace

void JVIPROGRAMS(Game& g) {
    apply_default_geometry(g, kDefaultGeometry, 0);
    g.MULTIP[kRunBoxVista].set(std::string());
}

}  // namespace rd
