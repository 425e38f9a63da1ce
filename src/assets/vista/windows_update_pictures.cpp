// The pictures of the Windows Update page (its task pane takes the Control
// Panel's pane, JVImypcdetbck1): the status band's amber
// sheen (JVIupdbar1, stretched along the box), the status mark (JVIwupdi1:
// the amber shield with its exclamation mark) and the offer's mark
// (JVIwupdbom1: a small green plus on a box).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 8, kBandH = 26;
constexpr int kMark = 22;
constexpr int kOfferMark = 14;

constexpr int kAmber = make_colour(236, 170, 40), kAmberDeep = make_colour(180, 110, 10);
constexpr int kWhite = make_colour(255, 255, 255);

void paint_band(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) box(c, 0, y, kBandW, 1, blend(255, 246, 214, 252, 222, 150, y, kBandH - 1));
}

// A shield: straight shoulders narrowing to a point, the mark in white.
void paint_status(Canvas& c, int) {
    for (int y = 0; y < kMark; ++y) {
        const int inset = y < 12 ? 1 : (y - 11);
        if (2 * inset >= kMark) break;
        box(c, inset, y, kMark - 2 * inset, 1, kAmberDeep);
        if (kMark - 2 * inset > 2) box(c, inset + 1, y, kMark - 2 * inset - 2, 1, y < 2 ? kAmberDeep : kAmber);
    }
    box(c, 10, 4, 2, 8, kWhite);
    box(c, 10, 14, 2, 2, kWhite);
}

void paint_offer(Canvas& c, int) {
    box(c, 0, 2, 12, 11, make_colour(120, 130, 150));
    box(c, 1, 3, 10, 9, make_colour(236, 240, 246));
    disc(c, 10, 4, 4, make_colour(40, 150, 50));
    box(c, 8, 3, 5, 1, kWhite);
    box(c, 10, 1, 1, 5, kWhite);
}

}  // namespace

void register_vista_windows_update_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JVIupdbar1",     .frames = 1, .w = kBandW,     .h = kBandH,     .paint = paint_band});
    bank.add({.name = "JVIwupdi1",      .frames = 1, .w = kMark,      .h = kMark,      .paint = paint_status});
    bank.add({.name = "JVIwupdbom1",    .frames = 1, .w = kOfferMark, .h = kOfferMark, .paint = paint_offer});
    // clang-format on
}

}  // namespace rd
