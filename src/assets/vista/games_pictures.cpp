// The Games window's pictures: the three games' big pictures (JVIbigicon2: a
// chess knight on a glass board, a ball among ink strokes, a pink cake), the
// performance picture of the empty right pane (JVIgamei1), the rating marks
// (JVIgamerating1: a grey and a blue one), the content-rating badge
// (JVIesrb1), and the explorer details pane's glass (JVIexplorer_bottom1)
// with its thumbnails (JVIpcspecs1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBig = 56, kPaneThumbs = 12;

void glass_square(Canvas& c, int size, int r1, int g1, int b1) {
    for (int y = 0; y < size; ++y)
        box(c, 2, y, size - 4, 1, blend(255, 255, 255, r1, g1, b1, y + size / 4, size + size / 4));
}

void paint_game(Canvas& c, int frame) {
    if (frame == 0) {
        glass_square(c, kBig, 90, 70, 50);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if ((i + j) % 2 == 0) box(c, 8 + 10 * i, 14 + 8 * j, 10, 8, make_colour(200, 170, 120));
        constexpr std::string_view kKnight[] = {
            "...KK...", "..KKKK..", ".KKKKKK.", "KKK.KKK.", "....KKK.", "...KKKK.", "..KKKKK.", ".KKKKKKK",
        };
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (kKnight[y][x] == 'K') box(c, 12 + 4 * x, 10 + 4 * y, 4, 4, make_colour(30, 30, 40));
    } else if (frame == 1) {
        glass_square(c, kBig, 230, 230, 240);
        box(c, 8, 14, 40, 3, make_colour(40, 40, 200));
        box(c, 10, 40, 34, 3, make_colour(200, 40, 40));
        disc(c, 28.0, 28.0, 9.0, make_colour(60, 60, 60));
        disc(c, 25.0, 25.0, 3.0, make_colour(220, 220, 220));
    } else {
        glass_square(c, kBig, 240, 170, 210);
        box(c, 12, 30, 32, 16, make_colour(240, 120, 180));
        box(c, 16, 20, 24, 10, make_colour(250, 200, 230));
        disc(c, 28.0, 16.0, 4.0, make_colour(220, 40, 60));
    }
}

void paint_performance(Canvas& c, int) {
    glass_square(c, 48, 60, 120, 200);
    for (int i = 0; i < 5; ++i) box(c, 10 + 6 * i, 36 - 5 * i, 4, 5 + 5 * i, make_colour(110, 200, 80));
}

void paint_rating(Canvas& c, int frame) {
    const int colour = frame == 0 ? make_colour(150, 150, 150) : make_colour(40, 110, 210);
    box(c, 0, 0, 16, 12, colour);
    box(c, 1, 1, 14, 5, blend(255, 255, 255, 200, 220, 245, 1, 2));
}

void paint_esrb(Canvas& c, int) {
    box(c, 0, 0, 14, 20, make_colour(0, 0, 0));
    box(c, 1, 1, 12, 14, make_colour(255, 255, 255));
    box(c, 4, 4, 6, 8, make_colour(0, 0, 0));
    box(c, 5, 5, 4, 2, make_colour(255, 255, 255));
}

void paint_pane(Canvas& c, int) {
    for (int y = 0; y < 40; ++y) box(c, 0, y, 4, 1, blend(255, 255, 255, 220, 234, 246, y, 39));
}

void paint_pane_thumbnail(Canvas& c, int frame) {
    glass_square(c, 40, 60 + 4 * frame, 120 + 4 * frame, 200);
}

}  // namespace

void register_vista_games_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIbigicon2", .frames = 3, .w = kBig, .h = kBig, .paint = paint_game});
    bank.add({.name = "JVIgamei1", .frames = 1, .w = 48, .h = 48, .paint = paint_performance});
    bank.add({.name = "JVIgamerating1", .frames = 2, .w = 16, .h = 12, .paint = paint_rating});
    bank.add({.name = "JVIesrb1", .frames = 1, .w = 14, .h = 20, .paint = paint_esrb});
    bank.add({.name = "JVIexplorer_bottom1", .frames = 1, .w = 4, .h = 40, .paint = paint_pane});
    bank.add({.name = "JVIpcspecs1", .frames = kPaneThumbs, .w = 40, .h = 40, .paint = paint_pane_thumbnail});
}

}  // namespace rd
