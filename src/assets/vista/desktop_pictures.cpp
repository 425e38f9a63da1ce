// The Vista desktop's own pictures: the black glass taskbar (JVItaskbar1, one
// column stretched along the band), the round Start button (JVIstartorb1: 0
// at rest, 1 lit while the Start menu is open) with the four-coloured flag in
// its glass, and the Recycle Bin of the desktop (JVIdesktopbin1), a clear
// glass bin with its rim.
#include <algorithm>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandH = 24;

void paint_taskbar(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) {
        const int row = y < kBandH / 2 ? blend(74, 80, 88, 30, 33, 38, y, kBandH / 2 - 1) : blend(6, 6, 8, 20, 22, 26, y - kBandH / 2, kBandH / 2 - 1);
        box(c, 0, y, 1, 1, row);
    }
    box(c, 0, 0, 1, 1, make_colour(20, 22, 26));
    box(c, 0, 1, 1, 1, make_colour(128, 136, 148));
}

constexpr int kOrbSize = 30;
constexpr double kOrbCentre = 15, kOrbR = 14;

// The flag's four panes, the right ones a pixel higher, as if it waved.
void flag(Canvas& c) {
    struct Pane {
        int x, y, colour;
    };
    constexpr Pane kPanes[] = {
        {8, 8, make_colour(240, 80, 40)}, {15, 7, make_colour(120, 200, 40)},
        {8, 15, make_colour(40, 150, 240)}, {15, 14, make_colour(250, 200, 20)},
    };
    for (const Pane& p : kPanes) box(c, p.x, p.y, 6, 6, p.colour);
}

void paint_orb(Canvas& c, int frame) {
    const bool lit = frame == 1;
    // The rim, dark glass, then the sphere deepening toward its foot.
    disc(c, kOrbCentre, kOrbCentre, kOrbR, make_colour(20, 24, 30));
    for (int y = 0; y < kOrbSize; ++y)
        for (int x = 0; x < kOrbSize; ++x) {
            const double dx = x + 0.5 - kOrbCentre, dy = y + 0.5 - kOrbCentre;
            if (dx * dx + dy * dy > (kOrbR - 1) * (kOrbR - 1)) continue;
            const int k = y * 16 / kOrbSize;
            c.set_colour(lit ? blend(60, 110, 170, 20, 60, 110, k, 15) : blend(40, 60, 90, 8, 16, 30, k, 15));
            c.pixel(x, y);
        }
    // A glow rising from the bottom.
    c.set_alpha(lit ? 0.7 : 0.5);
    disc(c, kOrbCentre, kOrbCentre + 8, 6, lit ? make_colour(120, 230, 255) : make_colour(60, 170, 230));
    c.set_alpha(1);
    flag(c);
    // The sheen over its upper half.
    c.set_alpha(0.35);
    for (int y = 2; y < 14; ++y) {
        const double half = std::sqrt(std::max(0.0, 11.0 * 11.0 - (y - 11.0) * (y - 11.0) * 1.6));
        box(c, static_cast<int>(kOrbCentre - half), y, static_cast<int>(2 * half), 1, make_colour(255, 255, 255));
    }
    c.set_alpha(1);
}

constexpr int kBinSize = 32;

void paint_bin(Canvas& c, int) {
    const int edge = make_colour(90, 120, 150), glass = make_colour(200, 226, 244), deep = make_colour(150, 190, 222);
    // The rim seen from above, then the body narrowing to its foot.
    for (int y = 6; y < 30; ++y) {
        const int inset = 6 + (y - 6) / 6;
        box(c, inset, y, kBinSize - 2 * inset, 1, edge);
        box(c, inset + 1, y, kBinSize - 2 * inset - 2, 1, blend(224, 240, 252, 160, 198, 228, y - 6, 23));
    }
    box(c, 7, 29, kBinSize - 14, 1, edge);
    for (int x = 10; x < 23; x += 4) box(c, x, 9, 1, 18, deep);
    box(c, 4, 3, kBinSize - 8, 4, edge);
    box(c, 5, 4, kBinSize - 10, 2, glass);
    c.set_alpha(0.5);
    box(c, 9, 8, 3, 19, make_colour(255, 255, 255));
    c.set_alpha(1);
}

}  // namespace

void register_vista_desktop_sprites(SpriteBank& bank) {
    bank.add({.name = "JVItaskbar1", .frames = 1, .w = 1, .h = kBandH, .paint = paint_taskbar});
    bank.add({.name = "JVIstartorb1", .frames = 2, .w = kOrbSize, .h = kOrbSize, .paint = paint_orb});
    bank.add({.name = "JVIdesktopbin1", .frames = 1, .w = kBinSize, .h = kBinSize, .paint = paint_bin});
}

}  // namespace rd
