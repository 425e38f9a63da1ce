// The XP welcome's pictures: the welcome pages' blue with its navy bands and
// the soft light in its upper left (JXPoobebg1); the logon screen's blue with
// its bands, their light rims and the white line parting its halves
// (JXPlogonbg1); the round green buttons of the welcome pages, Next, Back and
// Skip (JXParrows1); the big buttons of the Log Off and Turn Off Computer
// dialogs (JXPpowerbtn1: 0 Turn Off, 1 Restart, 2 Switch User, 3 Log Off,
// 4 Stand By greyed); and the account pictures (JXPuserpic1: a
// duck, a flower, a chess knight, a football and a guitar); and the picture
// beside each welcome page's text (JXPoobeart1).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kScreenW = 480, kScreenH = 360;

// The blue body with a light about (lx, ly), a navy band above `top` and
// below `bottom`, each band's rim a line of light fading along it.
void blue_screen(Canvas& c, int top, int bottom, int lx, int ly) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < kScreenW; x += 2) {
            const int d = std::min(220, static_cast<int>(std::hypot(x - lx, (y - ly) * 1.4)));
            box(c, x, y, 2, 1, blend(130, 165, 240, 84, 120, 216, d, 220));
        }
    }
    box(c, 0, 0, kScreenW, top, make_colour(0, 48, 156));
    box(c, 0, bottom, kScreenW, kScreenH - bottom, make_colour(0, 48, 156));
    for (int x = 0; x < kScreenW; ++x) {
        const int k = std::abs(x - kScreenW / 3);
        box(c, x, top - 1, 1, 2, blend(230, 240, 255, 0, 48, 156, k, kScreenW));
        box(c, x, bottom, 1, 2, blend(255, 160, 50, 0, 48, 156, std::abs(x - kScreenW / 4), kScreenW));
    }
}

void paint_welcome_backdrop(Canvas& c, int) { blue_screen(c, 44, 326, 60, 60); }

void paint_logon_backdrop(Canvas& c, int) {
    blue_screen(c, 48, 312, 110, 110);
    // The line between the two halves, brightest in the middle.
    for (int y = 64; y < 296; ++y) {
        const int k = std::abs(y - 180);
        box(c, 238, y, 1, 1, blend(255, 255, 255, 100, 136, 224, k, 116));
    }
}

// A green ball with a white arrow: right for Next, left for Back, double for Skip.
// clang-format off
constexpr std::string_view kRight[] = {
    "....W....",
    "....WW...",
    "WWWWWWW..",
    "WWWWWWWW.",
    "WWWWWWW..",
    "....WW...",
    "....W....",
};
constexpr std::string_view kLeft[] = {
    "....W....",
    "...WW....",
    "..WWWWWWW",
    ".WWWWWWWW",
    "..WWWWWWW",
    "...WW....",
    "....W....",
};
constexpr std::string_view kDouble[] = {
    "W...W....",
    "WW..WW...",
    "WWW.WWW..",
    "WWWWWWWW.",
    "WWW.WWW..",
    "WW..WW...",
    "W...W....",
};
// clang-format on

void paint_arrow(Canvas& c, int frame) {
    disc(c, 9, 9, 9, make_colour(30, 110, 30));
    disc(c, 9, 9, 8, make_colour(60, 170, 50));
    disc(c, 8, 7, 5, make_colour(110, 210, 90));
    const Rows rows = frame == 1 ? Rows(kLeft) : frame == 2 ? Rows(kDouble) : Rows(kRight);
    glyph(c, 5, 6, rows, kWhite);
}

// The power symbol: a ring open at the top with a bar through the gap.
void power_symbol(Canvas& c, int colour) {
    for (int a = 0; a < 360; a += 4) {
        if (a > 300 || a < 60) continue;
        const double r = a * 3.14159 / 180;
        box(c, 12 + static_cast<int>(std::lround(6 * std::sin(r))), 12 - static_cast<int>(std::lround(6 * std::cos(r))), 2, 2, colour);
    }
    box(c, 11, 4, 2, 8, colour);
}

void rounded_square(Canvas& c, int colour, int light) {
    box(c, 1, 0, 22, 24, colour);
    box(c, 0, 1, 24, 22, colour);
    box(c, 2, 2, 20, 8, light);
}

void paint_power_button(Canvas& c, int frame) {
    switch (frame) {
        case 0:  // Turn Off: red
            rounded_square(c, make_colour(200, 40, 20), make_colour(235, 100, 70));
            power_symbol(c, kWhite);
            break;
        case 1:  // Restart: green with the arrow coming round
            rounded_square(c, make_colour(40, 150, 40), make_colour(100, 200, 90));
            power_symbol(c, kWhite);
            box(c, 15, 4, 4, 2, kWhite);
            box(c, 17, 4, 2, 4, kWhite);
            break;
        case 2:  // Switch User: two people on green
            rounded_square(c, make_colour(40, 150, 40), make_colour(100, 200, 90));
            disc(c, 8, 8, 3, kWhite);
            box(c, 4, 12, 9, 7, kWhite);
            disc(c, 16, 9, 3, make_colour(255, 230, 150));
            box(c, 12, 13, 9, 7, make_colour(255, 230, 150));
            break;
        case 3:  // Log Off: a key on orange
            rounded_square(c, make_colour(230, 130, 20), make_colour(250, 185, 80));
            disc(c, 8, 12, 4, kWhite);
            disc(c, 8, 12, 1.5, make_colour(230, 130, 20));
            box(c, 11, 11, 9, 2, kWhite);
            box(c, 17, 13, 2, 3, kWhite);
            break;
        case 4:  // Stand By, greyed
            rounded_square(c, make_colour(150, 150, 150), make_colour(190, 190, 190));
            power_symbol(c, make_colour(220, 220, 220));
            break;
    }
}

void paint_user_picture(Canvas& c, int frame) {
    constexpr int kSize = 32;
    switch (frame % 5) {
        case 0:  // a yellow duck on blue water
            box(c, 0, 0, kSize, kSize, make_colour(150, 200, 250));
            box(c, 0, 24, kSize, 8, make_colour(60, 120, 220));
            disc(c, 14, 20, 8, make_colour(255, 210, 30));
            disc(c, 20, 11, 5, make_colour(255, 210, 30));
            box(c, 24, 11, 5, 3, make_colour(240, 120, 20));
            box(c, 21, 9, 2, 2, 0);
            break;
        case 1:  // a red flower on green
            box(c, 0, 0, kSize, kSize, make_colour(120, 190, 90));
            box(c, 15, 16, 2, 16, make_colour(40, 120, 30));
            for (int k = 0; k < 6; ++k)
                disc(c, 16 + 6 * std::cos(k * 1.047), 12 + 6 * std::sin(k * 1.047), 4, make_colour(220, 40, 60));
            disc(c, 16, 12, 3, make_colour(255, 220, 60));
            break;
        case 2:  // a black chess knight on light wood
            box(c, 0, 0, kSize, kSize, make_colour(230, 200, 150));
            box(c, 8, 25, 16, 4, 0);
            box(c, 11, 15, 10, 10, 0);
            disc(c, 15, 11, 6, 0);
            box(c, 19, 10, 6, 4, 0);
            box(c, 12, 4, 3, 4, 0);
            box(c, 15, 9, 2, 2, kWhite);
            break;
        case 3:  // a football on grass
            box(c, 0, 0, kSize, kSize, make_colour(60, 160, 60));
            disc(c, 16, 16, 11, kWhite);
            disc(c, 16, 16, 3.5, 0);
            for (int k = 0; k < 5; ++k) disc(c, 16 + 9 * std::cos(k * 1.2566 - 1.57), 16 + 9 * std::sin(k * 1.2566 - 1.57), 2.2, 0);
            break;
        default:  // a guitar on orange
            box(c, 0, 0, kSize, kSize, make_colour(250, 170, 70));
            disc(c, 12, 22, 7, make_colour(150, 70, 20));
            disc(c, 17, 16, 5, make_colour(150, 70, 20));
            disc(c, 13, 21, 2, 0);
            for (int k = 0; k < 10; ++k) box(c, 19 + k, 13 - k, 2, 2, make_colour(90, 50, 20));
            box(c, 27, 2, 4, 4, make_colour(60, 30, 10));
            break;
    }
}

// The pictures beside the welcome pages' texts, 64 px square: 0 the flag in a
// ring of light, 1 a shield with a tick (protection), 2 a globe with its
// network cable (the Internet), 3 a letter going out (registration), 4 two
// people (the accounts), 5 a ribbon of success.
void paint_welcome_art(Canvas& c, int frame) {
    switch (frame) {
        case 0: {
            disc(c, 32, 32, 30, make_colour(150, 185, 245));
            disc(c, 32, 32, 27, make_colour(120, 160, 235));
            constexpr int kPanes[] = {make_colour(240, 80, 30), make_colour(110, 190, 40), make_colour(30, 120, 235),
                                      make_colour(255, 190, 20)};
            for (int k = 0; k < 4; ++k) box(c, 15 + (k % 2) * 18, 15 + (k / 2) * 18, 16, 16, kPanes[k]);
            break;
        }
        case 1:
            for (int y = 6; y < 58; ++y) {
                const int half = y < 30 ? 24 : std::max(0, 24 - (y - 30) * 24 / 28);
                box(c, 32 - half, y, 2 * half, 1, blend(230, 70, 50, 150, 30, 20, y, 58));
            }
            for (int k = 0; k < 8; ++k) box(c, 20 + k, 30 + k, 4, 4, kWhite);
            for (int k = 0; k < 14; ++k) box(c, 28 + k, 37 - k, 4, 4, kWhite);
            break;
        case 2:
            disc(c, 30, 28, 24, make_colour(40, 110, 220));
            for (const auto& [x, y, r] : {std::tuple{22.0, 20.0, 8.0}, std::tuple{36.0, 34.0, 9.0}, std::tuple{40.0, 18.0, 5.0}})
                disc(c, x, y, r, make_colour(70, 170, 70));
            for (int x = 30; x < 62; ++x) box(c, x, 54 + (x % 7 < 3 ? 1 : 0), 1, 3, make_colour(60, 60, 60));
            box(c, 54, 50, 8, 10, make_colour(200, 200, 200));
            break;
        case 3:
            box(c, 6, 16, 52, 34, make_colour(250, 250, 240));
            for (int k = 0; k < 26; ++k) {
                box(c, 6 + k, 16 + k * 17 / 26, 1, 2, make_colour(160, 160, 150));
                box(c, 57 - k, 16 + k * 17 / 26, 1, 2, make_colour(160, 160, 150));
            }
            disc(c, 48, 42, 6, make_colour(220, 40, 40));
            break;
        case 4:
            disc(c, 22, 18, 9, make_colour(255, 214, 170));
            box(c, 9, 30, 26, 26, make_colour(40, 150, 40));
            disc(c, 42, 22, 8, make_colour(200, 150, 110));
            box(c, 31, 33, 23, 23, make_colour(240, 140, 30));
            break;
        default:
            disc(c, 32, 26, 20, make_colour(255, 200, 40));
            disc(c, 32, 26, 14, make_colour(255, 230, 120));
            box(c, 20, 42, 8, 20, make_colour(40, 110, 220));
            box(c, 36, 42, 8, 20, make_colour(40, 110, 220));
            break;
    }
}

}  // namespace

void register_xp_welcome_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPoobebg1", .frames = 1, .w = kScreenW, .h = kScreenH, .paint = paint_welcome_backdrop});
    bank.add({.name = "JXPlogonbg1", .frames = 1, .w = kScreenW, .h = kScreenH, .paint = paint_logon_backdrop});
    bank.add({.name = "JXParrows1", .frames = 3, .w = 18, .h = 18, .paint = paint_arrow});
    bank.add({.name = "JXPpowerbtn1", .frames = 5, .w = 24, .h = 24, .paint = paint_power_button});
    bank.add({.name = "JXPoobeart1", .frames = 6, .w = 64, .h = 64, .paint = paint_welcome_art});
    bank.add({.name = "JXPuserpic1", .frames = 5, .w = 32, .h = 32, .paint = paint_user_picture});
}

}  // namespace rd
