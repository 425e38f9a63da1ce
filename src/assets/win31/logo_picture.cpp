// The 3.1 logo's flag (J31logo): a window of four coloured panes, red, green,
// blue and yellow, waving on the wind, its black frame following the wave, and
// the small squares it leaves behind on its left.
#include <cmath>
#include <numbers>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kW = 112, kH = 88;
constexpr int kFlagX = 34, kFlagW = 74;     // the flag's columns
constexpr int kFlagTop = 10, kFlagH = 64;   // its top row before the wave, and height
constexpr int kFrame = 3;                   // the black edge and the bars between the panes
constexpr double kWave = 5.0;               // how far the wave lifts a column
constexpr double kWaveLength = 74.0;

constexpr int kRed = 255, kGreen = 65280, kBlue = 16711680, kYellow = 65535;
constexpr int kPanes[2][2] = {{kRed, kGreen}, {kBlue, kYellow}};  // [row][column]

struct Trail {
    int x, y, size, colour;
};
// The squares behind the flag, each pane's colour at its own height.
constexpr Trail kTrail[] = {
    {26, 16, 5, kRed},  {17, 19, 4, kRed},  {9, 21, 3, kRed},
    {26, 46, 5, kBlue}, {17, 49, 4, kBlue}, {9, 51, 3, kBlue},
    {28, 30, 4, kRed},  {21, 34, 3, kRed},
    {28, 60, 4, kBlue}, {21, 64, 3, kBlue},
};
// clang-format on

int wave(int column) {
    return static_cast<int>(std::lround(kWave * std::sin(2.0 * std::numbers::pi * column / kWaveLength)));
}

void paint_flag(Canvas& c, int) {
    for (const Trail& t : kTrail) box(c, t.x, t.y, t.size, t.size, t.colour);
    const int half_w = (kFlagW - kFrame) / 2;
    const int half_h = (kFlagH - kFrame) / 2;
    for (int i = 0; i < kFlagW; ++i) {
        const int top = kFlagTop - wave(i);
        box(c, kFlagX + i, top, 1, kFlagH, kBlack);
        const bool edge = i < kFrame || i >= kFlagW - kFrame || (i >= half_w && i < half_w + kFrame);
        if (edge) continue;
        const int column = i < half_w ? 0 : 1;
        box(c, kFlagX + i, top + kFrame, 1, half_h - kFrame, kPanes[0][column]);
        box(c, kFlagX + i, top + half_h + kFrame, 1, kFlagH - half_h - 2 * kFrame, kPanes[1][column]);
    }
}

}  // namespace

void register_win31_logo_sprites(SpriteBank& bank) {
    bank.add({.name = "J31logo", .frames = 1, .w = kW, .h = kH, .paint = paint_flag});
}

}  // namespace rd
