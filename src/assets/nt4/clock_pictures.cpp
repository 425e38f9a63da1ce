// The NT 4.0 Clock's pictures. JNT4clockbckgnd1: the analog face of the
// window, grey, with a raised teal square at each hour and a dot at each
// minute round the centre (69, 59). JNT4reloj: the hands, pointing to twelve
// from their pivot (the sprite's origin), in white so that the window can
// tint three copies into a highlight, a shadow and the teal body; frames 0
// hour, 1 minute, 2 second. J31reloj: the maximised clock, untinted, about
// its centre: frames 0 hour, 1 minute, 2 second hand, 3 the face.
#include <array>
#include <cmath>
#include <numbers>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kTeal = make_colour(0, 130, 132);
constexpr int kDarkTeal = make_colour(0, 64, 64);

// clang-format off
constexpr int kFaceW = 138, kFaceH = 118;
constexpr double kFaceCX = 69, kFaceCY = 59, kFaceRadius = 50;
constexpr int kHandsW = 17, kHandsH = 80, kPivotX = 8, kPivotY = 72;
constexpr int kBigSize = 121, kBigCentre = 60;
constexpr double kBigRadius = 54;
// clang-format on

// A hand as a convex outline from its pivot: the tail behind the pivot, the
// widest point and the tip, as distances along the hand and half widths.
struct HandShape {
    double tail, widest, half_width, tip;
};
constexpr HandShape kHour = {.tail = 4, .widest = 10, .half_width = 6, .tip = 44};
constexpr HandShape kMinute = {.tail = 4, .widest = 12, .half_width = 5, .tip = 66};
constexpr HandShape kBigHour = {.tail = 4, .widest = 8, .half_width = 5, .tip = 32};
constexpr HandShape kBigMinute = {.tail = 4, .widest = 10, .half_width = 4, .tip = 46};

// Inside the diamond of `h` pointing up from (px, py).
bool in_hand(const HandShape& h, double px, double py, double x, double y) {
    const double along = py - y, across = std::fabs(x - px);
    if (along < -h.tail || along > h.tip) return false;
    const double room = along < h.widest ? h.half_width * (along + h.tail) / (h.widest + h.tail)
                                         : h.half_width * (h.tip - along) / (h.tip - h.widest);
    return across <= room;
}

void fill_hand(Canvas& c, const HandShape& h, double px, double py, int w, int hh, int colour, int outline) {
    for (int y = 0; y < hh; ++y) {
        for (int x = 0; x < w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            if (!in_hand(h, px, py, cx, cy)) continue;
            const bool edge = !in_hand(h, px, py, cx - 1, cy) || !in_hand(h, px, py, cx + 1, cy) ||
                              !in_hand(h, px, py, cx, cy - 1) || !in_hand(h, px, py, cx, cy + 1);
            c.set_colour(edge ? outline : colour);
            c.pixel(x, y);
        }
    }
}

// The marks round a face: a raised square at each hour, a dot between.
void face_marks(Canvas& c, double cx, double cy, double radius, int square) {
    for (int m = 0; m < 60; ++m) {
        const double a = m * std::numbers::pi / 30;
        const int x = static_cast<int>(std::lround(cx + radius * std::sin(a)));
        const int y = static_cast<int>(std::lround(cy - radius * std::cos(a)));
        if (m % 5 == 0) {
            art::box(c, x - square / 2, y - square / 2, square, square, kTeal);
            art::box(c, x - square / 2, y - square / 2, square, 1, art::kWhite);
            art::box(c, x - square / 2, y - square / 2, 1, square, art::kWhite);
            art::box(c, x - square / 2, y + square - 1 - square / 2, square, 1, kDarkTeal);
            art::box(c, x + square - 1 - square / 2, y - square / 2, 1, square, kDarkTeal);
        } else {
            art::box(c, x, y, 1, 1, kDarkTeal);
        }
    }
}

void paint_face(Canvas& c, int) {
    art::box(c, 0, 0, kFaceW, kFaceH, art::kFace);
    face_marks(c, kFaceCX, kFaceCY, kFaceRadius, 4);
}

void paint_hands(Canvas& c, int frame) {
    if (frame == 2) {
        art::box(c, kPivotX, kPivotY - 68, 1, 72, art::kWhite);
        return;
    }
    fill_hand(c, frame == 0 ? kHour : kMinute, kPivotX + 0.5, kPivotY + 0.5, kHandsW, kHandsH, art::kWhite, art::kWhite);
}

void paint_big_clock(Canvas& c, int frame) {
    switch (frame % 4) {
        case 0: fill_hand(c, kBigHour, kBigCentre + 0.5, kBigCentre + 0.5, kBigSize, kBigSize, kTeal, art::kBlack); break;
        case 1: fill_hand(c, kBigMinute, kBigCentre + 0.5, kBigCentre + 0.5, kBigSize, kBigSize, kTeal, art::kBlack); break;
        case 2: art::box(c, kBigCentre, kBigCentre - 50, 1, 54, art::kBlack); break;
        default: face_marks(c, kBigCentre, kBigCentre, kBigRadius, 5); break;
    }
}

}  // namespace

void register_nt4_clock_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4clockbckgnd1", .frames = 1, .w = kFaceW,   .h = kFaceH,                                              .paint = paint_face});
    bank.add({.name = "JNT4reloj",        .frames = 3, .w = kHandsW,  .h = kHandsH,  .xorig = kPivotX,    .yorig = kPivotY,    .paint = paint_hands});
    bank.add({.name = "J31reloj",         .frames = 4, .w = kBigSize, .h = kBigSize, .xorig = kBigCentre, .yorig = kBigCentre, .paint = paint_big_clock});
    // clang-format on
}

}  // namespace rd
