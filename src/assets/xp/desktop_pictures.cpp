// The XP desktop's pictures: the green hill under a blue sky with its clouds
// (JXPdesktop1, the whole 480x336 desktop above the taskbar), the Recycle
// Bin's icon (JXPrecycle1), the blue taskbar band stretched along the bottom
// (JXPtaskbar1) and the green Start button with its flag, normal and pressed
// (JXPstart1).
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kDesktopW = 480, kDesktopH = 336;
constexpr int kBandH = 24;
constexpr int kStartW = 60, kStartH = 24;

int mix(int from, int to, int k, int of) { return from + (to - from) * k / (of > 0 ? of : 1); }

int mix_colour(int r1, int g1, int b1, int r2, int g2, int b2, int k, int of) {
    return make_colour(mix(r1, r2, k, of), mix(g1, g2, k, of), mix(b1, b2, k, of));
}

// The hill's top edge at column x: a long, low swell rising to the right.
int hill_top(int x) {
    const double t = static_cast<double>(x) / kDesktopW;
    return static_cast<int>(205 - 55 * std::sin(t * 2.6 + 0.3) + 18 * std::sin(t * 7.0));
}

void paint_desktop(Canvas& c, int) {
    // The sky: a deep blue at the top lightening towards the horizon.
    for (int y = 0; y < kDesktopH; ++y) box(c, 0, y, kDesktopW, 1, mix_colour(18, 84, 204, 126, 176, 238, y, 220));
    // A few soft clouds.
    constexpr struct { int x, y, r; } kPuffs[] = {
        {70, 60, 16}, {92, 54, 20}, {118, 62, 15}, {300, 40, 14}, {322, 34, 19}, {348, 42, 14},
        {395, 92, 10}, {410, 88, 13}, {428, 94, 9}, {180, 110, 9}, {195, 106, 12}, {212, 112, 8},
    };
    for (const auto& p : kPuffs) disc(c, p.x, p.y, p.r, make_colour(232, 240, 252));
    // The hill: bright grass along its top, deeper green further down.
    for (int x = 0; x < kDesktopW; ++x) {
        const int top = hill_top(x);
        for (int y = top; y < kDesktopH; ++y) {
            const int k = std::min(y - top, 120);
            const int light = (x * 3 + y) % 97 < 3 ? 14 : 0;  // a faint texture of the grass
            box(c, x, y, 1, 1, mix_colour(96 + light, 178 + light, 48, 34, 110, 18, k, 120));
        }
    }
}

// The bin: a pale wire basket, a lid and the green recycling arrows.
// clang-format off
constexpr std::string_view kRecycleBin[] = {
    "................................",
    "................................",
    "..........KKKKKKKKKKKK..........",
    "........KKSSSSSSSSSSSSKK........",
    "......KKSWWWWWWWWWWWWWWSKK......",
    "......KSSSSSSSSSSSSSSSSSSK......",
    "......KKKKKKKKKKKKKKKKKKKK......",
    ".......KWWSWWSWWSWWSWWSWK.......",
    ".......KWSWWSWWSWWSWWSWSK.......",
    ".......KSWWSWWGGWWSWWSWWK.......",
    ".......KWWSWWGGGGWWSWWSWK.......",
    "........KSWWGGWSGGWWSWSK........",
    "........KWWGGSWWSGGWSWWK........",
    "........KSWWSWWSWWGGWWSK........",
    "........KWGGWWSWWSWGGWWK........",
    "........KSGGGWWSWWGGGGSK........",
    ".........KWGGGGGGGGGGWK.........",
    ".........KSWWSWWSWWSWSK.........",
    ".........KWWSWWSWWSWWWK.........",
    ".........KSWWSWWSWWSWSK.........",
    ".........KWWSWWSWWSWWWK.........",
    "..........KSWWSWWSWWSK..........",
    "..........KWWSWWSWWSWK..........",
    "..........KSWWSWWSWWSK..........",
    "..........KWWSWWSWWSWK..........",
    "...........KKKKKKKKKK...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
constexpr Ink kBinInks[] = {
    {.letter = 'K', .colour = make_colour(70, 90, 110)},
    {.letter = 'W', .colour = make_colour(236, 244, 250)},
    {.letter = 'S', .colour = make_colour(160, 190, 210)},
    {.letter = 'G', .colour = make_colour(40, 160, 60)},
};
// clang-format on

void paint_recycle_bin(Canvas& c, int) { picture(c, 0, 0, kRecycleBin, kBinInks); }

// The band: a light line along its top over a blue that deepens downward.
void paint_band(Canvas& c, int) {
    box(c, 0, 0, 1, 1, make_colour(60, 130, 235));
    box(c, 0, 1, 1, 1, make_colour(100, 160, 245));
    for (int y = 2; y < kBandH; ++y) box(c, 0, y, 1, 1, mix_colour(40, 110, 226, 26, 84, 210, y, kBandH));
}

// The button: green with a light top, its right end rounded; pressed it is darker.
void paint_start(Canvas& c, int frame) {
    const int dark = frame == 1 ? 30 : 0;
    for (int y = 0; y < kStartH; ++y) {
        const int colour = mix_colour(110 - dark, 190 - dark, 100 - dark, 40 - dark / 2, 128 - dark, 40 - dark / 2, y, kStartH);
        // The rounded right end: each row ends where the circle of radius 12 does.
        const double dy = y - (kStartH - 1) / 2.0;
        const int end = kStartW - 12 + static_cast<int>(std::sqrt(std::max(0.0, 144.0 - dy * dy)));
        box(c, 0, y, end, 1, colour);
    }
    box(c, 0, 0, kStartW - 12, 1, make_colour(150, 214, 140));
    // The flag: four panes, red, green, blue and yellow, waving a little.
    constexpr struct { int dx, dy, colour; } kPanes[] = {
        {0, 0, make_colour(240, 80, 40)}, {6, 1, make_colour(120, 200, 60)},
        {0, 6, make_colour(50, 130, 240)}, {6, 7, make_colour(250, 200, 30)},
    };
    for (const auto& p : kPanes) box(c, 8 + p.dx, 6 + p.dy, 5, 5, p.colour);
}

}  // namespace

void register_xp_desktop_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPdesktop1", .frames = 1, .w = kDesktopW, .h = kDesktopH, .paint = paint_desktop});
    bank.add({.name = "JXPrecycle1", .frames = 1, .w = 32, .h = 32, .paint = paint_recycle_bin});
    bank.add({.name = "JXPtaskbar1", .frames = 1, .w = 1, .h = kBandH, .paint = paint_band});
    bank.add({.name = "JXPstart1", .frames = 2, .w = kStartW, .h = kStartH, .paint = paint_start});
}

}  // namespace rd
