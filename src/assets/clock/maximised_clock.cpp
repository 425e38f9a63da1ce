// J31reloj: the maximised analog clock, untinted, about its centre: frames 0
// hour, 1 minute, 2 second hand, 3 the face. NT 4.0's Clock shows it when
// maximised, as 3.1's Clock does.
#include "assets/clock/clock_hands.h"
#include "assets/families.h"

namespace rd {

namespace {

using clock_art::HandShape;

constexpr int kBigSize = 121, kBigCentre = 60;
constexpr double kBigRadius = 54;
constexpr HandShape kBigHour = {.tail = 4, .widest = 8, .half_width = 5, .tip = 32};
constexpr HandShape kBigMinute = {.tail = 4, .widest = 10, .half_width = 4, .tip = 46};

void paint_big_clock(Canvas& c, int frame) {
    switch (frame % 4) {
        case 0: clock_art::fill_hand(c, kBigHour, kBigCentre + 0.5, kBigCentre + 0.5, kBigSize, kBigSize, clock_art::kTeal, art::kBlack); break;
        case 1: clock_art::fill_hand(c, kBigMinute, kBigCentre + 0.5, kBigCentre + 0.5, kBigSize, kBigSize, clock_art::kTeal, art::kBlack); break;
        case 2: art::box(c, kBigCentre, kBigCentre - 50, 1, 54, art::kBlack); break;
        default: clock_art::face_marks(c, kBigCentre, kBigCentre, kBigRadius, 5); break;
    }
}

}  // namespace

void register_maximised_clock_sprites(SpriteBank& bank) {
    bank.add({.name = "J31reloj", .frames = 4, .w = kBigSize, .h = kBigSize, .xorig = kBigCentre, .yorig = kBigCentre, .paint = paint_big_clock});
}

}  // namespace rd
