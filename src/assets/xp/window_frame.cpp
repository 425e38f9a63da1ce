// The XP window frame in its blue look, active and inactive: the title bar's
// rounded caps (JXPwindow_bar1: left and right active, left and right
// inactive) and its middle (JXPwindow_barbody1), stretched over the bar's
// width; the side borders (JXPwindow_border1, the same four) and the bottom
// border (JXPwindow_bottom1); the caption buttons (JXPwindow_button1) in every
// state; and the one-colour swatches of the bodies and panes
// (JXPwindow_body1).
#include <array>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBarH = 22;
constexpr int kCapW = 6;
constexpr int kBorderW = 4;
constexpr int kButton = 17;

struct Rgb {
    int r, g, b;
};

Rgb mix(Rgb a, Rgb b, int k, int of) {
    return {a.r + (b.r - a.r) * k / of, a.g + (b.g - a.g) * k / of, a.b + (b.b - a.b) * k / of};
}
int colour(Rgb c) { return make_colour(c.r, c.g, c.b); }

// The bar's colours from top to bottom: a light rim, a bright band, the body
// deepening towards the bottom edge.
struct BarShades {
    Rgb rim, band, body, bottom;
};
// clang-format off
constexpr std::array<BarShades, 2> kBars = {{
    {.rim = {61, 149, 255}, .band = {10, 110, 250}, .body = {0, 84, 227},   .bottom = {0, 60, 190}},    // active
    {.rim = {170, 196, 245}, .band = {150, 178, 240}, .body = {122, 150, 223}, .bottom = {104, 130, 205}},  // inactive
}};
// clang-format on

Rgb bar_row(const BarShades& s, int y) {
    if (y == 0) return s.rim;
    if (y < 4) return mix(s.rim, s.band, y, 4);
    if (y < 8) return mix(s.band, s.body, y - 4, 4);
    return mix(s.body, s.bottom, y - 8, kBarH - 8);
}

void paint_bar_body(Canvas& c, int frame) {
    const BarShades& s = kBars[static_cast<size_t>(frame)];
    for (int y = 0; y < kBarH; ++y) box(c, 0, y, 1, 1, colour(bar_row(s, y)));
}

// A cap: the bar's rows with its outer top corner rounded off (radius 6).
void paint_bar_cap(Canvas& c, int frame) {
    const BarShades& s = kBars[static_cast<size_t>(frame / 2)];
    const bool right = frame % 2 == 1;
    for (int y = 0; y < kBarH; ++y) {
        for (int x = 0; x < kCapW; ++x) {
            const double dx = kCapW - 0.5 - x, dy = kCapW - 0.5 - y;
            if (y < kCapW && dx * dx + dy * dy > kCapW * kCapW) continue;
            box(c, right ? kCapW - 1 - x : x, y, 1, 1, colour(bar_row(s, y)));
        }
    }
}

// The borders: a dark outer line, then the frame's blue.
// clang-format off
constexpr std::array<std::array<Rgb, kBorderW>, 2> kBorderColumns = {{
    {{{0, 25, 207}, {0, 84, 227}, {22, 100, 240}, {0, 72, 241}}},         // active, outer first
    {{{130, 150, 210}, {150, 175, 230}, {165, 190, 238}, {150, 175, 230}}},  // inactive
}};
// clang-format on

void paint_border(Canvas& c, int frame) {
    const auto& cols = kBorderColumns[static_cast<size_t>(frame / 2)];
    const bool right = frame % 2 == 1;
    for (int x = 0; x < kBorderW; ++x) box(c, right ? kBorderW - 1 - x : x, 0, 1, 1, colour(cols[static_cast<size_t>(x)]));
}

void paint_bottom(Canvas& c, int frame) {
    const auto& cols = kBorderColumns[static_cast<size_t>(frame)];
    for (int y = 0; y < kBorderW; ++y) box(c, 0, kBorderW - 1 - y, 1, 1, colour(cols[static_cast<size_t>(y)]));
}

// Caption buttons: 0 minimise, 1 maximise, 2 close, 3 restore, 4 help; 5 to 9
// the same under the pointer; 10 greyed maximise, 11 greyed close.
enum class Glyph { Minimise, Maximise, Close, Restore, Help };
struct ButtonLook {
    Glyph glyph;
    Rgb top, bottom;  // the face's gradient
    bool greyed;
};
constexpr Rgb kBlueTop = {90, 150, 250}, kBlueBottom = {20, 80, 220};
constexpr Rgb kBlueLitTop = {140, 190, 255}, kBlueLitBottom = {50, 120, 245};
constexpr Rgb kRedTop = {240, 140, 110}, kRedBottom = {200, 60, 30};
constexpr Rgb kRedLitTop = {255, 170, 140}, kRedLitBottom = {230, 90, 50};
constexpr Rgb kGreyTop = {150, 175, 235}, kGreyBottom = {110, 140, 220};
// clang-format off
constexpr std::array<ButtonLook, 12> kButtons = {{
    {Glyph::Minimise, kBlueTop,    kBlueBottom,    false},
    {Glyph::Maximise, kBlueTop,    kBlueBottom,    false},
    {Glyph::Close,    kRedTop,     kRedBottom,     false},
    {Glyph::Restore,  kBlueTop,    kBlueBottom,    false},
    {Glyph::Help,     kBlueTop,    kBlueBottom,    false},
    {Glyph::Minimise, kBlueLitTop, kBlueLitBottom, false},
    {Glyph::Maximise, kBlueLitTop, kBlueLitBottom, false},
    {Glyph::Close,    kRedLitTop,  kRedLitBottom,  false},
    {Glyph::Restore,  kBlueLitTop, kBlueLitBottom, false},
    {Glyph::Help,     kBlueLitTop, kBlueLitBottom, false},
    {Glyph::Maximise, kGreyTop,    kGreyBottom,    true},
    {Glyph::Close,    kGreyTop,    kGreyBottom,    true},
}};

constexpr std::string_view kMinimiseGlyph[] = {
    ".......", ".......", ".......", ".......", ".......", "WWWWWW.", "WWWWWW.",
};
constexpr std::string_view kMaximiseGlyph[] = {
    "WWWWWWWWW", "WWWWWWWWW", "W.......W", "W.......W", "W.......W", "W.......W", "W.......W", "WWWWWWWWW",
};
constexpr std::string_view kRestoreGlyph[] = {
    "...WWWWWW", "...WWWWWW", "...W....W", "WWWWWW..W", "WWWWWW..W", "W....WWWW", "W....W...", "W....W...", "WWWWWW...",
};
constexpr std::string_view kCloseGlyph[] = {
    "WW.....WW", "WWW...WWW", ".WWW.WWW.", "..WWWWW..", "...WWW...", "..WWWWW..", ".WWW.WWW.", "WWW...WWW", "WW.....WW",
};
constexpr std::string_view kHelpGlyph[] = {
    "..WWWW..", ".WW..WW.", ".....WW.", "....WW..", "...WW...", "...WW...", "........", "...WW...", "...WW...",
};
// clang-format on

void paint_button(Canvas& c, int frame) {
    const ButtonLook& b = kButtons[static_cast<size_t>(frame)];
    // The white rim with its corners cut round, then the face's gradient.
    const int rim = b.greyed ? make_colour(200, 214, 245) : make_colour(255, 255, 255);
    for (int y = 0; y < kButton; ++y) {
        const int inset = (y == 0 || y == kButton - 1) ? 2 : (y == 1 || y == kButton - 2) ? 1 : 0;
        box(c, inset, y, kButton - 2 * inset, 1, rim);
    }
    for (int y = 1; y < kButton - 1; ++y) {
        const int inset = (y == 1 || y == kButton - 2) ? 2 : 1;
        box(c, inset, y, kButton - 2 * inset, 1, colour(mix(b.top, b.bottom, y, kButton)));
    }
    const int ink = b.greyed ? make_colour(190, 205, 240) : make_colour(255, 255, 255);
    switch (b.glyph) {
        case Glyph::Minimise: glyph(c, 4, 5, kMinimiseGlyph, ink); break;
        case Glyph::Maximise: glyph(c, 4, 4, kMaximiseGlyph, ink); break;
        case Glyph::Restore: glyph(c, 4, 4, kRestoreGlyph, ink); break;
        case Glyph::Close: glyph(c, 4, 4, kCloseGlyph, ink); break;
        case Glyph::Help: glyph(c, 5, 4, kHelpGlyph, ink); break;
    }
}

// clang-format off
constexpr std::array<int, 10> kBodySwatches = {
    make_colour(49, 106, 197),   // 0 behind an open menu-bar title
    make_colour(255, 255, 255),  // 1 client areas, address box, folder pane
    make_colour(236, 233, 216),  // 2 the body of most windows
    make_colour(127, 157, 185),  // 3 the address box's edge
    make_colour(110, 135, 220),  // 4 the task pane's background
    make_colour(214, 223, 247),  // 5 inside the pane's boxes
    make_colour(197, 194, 178),  // 6 separator lines
    make_colour(172, 168, 153),  // 7 the line under the folder pane's header
    make_colour(236, 233, 216),  // 8
    make_colour(241, 239, 226),  // 9 the body of the calculator, Paint, the registry editor and WordPad
};
// clang-format on

void paint_body(Canvas& c, int frame) { box(c, 0, 0, 1, 1, kBodySwatches[static_cast<size_t>(frame)]); }

}  // namespace

void register_xp_window_frame_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPwindow_bar1", .frames = 4, .w = kCapW, .h = kBarH, .paint = paint_bar_cap});
    bank.add({.name = "JXPwindow_barbody1", .frames = 2, .w = 1, .h = kBarH, .paint = paint_bar_body});
    bank.add({.name = "JXPwindow_border1", .frames = 4, .w = kBorderW, .h = 1, .paint = paint_border});
    bank.add({.name = "JXPwindow_bottom1", .frames = 2, .w = 1, .h = kBorderW, .paint = paint_bottom});
    bank.add({.name = "JXPwindow_button1", .frames = static_cast<int>(kButtons.size()), .w = kButton, .h = kButton,
              .paint = paint_button});
    bank.add({.name = "JXPwindow_body1", .frames = static_cast<int>(kBodySwatches.size()), .w = 1, .h = 1,
              .paint = paint_body});
}

}  // namespace rd
