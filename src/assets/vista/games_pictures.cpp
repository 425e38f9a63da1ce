// The Games window's pictures: the three games' big pictures (JVIbigicon2: a
// chess knight on a glass board, a ball among ink strokes, a pink cake), the
// performance picture of the empty right pane (JVIgamei1), the rating marks
// (JVIgamerating1: a grey and a blue one), the content-rating badge
// (JVIesrb1), and the explorer details pane's glass (JVIexplorer_bottom1)
// with its thumbnails (JVIpcspecs1: glass squares, and for the folders that
// show their own kind 4 a folder of media with a note, 12 the bin, 13 two
// computers on a network, 14 the user's folder with its owner).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBig = 56, kPaneThumbs = 15;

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

// The content-rating badge: a bold "E" on white over the black foot strip
// with its small white lettering.
void paint_esrb(Canvas& c, int) {
    constexpr std::string_view kE[] = {"KKKKKK", "KK....", "KK....", "KKKKK.", "KK....", "KK....", "KKKKKK"};
    box(c, 0, 0, 14, 20, make_colour(0, 0, 0));
    box(c, 1, 1, 12, 13, make_colour(255, 255, 255));
    glyph(c, 4, 4, kE, make_colour(0, 0, 0));
    for (int x = 2; x < 12; x += 3) box(c, x, 16, 2, 2, make_colour(255, 255, 255));
}

void paint_pane(Canvas& c, int) {
    for (int y = 0; y < 40; ++y) box(c, 0, y, 4, 1, blend(255, 255, 255, 220, 234, 246, y, 39));
}

constexpr int kPaneManila = make_colour(236, 200, 110), kPaneManilaLit = make_colour(252, 232, 170);
constexpr int kPaneEdge = make_colour(176, 136, 52), kPaneInk = make_colour(40, 48, 64);

void pane_folder(Canvas& c) {
    box(c, 4, 8, 12, 4, kPaneEdge);
    box(c, 4, 10, 32, 24, kPaneEdge);
    box(c, 5, 11, 30, 22, kPaneManila);
    box(c, 3, 16, 34, 19, kPaneEdge);
    for (int y = 17; y < 34; ++y) box(c, 4, y, 32, 1, blend(254, 240, 196, 230, 190, 100, y - 17, 16));
    box(c, 4, 17, 32, 1, kPaneManilaLit);
}

void pane_bin(Canvas& c) {
    box(c, 8, 6, 24, 4, make_colour(150, 170, 190));
    box(c, 10, 10, 20, 26, make_colour(110, 140, 170));
    for (int x = 11; x < 29; ++x) box(c, x, 11, 1, 24, blend(214, 230, 244, 130, 160, 190, x - 11, 17));
    for (int x = 14; x < 28; x += 5) box(c, x, 13, 1, 20, make_colour(120, 150, 180));
}

void pane_computer(Canvas& c, int x, int y) {
    box(c, x, y, 16, 12, kPaneInk);
    for (int r = 1; r < 11; ++r) box(c, x + 1, y + r, 14, 1, blend(120, 190, 250, 30, 96, 190, r - 1, 9));
    box(c, x + 6, y + 12, 4, 2, make_colour(120, 130, 144));
    box(c, x + 3, y + 14, 10, 1, make_colour(200, 206, 214));
}

void paint_pane_thumbnail(Canvas& c, int frame) {
    switch (frame) {
        case 4:
            pane_folder(c);
            box(c, 22, 19, 2, 10, make_colour(40, 100, 190));
            box(c, 22, 19, 6, 2, make_colour(40, 100, 190));
            disc(c, 20.0, 29.0, 3.0, make_colour(40, 100, 190));
            break;
        case 12: pane_bin(c); break;
        case 13:
            pane_computer(c, 2, 6);
            pane_computer(c, 22, 18);
            box(c, 18, 14, 1, 12, make_colour(56, 160, 60));
            box(c, 10, 25, 12, 1, make_colour(56, 160, 60));
            break;
        case 14:
            pane_folder(c);
            disc(c, 20.0, 21.0, 3.5, make_colour(236, 180, 140));
            box(c, 14, 26, 12, 6, make_colour(60, 120, 200));
            break;
        default: glass_square(c, 40, 60 + 4 * frame, 120 + 4 * frame, 200); break;
    }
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
