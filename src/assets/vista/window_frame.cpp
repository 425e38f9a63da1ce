// The Vista window frame: the glass title bars of both heights (JVIwindow_bar1
// and JVIwindow_bar2 the rounded ends, JVIwindow_barbody1 and
// JVIwindow_barbody2 the bodies), the side borders (JVIwindow_border1) and the
// bottom (JVIwindow_bottom1), and the caption buttons (JVIwindow_button1):
// glass boxes with white marks, the close box red while its window is active,
// each glowing under the pointer. The active glass is a clear sky blue with a
// bright sheen over its upper half and faint light streaks; the inactive one
// is paler and greyer.
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

struct Rgb {
    int r, g, b;
};

// One glass: its outer rim, the light line inside it, the top, middle and
// bottom of its gradient, and the line where the glass meets the window's face.
struct Glass {
    Rgb rim, light, top, middle, bottom, seam;
};
// clang-format off
constexpr Glass kActiveGlass   = {{52, 72, 98},    {236, 244, 252}, {214, 230, 246}, {176, 202, 230}, {154, 184, 218}, {96, 122, 150}};
constexpr Glass kInactiveGlass = {{108, 118, 132}, {242, 245, 249}, {222, 229, 238}, {196, 207, 221}, {182, 195, 211}, {138, 150, 166}};
// clang-format on
constexpr int kBarW = 6, kPlainBarH = 22, kExplorerBarH = 50;
constexpr int kBodyW = 468;  // as wide as the widest body, so the streaks keep their slant
constexpr int kBorderW = 4, kBorderH = 16;

int colour(const Rgb& c) { return make_colour(c.r, c.g, c.b); }

int mix(const Rgb& a, const Rgb& b, int k, int of) { return blend(a.r, a.g, a.b, b.r, b.g, b.b, k, of); }

// The glass's colour at row y of a bar h rows high: the sheen over the upper
// part, the deeper blue below it.
int glass_row(const Glass& s, int y, int h) {
    const int sheen = h * 2 / 5;
    return y < sheen ? mix(s.top, s.middle, y, sheen) : mix(s.middle, s.bottom, y - sheen, h - sheen);
}

const Glass& glass_of(int frame, int active_frames) { return frame < active_frames ? kActiveGlass : kInactiveGlass; }

// A title bar's body: rim along the top, the light line under it, the glass,
// and light streaks leaning right, as light falls across real glass.
void paint_body(Canvas& c, int frame, int h) {
    const Glass& s = glass_of(frame, 1);
    for (int y = 0; y < h; ++y) box(c, 0, y, kBodyW, 1, glass_row(s, y, h));
    constexpr int kStreaks[] = {40, 58, 150, 172, 300, 318, 410};
    c.set_alpha(frame == 0 ? 0.22 : 0.14);
    for (int x0 : kStreaks)
        for (int y = 2; y < h - 1; ++y) box(c, x0 + (h - y) / 2, y, 9, 1, make_colour(255, 255, 255));
    c.set_alpha(1);
    box(c, 0, 0, kBodyW, 1, colour(s.rim));
    box(c, 0, 1, kBodyW, 1, colour(s.light));
    box(c, 0, h - 1, kBodyW, 1, colour(s.seam));
}

// The rounded ends of a title bar: frames 0 and 1 the active left and right,
// 2 and 3 the inactive ones.
void paint_bar_end(Canvas& c, int frame, int h) {
    const Glass& s = glass_of(frame, 2);
    const bool right = frame % 2 == 1;
    const auto at = [&](int x) { return right ? kBarW - 1 - x : x; };
    // Rows 0 and 1 start further in, which rounds the outer corner.
    for (int y = 2; y < h; ++y) box(c, 0, y, kBarW, 1, glass_row(s, y, h));
    for (int y = 2; y < h; ++y) box(c, at(0), y, 1, 1, colour(s.rim));
    for (int y = 2; y < h; ++y) box(c, at(1), y, 1, 1, colour(s.light));
    for (int x = 2; x < kBarW; ++x) box(c, at(x), 0, 1, 1, colour(s.rim));
    box(c, at(1), 1, 1, 1, colour(s.rim));
    for (int x = 2; x < kBarW; ++x) box(c, at(x), 1, 1, 1, colour(s.light));
    for (int x = kBorderW - 1; x < kBarW; ++x) box(c, at(x), h - 1, 1, 1, colour(s.seam));
}

void paint_plain_body(Canvas& c, int frame) { paint_body(c, frame, kPlainBarH); }
void paint_explorer_body(Canvas& c, int frame) { paint_body(c, frame, kExplorerBarH); }
void paint_plain_end(Canvas& c, int frame) { paint_bar_end(c, frame, kPlainBarH); }
void paint_explorer_end(Canvas& c, int frame) { paint_bar_end(c, frame, kExplorerBarH); }

// A side border, column by column from the outside in: rim, light line, glass,
// seam. Frames 0 left and 1 right, active; 2 and 3 inactive.
void paint_border(Canvas& c, int frame) {
    const Glass& s = glass_of(frame, 2);
    const bool right = frame % 2 == 1;
    const int columns[] = {colour(s.rim), colour(s.light), colour(s.bottom), colour(s.seam)};
    for (int x = 0; x < kBorderW; ++x) box(c, right ? kBorderW - 1 - x : x, 0, 1, kBorderH, columns[x]);
}

// The bottom border, row by row from the window's face down: seam, glass,
// light line, rim. Frame 0 active, 1 inactive.
void paint_bottom(Canvas& c, int frame) {
    const Glass& s = glass_of(frame, 1);
    const int rows[] = {colour(s.seam), colour(s.bottom), colour(s.middle), colour(s.rim)};
    for (int y = 0; y < kBorderW; ++y) box(c, 0, y, kBorderH, 1, rows[y]);
}

// The caption buttons' frames: 0 minimise, 1 maximise, 2 restore, 3 close,
// 4 maximise greyed (active); 5 to 8 the first four under the pointer; 9 to 13
// the first five on an inactive window.
constexpr int kButtonW = 28, kButtonH = 15, kButtonFrames = 14;

enum class Mark { Minimise, Maximise, Restore, Close };

struct ButtonFace {
    Mark mark;
    Rgb rim, top, middle, bottom;  // the glass: sheen above, colour below, a glow along the bottom
    int ink, outline;              // the mark and its dark edge (-1 none: greyed)
};
// clang-format off
constexpr Rgb kGlassRim = {70, 90, 118}, kGlassTop = {236, 242, 250}, kGlassMid = {196, 212, 232}, kGlassLow = {172, 194, 222};
constexpr Rgb kPaleRim  = {124, 136, 150}, kPaleTop = {238, 242, 247}, kPaleMid = {208, 217, 229}, kPaleLow = {194, 205, 220};
constexpr Rgb kLitRim   = {30, 80, 130},  kLitTop  = {214, 240, 255}, kLitMid  = {74, 162, 226},  kLitLow  = {140, 220, 255};
constexpr Rgb kRedRim   = {96, 28, 20},   kRedTop  = {238, 176, 160}, kRedMid  = {200, 64, 44},   kRedLow  = {228, 112, 72};
constexpr Rgb kHotRim   = {110, 24, 10},  kHotTop  = {255, 196, 170}, kHotMid  = {232, 60, 24},   kHotLow  = {255, 150, 90};
constexpr int kWhiteInk = make_colour(255, 255, 255), kDarkEdge = make_colour(40, 52, 70);
constexpr int kGreyInk  = make_colour(160, 170, 184), kPaleInk = make_colour(250, 251, 253), kPaleEdge = make_colour(120, 130, 144);

constexpr ButtonFace kButtonFaces[kButtonFrames] = {
    {Mark::Minimise, kGlassRim, kGlassTop, kGlassMid, kGlassLow, kWhiteInk, kDarkEdge},
    {Mark::Maximise, kGlassRim, kGlassTop, kGlassMid, kGlassLow, kWhiteInk, kDarkEdge},
    {Mark::Restore,  kGlassRim, kGlassTop, kGlassMid, kGlassLow, kWhiteInk, kDarkEdge},
    {Mark::Close,    kRedRim,   kRedTop,   kRedMid,   kRedLow,   kWhiteInk, kDarkEdge},
    {Mark::Maximise, kGlassRim, kGlassTop, kGlassMid, kGlassLow, kGreyInk,  -1},
    {Mark::Minimise, kLitRim,   kLitTop,   kLitMid,   kLitLow,   kWhiteInk, kDarkEdge},
    {Mark::Maximise, kLitRim,   kLitTop,   kLitMid,   kLitLow,   kWhiteInk, kDarkEdge},
    {Mark::Restore,  kLitRim,   kLitTop,   kLitMid,   kLitLow,   kWhiteInk, kDarkEdge},
    {Mark::Close,    kHotRim,   kHotTop,   kHotMid,   kHotLow,   kWhiteInk, kDarkEdge},
    {Mark::Minimise, kPaleRim,  kPaleTop,  kPaleMid,  kPaleLow,  kPaleInk,  kPaleEdge},
    {Mark::Maximise, kPaleRim,  kPaleTop,  kPaleMid,  kPaleLow,  kPaleInk,  kPaleEdge},
    {Mark::Restore,  kPaleRim,  kPaleTop,  kPaleMid,  kPaleLow,  kPaleInk,  kPaleEdge},
    {Mark::Maximise, kPaleRim,  kPaleTop,  kPaleMid,  kPaleLow,  kGreyInk,  -1},
    {Mark::Close,    kPaleRim,  kPaleTop,  kPaleMid,  kPaleLow,  kPaleInk,  kPaleEdge},
};

// The marks, 'W' ink and 'K' its edge, centred on the button.
constexpr std::string_view kMinimiseMark[] = {
    "KKKKKKKKKK",
    "KWWWWWWWWK",
    "KWWWWWWWWK",
    "KKKKKKKKKK",
};
constexpr std::string_view kMaximiseMark[] = {
    "KKKKKKKKKKK",
    "KWWWWWWWWWK",
    "KWWWWWWWWWK",
    "KWKKKKKKKWK",
    "KWK.....KWK",
    "KWK.....KWK",
    "KWKKKKKKKWK",
    "KWWWWWWWWWK",
    "KKKKKKKKKKK",
};
constexpr std::string_view kRestoreMark[] = {
    "...KKKKKKKK",
    "...KWWWWWWK",
    "KKKKKKKKKWK",
    "KWWWWWWWKWK",
    "KWWWWWWWKWK",
    "KWKKKKKWKKK",
    "KWK...KWK..",
    "KWKKKKKWK..",
    "KWWWWWWWK..",
    "KKKKKKKKK..",
};
constexpr std::string_view kCloseMark[] = {
    "KKK.....KKK",
    "KWWK...KWWK",
    ".KWWK.KWWK.",
    "..KWWKWWK..",
    "...KWWWK...",
    "..KWWKWWK..",
    ".KWWK.KWWK.",
    "KWWK...KWWK",
    "KKK.....KKK",
};
// clang-format on

art::Rows mark_rows(Mark m) {
    switch (m) {
        case Mark::Minimise: return kMinimiseMark;
        case Mark::Maximise: return kMaximiseMark;
        case Mark::Restore: return kRestoreMark;
        case Mark::Close: return kCloseMark;
    }
    return kCloseMark;
}

void paint_caption_button(Canvas& c, int frame) {
    const ButtonFace& f = kButtonFaces[frame];
    const int half = kButtonH / 2;
    for (int y = 1; y < kButtonH - 1; ++y) {
        const int row = y < half ? mix(f.top, f.middle, y - 1, half - 1) : mix(f.middle, f.bottom, y - half, kButtonH - 2 - half);
        box(c, 1, y, kButtonW - 2, 1, row);
    }
    // The rim with its corners cut round, a light line inside the top.
    box(c, 2, 0, kButtonW - 4, 1, colour(f.rim));
    box(c, 2, kButtonH - 1, kButtonW - 4, 1, colour(f.rim));
    box(c, 0, 2, 1, kButtonH - 4, colour(f.rim));
    box(c, kButtonW - 1, 2, 1, kButtonH - 4, colour(f.rim));
    for (int x : {1, kButtonW - 2})
        for (int y : {1, kButtonH - 2}) box(c, x, y, 1, 1, colour(f.rim));
    box(c, 2, 1, kButtonW - 4, 1, make_colour(255, 255, 255));
    const Rows rows = mark_rows(f.mark);
    const int mw = static_cast<int>(rows[0].size()), mh = static_cast<int>(rows.size());
    const int x = (kButtonW - mw) / 2, y = (kButtonH - mh + 1) / 2;
    if (f.outline >= 0) {
        const Ink inks[] = {{.letter = 'W', .colour = f.ink}, {.letter = 'K', .colour = f.outline}};
        picture(c, x, y, rows, inks);
    } else {
        const Ink inks[] = {{.letter = 'W', .colour = f.ink}};
        picture(c, x, y, rows, inks);
    }
}

}  // namespace

void register_vista_window_frame_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_bar1", .frames = 4, .w = kBarW, .h = kPlainBarH, .paint = paint_plain_end});
    bank.add({.name = "JVIwindow_bar2", .frames = 4, .w = kBarW, .h = kExplorerBarH, .paint = paint_explorer_end});
    bank.add({.name = "JVIwindow_barbody1", .frames = 2, .w = kBodyW, .h = kPlainBarH, .paint = paint_plain_body});
    bank.add({.name = "JVIwindow_barbody2", .frames = 2, .w = kBodyW, .h = kExplorerBarH, .paint = paint_explorer_body});
    bank.add({.name = "JVIwindow_border1", .frames = 4, .w = kBorderW, .h = kBorderH, .paint = paint_border});
    bank.add({.name = "JVIwindow_bottom1", .frames = 2, .w = kBorderH, .h = kBorderW, .paint = paint_bottom});
    bank.add({.name = "JVIwindow_button1", .frames = kButtonFrames, .w = kButtonW, .h = kButtonH, .paint = paint_caption_button});
}

}  // namespace rd
