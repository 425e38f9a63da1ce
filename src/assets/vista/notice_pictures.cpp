// The pictures of the dialog host's notices (JVInoticeicon1, 32 x 32): the
// blue question disc of Help and Support, the silver disc and the removable
// drive of the two "Insert disk" notices, the film reel of Movie Maker, the
// yellow warning triangle of the rendering notice and the gold cup of a game
// won; and the difficulty rows' cakes (JVIdifficulty1: one, two and three
// tiers).
#include <cmath>
#include <utility>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIcon = 32;

// clang-format off
constexpr int kWhiteInk = make_colour(255, 255, 255);
constexpr int kInk      = make_colour(40, 44, 52);

constexpr std::string_view kQuestion[] = {
    "..WWWWW..",
    ".WWWWWWW.",
    "WWW...WWW",
    "......WWW",
    "....WWWW.",
    "...WWW...",
    "...WWW...",
    ".........",
    "...WWW...",
    "...WWW...",
};
constexpr std::string_view kExclamation[] = {"KK", "KK", "KK", "KK", "KK", "..", "KK"};
// clang-format on

// A disc whose rows fade from `lit` at the top to `deep` at the foot.
void shaded_disc(Canvas& c, double cx, double cy, double r, int lit_r, int lit_g, int lit_b, int deep_r, int deep_g,
                 int deep_b) {
    const int top = static_cast<int>(cy - r), bottom = static_cast<int>(cy + r);
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - cy;
        if (std::fabs(dy) > r) continue;
        const double half = std::sqrt(r * r - dy * dy);
        const int x1 = static_cast<int>(std::lround(cx - half)), x2 = static_cast<int>(std::lround(cx + half));
        box(c, x1, y, x2 - x1, 1, blend(lit_r, lit_g, lit_b, deep_r, deep_g, deep_b, y - top, bottom - top));
    }
}

void question(Canvas& c) {
    shaded_disc(c, 16, 16, 15, 20, 70, 150, 20, 70, 150);
    shaded_disc(c, 16, 16, 14, 120, 180, 240, 30, 100, 200);
    shaded_disc(c, 16, 10, 9, 210, 232, 252, 110, 170, 236);
    scaled_glyph(c, 7, 6, kQuestion, 2, kWhiteInk);
}

// An optical disc: silver rings, a rainbow sheen and the hole in the middle.
void optical_disc(Canvas& c) {
    shaded_disc(c, 16, 16, 14.5, 120, 124, 132, 120, 124, 132);
    shaded_disc(c, 16, 16, 13.5, 246, 248, 250, 188, 192, 200);
    for (int i = 0; i < 6; ++i)
        box(c, 7 + i, 8 + i, 3, 2, blend(250, 190, 210, 170, 220, 250, i, 5));
    for (int i = 0; i < 5; ++i)
        box(c, 20 + i, 20 + i, 3, 2, blend(200, 240, 170, 250, 230, 150, i, 4));
    shaded_disc(c, 16, 16, 5, 210, 214, 220, 160, 166, 176);
    shaded_disc(c, 16, 16, 2.5, 255, 255, 255, 255, 255, 255);
}

// A removable drive: a grey slab with its slot and a green light.
void removable_drive(Canvas& c) {
    box(c, 3, 10, 26, 14, make_colour(96, 102, 112));
    for (int y = 11; y < 23; ++y) box(c, 4, y, 24, 1, blend(232, 236, 240, 150, 158, 170, y - 11, 11));
    box(c, 7, 15, 14, 2, make_colour(60, 64, 72));
    box(c, 23, 19, 3, 2, make_colour(70, 200, 70));
    box(c, 3, 24, 26, 1, make_colour(180, 184, 190));
}

// A film reel before a strip of film.
void film_reel(Canvas& c) {
    box(c, 2, 20, 28, 9, make_colour(40, 40, 48));
    for (int x = 4; x < 30; x += 5) {
        box(c, x, 21, 2, 2, kWhiteInk);
        box(c, x, 26, 2, 2, kWhiteInk);
    }
    shaded_disc(c, 14, 12, 11, 120, 130, 150, 40, 50, 70);
    for (const auto& [x, y] : {std::pair{14, 6}, std::pair{8, 12}, std::pair{20, 12}, std::pair{14, 18}})
        shaded_disc(c, x, y, 2.5, 230, 236, 244, 170, 180, 196);
    shaded_disc(c, 14, 12, 1.5, 30, 30, 36, 30, 30, 36);
}

// A rounded yellow triangle with its exclamation mark.
void warning(Canvas& c) {
    for (int y = 2; y < 29; ++y) {
        const int half = (y - 2) * 14 / 26 + 1;
        box(c, 16 - half, y, 2 * half, 1, make_colour(170, 120, 0));
        if (y > 3 && y < 28)
            box(c, 17 - half, y, 2 * half - 2, 1, blend(255, 236, 120, 240, 180, 20, y - 4, 23));
    }
    scaled_glyph(c, 14, 11, kExclamation, 2, kInk);
}

// A gold cup on its stand.
void cup(Canvas& c) {
    for (int y = 3; y < 17; ++y) {
        const int half = 11 - (y - 3) * (y - 3) / 26;
        box(c, 16 - half, y, 2 * half, 1, blend(255, 236, 130, 200, 140, 20, y - 3, 13));
    }
    box(c, 3, 5, 4, 2, make_colour(210, 160, 30));
    box(c, 25, 5, 4, 2, make_colour(210, 160, 30));
    box(c, 3, 5, 2, 7, make_colour(210, 160, 30));
    box(c, 27, 5, 2, 7, make_colour(210, 160, 30));
    box(c, 14, 17, 4, 6, make_colour(200, 140, 20));
    box(c, 9, 23, 14, 3, make_colour(220, 170, 40));
    box(c, 7, 26, 18, 4, make_colour(120, 80, 40));
    box(c, 10, 6, 3, 7, make_colour(255, 250, 220));
}

void paint_notice_icon(Canvas& c, int frame) {
    switch (frame) {
        case 0: question(c); break;
        case 1: optical_disc(c); break;
        case 2: removable_drive(c); break;
        case 3: film_reel(c); break;
        case 4: warning(c); break;
        default: cup(c); break;
    }
}

// A cake of frame + 1 pink tiers on a plate, a cherry on the top one.
void paint_cake(Canvas& c, int frame) {
    const int tiers = frame + 1;
    box(c, 2, 28, 28, 2, make_colour(200, 206, 214));
    int top = 28;
    for (int t = 0; t < tiers; ++t) {
        const int w = 24 - 6 * t, h = tiers == 1 ? 12 : 8;
        top -= h;
        const int x = 16 - w / 2;
        box(c, x, top, w, h, blend(250, 190, 220, 226, 110, 170, t, 2));
        box(c, x, top, w, 2, make_colour(255, 240, 248));
    }
    shaded_disc(c, 16, top - 2, 2.5, 240, 80, 90, 180, 20, 40);
}

}  // namespace

void register_vista_notice_sprites(SpriteBank& bank) {
    bank.add({.name = "JVInoticeicon1", .frames = 6, .w = kIcon, .h = kIcon, .paint = paint_notice_icon});
    bank.add({.name = "JVIdifficulty1", .frames = 3, .w = kIcon, .h = kIcon, .paint = paint_cake});
}

}  // namespace rd
