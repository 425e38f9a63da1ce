// The highlight of the NT 4.0 text-mode setup's lists: the adapter's light
// grey behind the chosen row, whose text then shows in the blue of the screen.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kBarGrey = 13882323;

void paint_bar(Canvas& c, int) { art::box(c, 0, 0, 1, 1, kBarGrey); }

}  // namespace

void register_nt4_text_setup_sprites(SpriteBank& bank) {
    bank.add({.name = "xpselpart1", .frames = 1, .w = 1, .h = 1, .paint = paint_bar});
}

}  // namespace rd
