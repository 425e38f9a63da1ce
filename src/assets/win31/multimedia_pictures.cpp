// The faces of the two 3.1 multimedia programs, each one still picture:
// J31MP, Media Player's scale with its thumb and its Play, Pause, Stop and
// Eject buttons; J31SR, Sound Recorder's wave box, its position bar and its
// Rewind, Forward, Play, Stop and Record buttons.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kMpW = 298, kMpH = 64;
constexpr int kSrW = 300, kSrH = 116;
constexpr int kGreen = 65280, kRed = 255;
constexpr int kKeyW = 28, kKeyH = 22;

void key(Canvas& c, int x, int y) {
    outlined(c, x, y, kKeyW, kKeyH, kFace);
    box(c, x + 1, y + 1, kKeyW - 2, 1, kWhite);
    box(c, x + 1, y + 1, 1, kKeyH - 2, kWhite);
    box(c, x + 1, y + kKeyH - 2, kKeyW - 2, 1, kShadow);
    box(c, x + kKeyW - 2, y + 1, 1, kKeyH - 2, kShadow);
}

void play(Canvas& c, int x, int y) {
    for (int i = 0; i < 5; ++i) box(c, x + i, y + i, 1, 10 - 2 * i, kBlack);
}

void paint_media_player(Canvas& c, int) {
    box(c, 0, 0, kMpW, kMpH, kFace);
    // The scale: its track, its ticks and the thumb at the start.
    box(c, 14, 10, 270, 4, kWhite);
    box(c, 14, 10, 270, 1, kShadow);
    for (int i = 0; i <= 10; ++i) box(c, 16 + 26 * i, 18, 1, 4, kBlack);
    outlined(c, 12, 4, 10, 16, kFace);
    const int y = 34;
    for (int i = 0; i < 4; ++i) key(c, 6 + 32 * i, y);
    play(c, 6 + 11, y + 6);
    box(c, 38 + 9, y + 6, 3, 10, kBlack);
    box(c, 38 + 15, y + 6, 3, 10, kBlack);
    box(c, 70 + 9, y + 6, 10, 10, kBlack);
    for (int i = 0; i < 5; ++i) box(c, 102 + 14 - i, y + 5 + i, 1 + 2 * i, 1, kBlack);
    box(c, 102 + 9, y + 12, 11, 2, kBlack);
}

void paint_sound_recorder(Canvas& c, int) {
    box(c, 0, 0, kSrW, kSrH, kFace);
    // The wave box, flat: nothing has been recorded.
    outlined(c, 96, 4, 108, 44, kBlack);
    box(c, 97, 26, 106, 1, kGreen);
    // The position bar.
    outlined(c, 0, 58, kSrW, 16, kInnerLight);
    outlined(c, 0, 58, 16, 16, kFace);
    outlined(c, kSrW - 16, 58, 16, 16, kFace);
    outlined(c, 16, 58, 16, 16, kFace);
    const int y = 86;
    for (int i = 0; i < 5; ++i) key(c, 58 + 38 * i, y);
    for (int i = 0; i < 5; ++i) box(c, 58 + 8 + i, y + 11 - i, 1, 1 + 2 * i, kBlack);  // rewind
    box(c, 58 + 14, y + 6, 2, 10, kBlack);
    for (int i = 0; i < 5; ++i) box(c, 96 + 10 + i, y + 6 + i, 1, 10 - 2 * i, kBlack);  // forward
    box(c, 96 + 16, y + 6, 2, 10, kBlack);
    play(c, 134 + 12, y + 6);
    box(c, 172 + 9, y + 6, 10, 10, kBlack);
    disc(c, 210 + 14, y + 11, 5, kRed);
}

}  // namespace

void register_win31_multimedia_sprites(SpriteBank& bank) {
    bank.add({.name = "J31MP", .frames = 1, .w = kMpW, .h = kMpH, .paint = paint_media_player});
    bank.add({.name = "J31SR", .frames = 1, .w = kSrW, .h = kSrH, .paint = paint_sound_recorder});
}

}  // namespace rd
