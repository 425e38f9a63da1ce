// The Vista widgets' pictures: the highlight bodies (JVIselbck1, hover and
// selected: soft blue gradients), the glass of the command bar's highlight
// (JVIwelc_sel_white1, a faint glow and a see-through white glass sheen,
// brighter over its upper half, that leaves what lies under it readable) and the scroll
// thumbs' grips (JVIscrollhormid1 ridges across a vertical thumb,
// JVIscrollvermid1 ridges along a horizontal one).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBodyW = 4, kBodyH = 16;
constexpr int kGripLong = 9, kGripShort = 6;

struct Gradient {
    int r1, g1, b1, r2, g2, b2;
};
// clang-format off
constexpr Gradient kHighlightBodies[] = {
    {250, 252, 254, 232, 244, 253},  // 0 under the pointer
    {240, 247, 253, 205, 230, 251},  // 1 selected
};
constexpr Gradient kGlass[] = {
    {226, 240, 252, 200, 226, 248},  // 0 a faint glow
    {255, 255, 255, 214, 222, 232},  // 1 the white sheen of glass
};
// clang-format on

void paint_gradient(Canvas& c, const Gradient& d) {
    for (int y = 0; y < kBodyH; ++y)
        box(c, 0, y, kBodyW, 1, blend(d.r1, d.g1, d.b1, d.r2, d.g2, d.b2, y, kBodyH - 1));
}

void paint_highlight_body(Canvas& c, int frame) { paint_gradient(c, kHighlightBodies[frame]); }
// How much of the glass covers what lies under it, at its top, just above its
// middle, just below it and at its foot.
constexpr double kSheenTop = 0.55, kSheenMiddle = 0.3, kLowerMiddle = 0.12, kLowerFoot = 0.22;

void paint_glass(Canvas& c, int frame) {
    if (frame == 0) {
        paint_gradient(c, kGlass[0]);
        return;
    }
    const Gradient& d = kGlass[1];
    constexpr int kHalf = kBodyH / 2;
    for (int y = 0; y < kBodyH; ++y) {
        const bool upper = y < kHalf;
        const double t = upper ? double(y) / (kHalf - 1) : double(y - kHalf) / (kBodyH - kHalf - 1);
        c.set_alpha(upper ? kSheenTop + (kSheenMiddle - kSheenTop) * t : kLowerMiddle + (kLowerFoot - kLowerMiddle) * t);
        box(c, 0, y, kBodyW, 1, blend(d.r1, d.g1, d.b1, d.r2, d.g2, d.b2, y, kBodyH - 1));
    }
    c.set_alpha(1);
}

// Ridges two pixels apart: a dark line with a light one under (or beside) it.
constexpr int kRidgeDark = make_colour(120, 140, 160), kRidgeLight = make_colour(252, 253, 255);

void paint_grip_across(Canvas& c, int) {
    for (int y = 0; y + 1 < kGripLong; y += 2) {
        box(c, 0, y, kGripShort, 1, kRidgeDark);
        box(c, 0, y + 1, kGripShort, 1, kRidgeLight);
    }
}

void paint_grip_along(Canvas& c, int) {
    for (int x = 0; x + 1 < kGripLong; x += 2) {
        box(c, x, 0, 1, kGripShort, kRidgeDark);
        box(c, x + 1, 0, 1, kGripShort, kRidgeLight);
    }
}

}  // namespace

void register_vista_widget_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIselbck1", .frames = 2, .w = kBodyW, .h = kBodyH, .paint = paint_highlight_body});
    bank.add({.name = "JVIwelc_sel_white1", .frames = 2, .w = kBodyW, .h = kBodyH, .paint = paint_glass});
    bank.add({.name = "JVIscrollhormid1", .frames = 1, .w = kGripShort, .h = kGripLong, .paint = paint_grip_across});
    bank.add({.name = "JVIscrollvermid1", .frames = 1, .w = kGripLong, .h = kGripShort, .paint = paint_grip_along});
}

}  // namespace rd
