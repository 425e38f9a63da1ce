// The NT 4.0 scroll bar parts: the arrow buttons (frames 0 and 1 greyed up and
// down, 2 and 3 live up and down, 4 and 5 greyed left and right) and the
// track, a white and grey weave large enough that any bar is its top-left part.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kButton = 16;
constexpr int kTrackW = 800, kTrackH = 700;
constexpr int kTrackGrey = 12632256;
// clang-format on

void paint_button(Canvas& c, int frame) {
    art::raised_box(c, 0, 0, kButton, kButton);
    const bool sideways = frame >= 4;
    const art::Rows rows = frame == 4       ? art::Rows(art::kLeftArrow)
                           : frame == 5     ? art::Rows(art::kRightArrow)
                           : frame % 2 == 0 ? art::Rows(art::kUpArrow)
                                            : art::Rows(art::kDownArrow);
    const int x = sideways ? 6 : 4, y = sideways ? 4 : 6;
    if (frame == 2 || frame == 3) art::glyph(c, x, y, rows, art::kBlack);
    else art::embossed_glyph(c, x, y, rows);
}

void paint_track(Canvas& c, int) {
    art::box(c, 0, 0, kTrackW, kTrackH, kTrackGrey);
    for (int y = 0; y < kTrackH; ++y) art::dotted_line(c, 0, y, kTrackW - 1, y, art::kWhite);
}

}  // namespace

void register_nt4_scroll_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4ddbutton1", .frames = 6, .w = kButton, .h = kButton, .paint = paint_button});
    bank.add({.name = "JNT4ddbck1", .frames = 1, .w = kTrackW, .h = kTrackH, .paint = paint_track});
}

}  // namespace rd
