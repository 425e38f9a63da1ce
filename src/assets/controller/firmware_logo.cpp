// The firmware maker's logo at the top left of the self-test screen: a small
// navy badge with a white K and an orange wing sweeping under it, two text
// rows high.
#include "assets/families.h"
#include "assets/pixel_art.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd {

namespace {

constexpr int kLogoW = 30;
constexpr int kLogoH = 28;

// clang-format off
constexpr int kBadge     = make_colour(0, 0, 160);
constexpr int kBadgeEdge = make_colour(80, 120, 255);
constexpr int kWing      = make_colour(255, 150, 0);
// clang-format on

void paint_firmware_logo(Canvas& c, int) {
    // Badge, with a lighter rim so it reads on black.
    c.set_colour(kBadge);
    c.round_rect(0, 0, kLogoW - 1, kLogoH - 1, 5);
    c.set_colour(kBadgeEdge);
    c.round_rect(0, 0, kLogoW - 1, kLogoH - 1, 5, true);
    // The K: a stem and two arms, two pixels thick.
    c.set_colour(art::kWhite);
    art::box(c, 8, 5, 3, 15, art::kWhite);
    for (int d = 0; d < 2; ++d) {
        c.line(11 + d, 12, 19 + d, 5);
        c.line(11 + d, 12, 19 + d, 19);
    }
    // The wing under it.
    c.set_colour(kWing);
    for (int x = 4; x < kLogoW - 4; ++x) {
        const int dx = x - kLogoW / 2;
        const int y = 21 + (dx * dx) / 40;
        c.line(x, y, x, y + 1);
    }
}

}  // namespace

void register_firmware_sprites(SpriteBank& bank) {
    bank.add({.name = "firmware_logo", .frames = 1, .w = kLogoW, .h = kLogoH, .xorig = 0, .yorig = 0,
              .paint = paint_firmware_logo});
}

}  // namespace rd
