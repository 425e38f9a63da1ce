// The NT 4.0 check box: 0 clear, 1 ticked, 2 shaded (a grey tick on a white
// and grey weave: only part of a group chosen), 3 ticked and greyed.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kSize = 13, kEdge = 2;
// clang-format on

void paint_check_box(Canvas& c, int frame) {
    art::sunken_box(c, 0, 0, kSize, kSize, frame <= 1 ? art::kWhite : art::kFace);
    if (frame == 2)
        for (int y = kEdge; y < kSize - kEdge; ++y) art::dotted_line(c, kEdge, y, kSize - kEdge - 1, y, art::kWhite);
    if (frame > 0) art::glyph(c, 3, 3, art::kCheckMark, frame == 1 ? art::kBlack : art::kShadow);
}

}  // namespace

void register_nt4_check_box_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4chkbox1", .frames = 4, .w = kSize, .h = kSize, .paint = paint_check_box});
}

}  // namespace rd
