// Pictures of the small objects: the black cover of the fades, the two faint
// backgrounds of the looping fade and its text, and the two click marks.
#include <cmath>

#include "assets/families.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

namespace rd {

namespace {

constexpr int kFadeSize = 16;        // stretched over the screen when drawn
constexpr int kBackgroundW = 480;    // stretched over the screen when drawn
constexpr int kBackgroundH = 360;
constexpr int kMiscTextW = 240;
constexpr int kMiscTextH = 40;
constexpr int kMarkSize = 24;        // click marks, origin at the centre

void paint_fade(Canvas& c, int) { c.clear(0); }

// Two soft backgrounds that the looping fade alternates: a deep blue sweep and
// a teal one, each a vertical gradient with a wide band of light across it.
void paint_bckgndjc(Canvas& c, int frame) {
    const int top = frame == 0 ? make_colour(8, 40, 110) : make_colour(0, 90, 100);
    const int bottom = frame == 0 ? make_colour(20, 110, 200) : make_colour(30, 170, 150);
    const auto mix = [](int a, int b, double t, int shift) {
        const int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        return static_cast<int>(std::lround(ca + (cb - ca) * t));
    };
    for (int y = 0; y < kBackgroundH; ++y) {
        const double t = double(y) / (kBackgroundH - 1);
        c.set_colour(make_colour(mix(top, bottom, t, 0), mix(top, bottom, t, 8), mix(top, bottom, t, 16)));
        c.line(0, y, kBackgroundW - 1, y);
    }
    c.set_colour(16777215);
    c.set_alpha(0.12);
    for (int x = 0; x < kBackgroundW; ++x) {
        const int centre = 200 + static_cast<int>(std::lround(std::sin(x / 70.0 + frame) * 40));
        c.line(x, centre - 30, x, centre + 30);
    }
    c.set_alpha(1.0);
}

void paint_misctext(Canvas& c, int) {
    c.set_font("segoeui9");
    c.set_halign(HAlign::Centre);
    c.text_colour(kMiscTextW / 2, 12, "Just a moment...", 16777215);
    c.set_halign(HAlign::Left);
}

// newm1 a ring, newm2 a dot; both white with a dark rim so they show on any screen.
void paint_newm1(Canvas& c, int) {
    c.set_colour(0);
    c.round_rect(0, 0, kMarkSize - 1, kMarkSize - 1, kMarkSize / 2, true);
    c.set_colour(16777215);
    c.round_rect(1, 1, kMarkSize - 2, kMarkSize - 2, kMarkSize / 2 - 1, true);
    c.round_rect(2, 2, kMarkSize - 3, kMarkSize - 3, kMarkSize / 2 - 2, true);
}

void paint_newm2(Canvas& c, int) {
    c.set_colour(0);
    c.round_rect(6, 6, kMarkSize - 7, kMarkSize - 7, 6);
    c.set_colour(16777215);
    c.round_rect(7, 7, kMarkSize - 8, kMarkSize - 8, 5);
}

}  // namespace

void register_fade_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "fadeeffect",  .frames = 1, .w = kFadeSize,    .h = kFadeSize,                                        .paint = paint_fade});
    bank.add({.name = "bckgndjc",    .frames = 2, .w = kBackgroundW, .h = kBackgroundH,                                     .paint = paint_bckgndjc});
    bank.add({.name = "J10misctext", .frames = 1, .w = kMiscTextW,   .h = kMiscTextH,                                       .paint = paint_misctext});
    bank.add({.name = "newm1",       .frames = 1, .w = kMarkSize,    .h = kMarkSize, .xorig = kMarkSize / 2, .yorig = kMarkSize / 2, .paint = paint_newm1});
    bank.add({.name = "newm2",       .frames = 1, .w = kMarkSize,    .h = kMarkSize, .xorig = kMarkSize / 2, .yorig = kMarkSize / 2, .paint = paint_newm2});
    // clang-format on
}

}  // namespace rd
