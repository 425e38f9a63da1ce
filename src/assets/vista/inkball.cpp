// InkBall's pictures: the score band above the board (JVIinkbck1, with the
// time and score wells), the board's floor of pale tiles (JVIinkbck0), the
// blocks (JVIinkcuad0: 0 a plain grey cell, 1 the grey wall block, 2 a blue
// block) and the two holes the balls come out of (JVIinkhole0: 0 grey, 1
// blue).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 255, kBandH = 36, kBoard = 255, kCell = 15, kHole = 30;

void paint_band(Canvas& c, int) {
    vertical_gradient(c, 0, kBandW, kBandH, 70, 76, 92, 30, 34, 44);
    // The wells the counts stand in: time, score, the balls lost and the high score.
    box(c, 154, 10, 20, 16, make_colour(20, 22, 28));
    box(c, 176, 10, 32, 16, make_colour(20, 22, 28));
    box(c, 210, 10, 20, 16, make_colour(200, 204, 212));
    box(c, 232, 10, 22, 16, make_colour(20, 22, 28));
    // The ball that waits at the band's left.
    disc(c, 20.0, 18.0, 7.0, make_colour(230, 120, 30));
    disc(c, 18.0, 16.0, 2.0, make_colour(255, 220, 180));
}

void paint_board(Canvas& c, int) {
    for (int y = 0; y < kBoard; ++y)
        for (int x = 0; x < kBoard; x += kCell) {
            const bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
            box(c, x, y, kCell, 1, odd ? make_colour(232, 232, 236) : make_colour(244, 244, 248));
        }
}

void paint_block(Canvas& c, int frame) {
    const int r = frame == 2 ? 60 : 150, g = frame == 2 ? 110 : 152, b = frame == 2 ? 220 : 160;
    if (frame == 0) {
        box(c, 0, 0, kCell, kCell, make_colour(200, 200, 206));
        return;
    }
    for (int y = 0; y < kCell; ++y) box(c, 0, y, kCell, 1, blend(r + 60, g + 60, b + 30, r - 40, g - 40, b - 40, y, kCell - 1));
    box(c, 0, 0, kCell, 1, make_colour(255, 255, 255));
    box(c, 0, 0, 1, kCell, make_colour(255, 255, 255));
    box(c, 0, kCell - 1, kCell, 1, make_colour(60, 60, 70));
    box(c, kCell - 1, 0, 1, kCell, make_colour(60, 60, 70));
}

void paint_hole(Canvas& c, int frame) {
    const int rim = frame == 0 ? make_colour(150, 152, 160) : make_colour(60, 110, 220);
    box(c, 0, 0, kHole, kHole, rim);
    disc(c, 14.5, 14.5, 11.0, make_colour(20, 20, 26));
    disc(c, 12.5, 12.5, 4.0, make_colour(60, 60, 70));
}

}  // namespace

void register_vista_inkball_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIinkbck1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_band});
    bank.add({.name = "JVIinkbck0", .frames = 1, .w = kBoard, .h = kBoard, .paint = paint_board});
    bank.add({.name = "JVIinkcuad0", .frames = 3, .w = kCell, .h = kCell, .paint = paint_block});
    bank.add({.name = "JVIinkhole0", .frames = 2, .w = kHole, .h = kHole, .paint = paint_hole});
}

}  // namespace rd
