// The NT 4.0 Clock's pictures. JNT4clockbckgnd1: the analog face of the
// window, grey, with a raised teal square at each hour and a dot at each
// minute round the centre (69, 59). JNT4reloj: the hands, pointing to twelve
// from their pivot (the sprite's origin), in white so that the window can
// tint three copies into a highlight, a shadow and the teal body; frames 0
// hour, 1 minute, 2 second. The maximised clock is shared with 3.1
// (clock/maximised_clock.cpp).
#include "assets/clock/clock_hands.h"
#include "assets/families.h"

namespace rd {

namespace {

using clock_art::HandShape;

// clang-format off
constexpr int kFaceW = 138, kFaceH = 118;
constexpr double kFaceCX = 69, kFaceCY = 59, kFaceRadius = 50;
constexpr int kHandsW = 17, kHandsH = 80, kPivotX = 8, kPivotY = 72;
// clang-format on

constexpr HandShape kHour = {.tail = 4, .widest = 10, .half_width = 6, .tip = 44};
constexpr HandShape kMinute = {.tail = 4, .widest = 12, .half_width = 5, .tip = 66};

void paint_face(Canvas& c, int) {
    art::box(c, 0, 0, kFaceW, kFaceH, art::kFace);
    clock_art::face_marks(c, kFaceCX, kFaceCY, kFaceRadius, 4);
}

void paint_hands(Canvas& c, int frame) {
    if (frame == 2) {
        art::box(c, kPivotX, kPivotY - 68, 1, 72, art::kWhite);
        return;
    }
    clock_art::fill_hand(c, frame == 0 ? kHour : kMinute, kPivotX + 0.5, kPivotY + 0.5, kHandsW, kHandsH, art::kWhite, art::kWhite);
}

}  // namespace

void register_nt4_clock_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4clockbckgnd1", .frames = 1, .w = kFaceW,  .h = kFaceH,                                        .paint = paint_face});
    bank.add({.name = "JNT4reloj",        .frames = 3, .w = kHandsW, .h = kHandsH, .xorig = kPivotX, .yorig = kPivotY, .paint = paint_hands});
    // clang-format on
}

}  // namespace rd
