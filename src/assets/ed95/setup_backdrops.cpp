// The large pictures of the 95 setup and start: the setup's blue backdrop
// with its title, the sky with clouds and the system's name that the start-up
// and shut-down screens show, and the world map of the time zone page. Each
// is one frame, painted pixel by pixel once and then kept.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "assets/families.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd {

namespace {

constexpr int kScreenW = 480, kScreenH = 360;
constexpr double kPi = 3.14159265358979;

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint32_t argb(Rgb c) {
    const auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// ---------------------------------------------------------------- setup backdrop

constexpr Rgb kSetupTop = {0, 40, 168};
constexpr Rgb kSetupBottom = {0, 0, 24};

void paint_setup_backdrop(Canvas& c, int) {
    Bitmap& b = c.screen();
    for (int y = 0; y < b.height(); ++y) {
        const uint32_t p = argb(mix(kSetupTop, kSetupBottom, double(y) / (b.height() - 1)));
        std::fill(b.row(y), b.row(y) + b.width(), p);
    }
    c.set_font("sans20");
    c.set_halign(HAlign::Left);
    c.text_colour(14, 6, "Windows 95 Setup", make_colour(0, 0, 0));
    c.text_colour(12, 4, "Windows 95 Setup", make_colour(255, 255, 255));
}

// ---------------------------------------------------------------- the flag

// The four panes of the system's flag, waving, with the trail of small squares
// it leaves on its left. Painted at (x, y), size 64 x 52.
void paint_flag(Canvas& c, int x0, int y0) {
    constexpr std::array<int, 4> kPanes = {
        make_colour(240, 40, 20),   // red, top left
        make_colour(40, 180, 40),   // green, top right
        make_colour(30, 80, 230),   // blue, bottom left
        make_colour(250, 210, 20),  // yellow, bottom right
    };
    constexpr int kW = 64, kH = 52, kLeft = 16;
    for (int px = 0; px < kW; ++px) {
        const double wave = 4.0 * std::sin(px * kPi / 40.0);
        for (int py = 0; py < kH; ++py) {
            const double v = py - wave - 4;
            if (v < 0 || v >= 44) continue;
            const int row = v < 21 ? 0 : v >= 23 ? 1 : -1;
            int col = -1;
            if (px >= kLeft && px < kLeft + 23) col = 0;
            if (px >= kLeft + 25 && px < kLeft + 48) col = 1;
            if (px < kLeft) {
                // The trail: squares that grow smaller to the left.
                const int cell = (kLeft - px) / 4;
                const bool in_square = (px % 4) < 3 - cell / 2 && (static_cast<int>(v) % 11) < 8 - cell;
                if (!in_square || cell > 3) continue;
                col = 0;
            }
            if (row < 0 || col < 0) {
                if (px >= kLeft && px < kLeft + 48) {
                    c.set_colour(0);
                    c.pixel(x0 + px, y0 + py);
                }
                continue;
            }
            c.set_colour(kPanes[static_cast<size_t>(row * 2 + col)]);
            c.pixel(x0 + px, y0 + py);
        }
    }
}

// ---------------------------------------------------------------- clouds

constexpr Rgb kSkyTop = {24, 72, 196};
constexpr Rgb kSkyBottom = {150, 196, 248};
constexpr Rgb kCloud = {255, 255, 255};

struct Puff {
    int x, y, rx, ry;
};
// clang-format off
constexpr Puff kPuffs[] = {
    {.x =  40, .y =  40, .rx = 70, .ry = 22}, {.x = 110, .y =  30, .rx = 50, .ry = 18},
    {.x = 300, .y =  36, .rx = 90, .ry = 20}, {.x = 420, .y =  60, .rx = 70, .ry = 24},
    {.x = 200, .y =  80, .rx = 60, .ry = 16}, {.x =  20, .y = 140, .rx = 60, .ry = 26},
    {.x = 440, .y = 160, .rx = 80, .ry = 28}, {.x = 360, .y = 200, .rx = 50, .ry = 16},
    {.x =  80, .y = 230, .rx = 90, .ry = 26}, {.x = 240, .y = 250, .rx = 80, .ry = 20},
    {.x = 420, .y = 270, .rx = 90, .ry = 30}, {.x =  30, .y = 300, .rx = 80, .ry = 26},
    {.x = 180, .y = 312, .rx = 90, .ry = 22}, {.x = 330, .y = 320, .rx = 70, .ry = 20},
    {.x = 140, .y = 180, .rx = 40, .ry = 12}, {.x = 470, .y = 330, .rx = 50, .ry = 20},
};
// clang-format on

void paint_clouds(Canvas& c, int) {
    Bitmap& b = c.screen();
    for (int y = 0; y < b.height(); ++y) {
        const Rgb sky = mix(kSkyTop, kSkyBottom, double(y) / (b.height() - 1));
        uint32_t* row = b.row(y);
        for (int x = 0; x < b.width(); ++x) {
            double density = 0;
            for (const Puff& p : kPuffs) {
                const double dx = double(x - p.x) / p.rx, dy = double(y - p.y) / p.ry;
                const double d2 = dx * dx + dy * dy;
                if (d2 < 9) density += std::exp(-d2);
            }
            // Soft edges: the clouds thin out and the sky shows through.
            const double t = std::clamp(density * 0.8, 0.0, 0.92);
            row[x] = argb(mix(sky, kCloud, t));
        }
    }
    constexpr int kFlagX = 112, kFlagY = 112;
    paint_flag(c, kFlagX, kFlagY);
    c.set_halign(HAlign::Left);
    c.set_font("sans8b");
    c.text_colour(186, 116, "Microsoft", make_colour(0, 0, 0));
    c.set_font("sans25");
    c.text_colour(184, 126, "Windows", make_colour(0, 0, 0));
    c.text_colour(184 + c.text_width("Windows") + 8, 126, "95", make_colour(0, 0, 0));
}

// ---------------------------------------------------------------- world map

// The continents on a coarse grid, one letter a cell; the map is smoothed
// between the cells when it is painted. The columns of the time zone shown
// selected (Pacific time) are lit from pole to pole.
// clang-format off
constexpr std::string_view kWorld[] = {
    "............................................................",
    ".........XXXXXXXX........XX......XXXXXXXXXXXXXXXXXXX........",
    "....XXXXXXXXXXXXXXXXX...XXX....XXXXXXXXXXXXXXXXXXXXXXXXXX...",
    "..XXXXXXXXXXXXXXXXXX.....X....XXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.........XXXXXXXXXXXXXXXXXXXXXXXXXXXX.....",
    "....XXXXXXXXXXXXX.........XXXXXXXXXXXXXXXXXXXXXXXXXXXX......",
    "......XXXXXXXXXX..........XXXXXXXXXXXXXXXXXXXXXXXXXX.X......",
    ".......XXXXXXXX...........XXXXXXXXXXXXXXXXXXXXXXXXX.........",
    "........XXXXX............XXXXXXXXXX.XXXXXXXXXXXXXX..........",
    ".........XXX.............XXXXXXXXXXX..XXXXX.XXXXX...........",
    "..........XXX...........XXXXXXXXXXXX...XXX...XX.X...........",
    "...........XXXX..........XXXXXXXXXX.....X.....X.XX..........",
    ".............XXXXX.........XXXXXXX..............XXX.........",
    ".............XXXXXXX........XXXXXX...............XX.X.......",
    "..............XXXXXX........XXXXX..................XX.......",
    "...............XXXXX.........XXXX..............XXXXXX.......",
    "...............XXXX..........XXX..............XXXXXXXX......",
    "...............XXX...........XX................XXXXXXX......",
    "...............XX................................XX....XX...",
    "..............XX.......................................X....",
    "..............X.............................................",
    "............................................................",
    "............................................................",
    "............................................................",
};
// clang-format on
constexpr int kMapW = 300, kMapH = 120;
constexpr int kGridW = 60, kGridH = 24;
static_assert(std::size(kWorld) == kGridH);

constexpr Rgb kOcean = {0, 96, 160};
constexpr Rgb kLand = {0, 160, 0};
constexpr Rgb kZoneOcean = {60, 150, 220};
constexpr Rgb kZoneLand = {120, 230, 120};
constexpr int kZoneFirst = 20, kZoneLast = 34;  // map columns of the selected zone

double land_at(int gx, int gy) {
    gx = std::clamp(gx, 0, kGridW - 1);
    gy = std::clamp(gy, 0, kGridH - 1);
    return kWorld[gy][static_cast<size_t>(gx)] == '.' ? 0.0 : 1.0;
}

void paint_world_map(Canvas& c, int) {
    Bitmap& b = c.screen();
    const double sx = double(kGridW) / kMapW, sy = double(kGridH) / kMapH;
    for (int y = 0; y < kMapH; ++y) {
        for (int x = 0; x < kMapW; ++x) {
            // Bilinear between the four nearest cells, then a threshold: smooth coasts.
            const double gx = (x + 0.5) * sx - 0.5, gy = (y + 0.5) * sy - 0.5;
            const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
            const double fx = gx - ix, fy = gy - iy;
            const double top = land_at(ix, iy) * (1 - fx) + land_at(ix + 1, iy) * fx;
            const double bottom = land_at(ix, iy + 1) * (1 - fx) + land_at(ix + 1, iy + 1) * fx;
            const bool land = top * (1 - fy) + bottom * fy >= 0.5;
            const bool zone = x >= kZoneFirst && x <= kZoneLast;
            b.at(x, y) = argb(land ? (zone ? kZoneLand : kLand) : (zone ? kZoneOcean : kOcean));
        }
    }
}

}  // namespace

void register_setup95_backdrop_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95setupbg",   .frames = 1, .w = kScreenW, .h = kScreenH, .paint = paint_setup_backdrop});
    bank.add({.name = "J95clouds",    .frames = 1, .w = kScreenW, .h = kScreenH, .paint = paint_clouds});
    bank.add({.name = "J95worldmap1", .frames = 1, .w = kMapW,    .h = kMapH,    .paint = paint_world_map});
    // clang-format on
}

}  // namespace rd
