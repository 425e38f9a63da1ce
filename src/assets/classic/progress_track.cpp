// The sunken track of the classic setups' progress bars (J2000bar1 frame 0):
// NT 4.0's setup lays it under its own fill, and 2000's setup draws it too,
// with the fill that 2000's setup stretches inside it (frame 1): its solid
// selection blue.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kTrackW = 100, kTrackH = 20;
constexpr int kFace = 12632256;

constexpr int kFillBlue = make_colour(10, 36, 106);

void paint_bar(Canvas& c, int frame) {
    if (frame == 0) art::sunken_box(c, 0, 0, kTrackW, kTrackH, kFace);
    else art::box(c, 0, 0, kTrackW, kTrackH, kFillBlue);
}

}  // namespace

void register_classic_progress_track_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000bar1", .frames = 2, .w = kTrackW, .h = kTrackH, .paint = paint_bar});
}

}  // namespace rd
