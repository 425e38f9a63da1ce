// The sunken track of the classic setups' progress bars (J2000bar1): NT 4.0's
// setup lays it under its own fill, and 2000's setup draws it too.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

constexpr int kTrackW = 100, kTrackH = 20;
constexpr int kFace = 12632256;

void paint_track(Canvas& c, int) { art::sunken_box(c, 0, 0, kTrackW, kTrackH, kFace); }

}  // namespace

void register_classic_progress_track_sprites(SpriteBank& bank) {
    bank.add({.name = "J2000bar1", .frames = 1, .w = kTrackW, .h = kTrackH, .paint = paint_track});
}

}  // namespace rd
