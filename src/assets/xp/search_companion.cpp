// The XP Search Companion: the soft band under its header and the rounded
// foot of its question box (JXPsearchb1, JXPsearchb2), the green arrows of
// its choices (JXPsearchbt1), the help choice's blue "?" (JXPsearchbth1),
// and the little yellow dog that keeps it company (JXPsearchdog1), whose
// thirteen frames wag the tail, tilt the head and blink.
#include <array>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kBandW = 144, kBandH = 5, kFootH = 6;
constexpr int kDogW = 64, kDogH = 56, kDogFrames = 13;
constexpr int kWhite     = make_colour(255, 255, 255);
constexpr int kGreen     = make_colour(60, 170, 70);
constexpr int kGreenDark = make_colour(20, 110, 30);
constexpr int kBlue      = make_colour(40, 100, 220);
constexpr int kFur       = make_colour(230, 180, 90);
constexpr int kFurDark   = make_colour(170, 115, 50);
constexpr int kEar       = make_colour(140, 85, 40);
constexpr int kNose      = make_colour(40, 30, 30);
constexpr int kTongue    = make_colour(230, 100, 110);
constexpr int kShadowDog = make_colour(160, 170, 200);
// clang-format on

void paint_band(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) box(c, 0, y, kBandW, 1, make_colour(150 + 20 * y, 170 + 16 * y, 235 + 4 * y));
}

void paint_foot(Canvas& c, int) {
    for (int y = 0; y < kFootH; ++y) {
        const int inset = y < 3 ? 0 : y - 2;
        box(c, 2 + inset, y, kBandW - 4 - 2 * inset, 1, make_colour(214 - 8 * y, 223 - 8 * y, 247 - 4 * y));
    }
}

// clang-format off
constexpr std::string_view kArrow[] = {
    "...WW....", "....WW...", "WWWWWWW..", "WWWWWWWW.", "WWWWWWW..", "....WW...", "...WW....",
};
constexpr std::string_view kQuestion[] = {
    "..WWW.", ".W...W", ".....W", "....W.", "...W..", "...W..", "......", "...W..", "...W..",
};
// clang-format on

void paint_choice_arrow(Canvas& c, int) {
    disc(c, 6, 6, 6, kGreenDark);
    disc(c, 6, 6, 5, kGreen);
    glyph(c, 2, 3, kArrow, kWhite);
}

void paint_help_choice(Canvas& c, int) {
    disc(c, 8, 8, 7.5, kBlue);
    glyph(c, 5, 3, kQuestion, kWhite);
}

// The dog sits facing left: body, chest, head with a hanging ear, snout and
// eye, front legs, and the tail, which swings through the frames. Frames 5
// to 7 tilt the head, frame 10 closes the eye.
void paint_dog(Canvas& c, int frame) {
    constexpr std::array<double, kDogFrames> kTail = {-0.6, -0.2, 0.2, 0.6, 0.2, -0.2, -0.6, -0.2, 0.2, 0.6, 0.2, -0.2, -0.6};
    const int tilt = frame >= 5 && frame <= 7 ? 2 : 0;
    const bool blink = frame == 10;
    // Its shadow on the floor.
    for (int x = 8; x < 58; ++x) box(c, x, 52, 1, 3, kShadowDog);
    // Body and haunch.
    disc(c, 38, 40, 13, kFur);
    disc(c, 46, 44, 9, kFurDark);
    disc(c, 45, 43, 8, kFur);
    // Tail, from the rump upwards and swinging.
    const double a = kTail[static_cast<size_t>(frame % kDogFrames)] + 0.5;
    for (int k = 0; k < 12; ++k) disc(c, 52 + k * std::sin(a), 36 - k * std::cos(a), 2.2, kFurDark);
    // Chest and front legs.
    disc(c, 24, 36, 9, kFur);
    box(c, 20, 38, 5, 14, kFur);
    box(c, 28, 40, 5, 12, kFur);
    box(c, 18, 50, 8, 3, kFurDark);
    box(c, 27, 50, 8, 3, kFurDark);
    // Head, tilted a little in some frames.
    const int hy = 18 + tilt;
    disc(c, 20, hy, 10, kFur);
    disc(c, 10, hy + 5, 6, kFur);               // snout
    disc(c, 6, hy + 3, 2.5, kNose);             // nose
    box(c, 9, hy + 10, 4, 3, kTongue);          // tongue
    disc(c, 26, hy - 2 + tilt, 5, kEar);        // the ear that hangs
    box(c, 24, hy - 1 + tilt, 6, 12, kEar);
    if (blink) box(c, 14, hy - 1, 5, 1, kNose);
    else {
        disc(c, 16, hy - 1, 2.2, kWhite);
        disc(c, 15.5, hy - 1, 1.3, kNose);
    }
}

}  // namespace

void register_xp_search_companion_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPsearchb1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_band});
    bank.add({.name = "JXPsearchb2", .frames = 1, .w = kBandW, .h = kFootH, .paint = paint_foot});
    bank.add({.name = "JXPsearchbt1", .frames = 1, .w = 12, .h = 12, .paint = paint_choice_arrow});
    bank.add({.name = "JXPsearchbth1", .frames = 1, .w = 16, .h = 16, .paint = paint_help_choice});
    bank.add({.name = "JXPsearchdog1", .frames = kDogFrames, .w = kDogW, .h = kDogH, .paint = paint_dog});
}

}  // namespace rd
