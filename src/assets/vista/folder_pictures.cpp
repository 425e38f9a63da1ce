// The Vista folders' own pictures: the manila folder at tile size with what
// it holds peeking out (JVIfolderbig1: nothing, photographs, a note, a film
// strip) and at row size (JVIfoldersmall1: a folder, a saved search), the
// drives (JVIdrive1: the hard disk, the DVD drive, the removable drive, the
// computer), the free-space bar's track and its used part (JVIspacebar1),
// and the three sample videos' first frames (JVIsamplevid1: a bear, a
// butterfly, a lake).
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBigFolder = 56, kSmallFolder = 16, kDrive = 40;
constexpr int kBarW = 4, kBarH = 10;
constexpr int kVideoW = 64, kVideoH = 48;

// The folder's back, its contents' place and its front flap, w pixels square.
void folder_back(Canvas& c, int w) {
    const int tab = w / 3, top = w / 6;
    box(c, w / 16, top - w / 16, tab, w / 16 + 1, make_colour(214, 170, 70));
    for (int y = top; y < w - w / 8; ++y) box(c, w / 16, y, w - w / 8, 1, blend(236, 196, 98, 206, 156, 58, y, w));
}
void folder_front(Canvas& c, int w) {
    const int top = w * 2 / 5;
    for (int y = top; y < w - w / 8; ++y)
        box(c, w / 16 + (y - top) / 8, y, w - w / 8 - (y - top) / 8, 1, blend(255, 226, 140, 232, 184, 78, y - top, w - top));
    box(c, w / 16, w - w / 8, w - w / 8, 1, make_colour(170, 120, 40));
}

void photo(Canvas& c, int x, int y, int w, int h, int sky, int ground) {
    box(c, x - 1, y - 1, w + 2, h + 2, make_colour(255, 255, 255));
    box(c, x, y, w, h / 2, sky);
    box(c, x, y + h / 2, w, h - h / 2, ground);
}

void paint_big_folder(Canvas& c, int frame) {
    folder_back(c, kBigFolder);
    if (frame == 1) {
        photo(c, 12, 12, 22, 16, make_colour(110, 170, 230), make_colour(90, 150, 60));
        photo(c, 24, 8, 22, 16, make_colour(240, 170, 90), make_colour(170, 90, 40));
    } else if (frame == 2) {
        box(c, 14, 10, 28, 22, make_colour(255, 255, 255));
        box(c, 28, 13, 2, 12, make_colour(40, 40, 60));
        box(c, 30, 13, 6, 2, make_colour(40, 40, 60));
        disc(c, 26.0, 25.0, 3.0, make_colour(40, 40, 60));
    } else if (frame == 3) {
        box(c, 12, 9, 32, 20, make_colour(30, 30, 36));
        for (int k = 0; k < 7; ++k) {
            box(c, 14 + 4 * k, 10, 2, 2, make_colour(230, 230, 230));
            box(c, 14 + 4 * k, 26, 2, 2, make_colour(230, 230, 230));
        }
        box(c, 15, 13, 26, 12, make_colour(90, 150, 210));
    }
    folder_front(c, kBigFolder);
}

void paint_small_folder(Canvas& c, int frame) {
    folder_back(c, kSmallFolder);
    folder_front(c, kSmallFolder);
    if (frame == 1) {
        // A magnifying glass over the folder: a saved search.
        disc(c, 10.0, 9.0, 4.0, make_colour(40, 90, 160));
        disc(c, 10.0, 9.0, 2.6, make_colour(200, 230, 250));
        box(c, 5, 13, 2, 2, make_colour(60, 60, 60));
        box(c, 4, 14, 2, 2, make_colour(60, 60, 60));
    }
}

void paint_drive(Canvas& c, int frame) {
    const int dark = make_colour(70, 74, 80), light = make_colour(222, 226, 230);
    if (frame == 0) {
        // The hard disk: a grey box seen from above its front, with its light.
        for (int y = 14; y < 30; ++y) box(c, 3, y, 34, 1, blend(236, 238, 240, 150, 156, 162, y - 14, 16));
        box(c, 3, 30, 34, 5, dark);
        box(c, 6, 32, 10, 1, make_colour(40, 40, 40));
        box(c, 30, 31, 3, 2, make_colour(80, 220, 60));
    } else if (frame == 1) {
        // The DVD drive: the tray's front with a disc above it.
        disc(c, 20.0, 14.0, 12.0, make_colour(200, 206, 220));
        disc(c, 20.0, 14.0, 11.0, blend(240, 240, 255, 180, 200, 240, 1, 2));
        disc(c, 20.0, 14.0, 3.0, make_colour(255, 255, 255));
        box(c, 3, 26, 34, 9, light);
        box(c, 3, 34, 34, 1, dark);
        box(c, 8, 29, 24, 2, make_colour(150, 156, 162));
    } else if (frame == 2) {
        // The removable drive: a slot in a small grey box.
        for (int y = 16; y < 34; ++y) box(c, 5, y, 30, 1, blend(240, 242, 244, 170, 176, 182, y - 16, 18));
        box(c, 5, 33, 30, 2, dark);
        box(c, 10, 22, 20, 3, make_colour(50, 50, 50));
        box(c, 28, 29, 3, 2, make_colour(240, 160, 40));
    } else {
        // The computer: a screen on its stand.
        box(c, 4, 4, 32, 24, dark);
        for (int y = 6; y < 26; ++y) box(c, 6, y, 28, 1, blend(60, 140, 220, 20, 70, 150, y - 6, 20));
        box(c, 17, 28, 6, 4, make_colour(120, 124, 130));
        box(c, 10, 32, 20, 3, make_colour(150, 154, 160));
    }
}

void paint_space_bar(Canvas& c, int frame) {
    for (int y = 0; y < kBarH; ++y) {
        const int colour = frame == 0 ? blend(236, 236, 236, 214, 214, 214, y, kBarH - 1)
                                      : blend(130, 190, 240, 40, 110, 200, y, kBarH - 1);
        box(c, 0, y, kBarW, 1, colour);
    }
}

void film_edges(Canvas& c) {
    box(c, 0, 0, kVideoW, 5, make_colour(20, 20, 22));
    box(c, 0, kVideoH - 5, kVideoW, 5, make_colour(20, 20, 22));
    for (int x = 2; x + 3 <= kVideoW; x += 6) {
        box(c, x, 1, 3, 3, make_colour(230, 230, 230));
        box(c, x, kVideoH - 4, 3, 3, make_colour(230, 230, 230));
    }
}

void paint_video(Canvas& c, int frame) {
    for (int y = 5; y < kVideoH - 5; ++y) {
        const int colour = frame == 0   ? blend(90, 130, 70, 40, 70, 40, y, kVideoH)
                           : frame == 1 ? blend(190, 220, 250, 120, 180, 90, y, kVideoH)
                                        : blend(140, 190, 240, 30, 80, 140, y, kVideoH);
        box(c, 0, y, kVideoW, 1, colour);
    }
    if (frame == 0) {
        // A brown bear among the trees.
        disc(c, 32.0, 30.0, 10.0, make_colour(92, 58, 30));
        disc(c, 44.0, 24.0, 6.0, make_colour(92, 58, 30));
        disc(c, 42.0, 19.0, 2.0, make_colour(70, 44, 22));
        box(c, 24, 34, 4, 8, make_colour(80, 50, 26));
        box(c, 36, 34, 4, 8, make_colour(80, 50, 26));
        disc(c, 48.0, 25.0, 1.2, make_colour(20, 20, 20));
    } else if (frame == 1) {
        // A butterfly on a flower.
        for (const double side : {-1.0, 1.0}) {
            disc(c, 32.0 + 8.0 * side, 19.0, 7.0, make_colour(240, 140, 30));
            disc(c, 32.0 + 6.0 * side, 29.0, 5.0, make_colour(220, 110, 20));
            disc(c, 32.0 + 9.0 * side, 18.0, 2.0, make_colour(30, 30, 30));
        }
        box(c, 31, 14, 2, 20, make_colour(30, 30, 30));
        disc(c, 32.0, 38.0, 3.0, make_colour(230, 80, 140));
    } else {
        // A mountain lake at dusk.
        for (int x = 0; x < kVideoW; ++x) {
            const int peak = 24 - static_cast<int>(8 * std::fabs(std::sin(x / 9.0)));
            box(c, x, peak, 1, 26 - peak, make_colour(70, 80, 110));
        }
        box(c, 0, 26, kVideoW, 17, make_colour(50, 110, 170));
        box(c, 10, 30, 40, 1, make_colour(200, 220, 240));
    }
    film_edges(c);
}

}  // namespace

void register_vista_folder_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIfolderbig1", .frames = 4, .w = kBigFolder, .h = kBigFolder, .paint = paint_big_folder});
    bank.add({.name = "JVIfoldersmall1", .frames = 2, .w = kSmallFolder, .h = kSmallFolder, .paint = paint_small_folder});
    bank.add({.name = "JVIdrive1", .frames = 4, .w = kDrive, .h = kDrive, .paint = paint_drive});
    bank.add({.name = "JVIspacebar1", .frames = 2, .w = kBarW, .h = kBarH, .paint = paint_space_bar});
    bank.add({.name = "JVIsamplevid1", .frames = 3, .w = kVideoW, .h = kVideoH, .paint = paint_video});
}

}  // namespace rd
