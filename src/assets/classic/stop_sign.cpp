// J2000devices1: the stop sign that NT 4.0's setup shows in its refusals, as
// 2000's setup does; every frame the same sign.
#include "assets/classic/stop_sign.h"

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace art {

void critical_stop(Canvas& c) {
    disc(c, 16, 16, 14, kMaroon);
    disc(c, 16, 16, 13, kRed);
    c.set_colour(kWhite);
    for (int d = -1; d <= 1; ++d) {
        c.line(10 + d, 10, 22 + d, 22);
        c.line(22 + d, 10, 10 + d, 22);
    }
}

}  // namespace art

namespace {

constexpr int kSignSize = 32;
constexpr int kSignFrames = 7;

void paint_stop(Canvas& c, int) { art::critical_stop(c); }

}  // namespace

void register_classic_stop_sign_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000devices1", .frames = kSignFrames, .w = kSignSize, .h = kSignSize, .paint = paint_stop});
}

}  // namespace rd
