// The fill of the NT 4.0 setup's progress bars (JNT4barani1), whose 29 frames
// show the bar's blocks of the selection blue from none to the whole width,
// one step of progress each; the sunken track under it is a classic picture
// (classic/progress_track.cpp).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kFillW      = 283, kFillH  = 20;
constexpr int kFillFrames = 29;
constexpr int kBlockW     = 9,   kBlockGap = 2;
constexpr int kFace       = 12632256;
constexpr int kBlue       = 8388608;   // the blocks: the title bars' blue
// clang-format on

// Each frame is the bar's whole inside: the face, then the blocks so far.
void paint_fill(Canvas& c, int frame) {
    art::box(c, 0, 0, kFillW, kFillH, kFace);
    const int filled = kFillW * frame / (kFillFrames - 1);
    for (int x = 0; x + kBlockW <= filled; x += kBlockW + kBlockGap) art::box(c, x, 0, kBlockW, kFillH, kBlue);
}

}  // namespace

void register_nt4_progress_fill_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4barani1", .frames = kFillFrames, .w = kFillW, .h = kFillH, .paint = paint_fill});
}

}  // namespace rd
