// J2000devices1: 2000's setup page pictures (frames 0 to 5, setup_pages.h)
// and, in frame 6, the stop sign that NT 4.0's setup shows in its refusals, as
// 2000's setup does.
#include "assets/classic/stop_sign.h"

#include "assets/classic/setup_pages.h"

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
constexpr int kSignFrame = art::kSetupPagePictures;

void paint_page_or_stop(Canvas& c, int frame) {
    if (frame == kSignFrame) art::critical_stop(c);
    else art::setup_page_picture(c, frame);
}

}  // namespace

void register_classic_stop_sign_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000devices1", .frames = kSignFrame + 1, .w = kSignSize, .h = kSignSize, .paint = paint_page_or_stop});
}

}  // namespace rd
