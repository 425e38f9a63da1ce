// The System page's picture: the genuine software label (JVIgenuine1), a
// blue tag with a gold edge and the flag's four colours. Its task pane takes
// the Control Panel's pane (JVImypcdetbck1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kLabelW = 46, kLabelH = 30;

void paint_genuine_label(Canvas& c, int) {
    const int gold = make_colour(214, 170, 60);
    box(c, 1, 0, kLabelW - 2, kLabelH, gold);
    box(c, 0, 1, kLabelW, kLabelH - 2, gold);
    for (int y = 2; y < kLabelH - 2; ++y) box(c, 2, y, kLabelW - 4, 1, blend(60, 120, 210, 20, 60, 150, y, kLabelH));
    // The flag's panes, two by two.
    box(c, 6, 7, 7, 7, make_colour(240, 80, 40));
    box(c, 14, 7, 7, 7, make_colour(120, 190, 40));
    box(c, 6, 15, 7, 7, make_colour(40, 150, 240));
    box(c, 14, 15, 7, 7, make_colour(250, 200, 30));
    // Three lines of the label's small print.
    for (int row = 0; row < 3; ++row) box(c, 25, 8 + 5 * row, 15 - 3 * (row % 2), 2, make_colour(230, 236, 250));
}

}  // namespace

void register_vista_system_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIgenuine1", .frames = 1, .w = kLabelW, .h = kLabelH, .paint = paint_genuine_label});
}

}  // namespace rd
