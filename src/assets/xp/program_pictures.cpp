// Pictures of the XP programs' faces: JXPmsnbuddy1, Messenger's two friends
// (green in front of blue); JXPwmplogo1, the media player's round orange
// play mark; JXPwmpbutton1, the player's round transport buttons (play,
// stop, previous, next, mute) in its blue.
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBuddy = 24, kLogo = 32, kButton = 20;
constexpr int kButtons = 5;

// clang-format off
constexpr int kGreen     = make_colour(60, 170, 60);
constexpr int kGreenDark = make_colour(20, 110, 30);
constexpr int kBlue      = make_colour(60, 120, 220);
constexpr int kBlueDark  = make_colour(20, 60, 150);
constexpr int kSkin      = make_colour(250, 250, 250);
constexpr int kOrange    = make_colour(245, 140, 20);
constexpr int kOrangeRim = make_colour(190, 90, 10);
constexpr int kSilver    = make_colour(225, 232, 245);
constexpr int kRim       = make_colour(50, 80, 150);
// clang-format on

// One friend: a round head over round shoulders.
void friend_at(Canvas& c, double x, double y, int body, int edge) {
    disc(c, x, y + 10, 7, edge);
    disc(c, x, y + 10, 6, body);
    box(c, static_cast<int>(x) - 7, static_cast<int>(y) + 10, 15, 6, body);
    disc(c, x, y, 4.5, edge);
    disc(c, x, y, 3.5, body);
}

void paint_buddy(Canvas& c, int) {
    friend_at(c, 15, 5, kBlue, kBlueDark);
    friend_at(c, 9, 7, kGreen, kGreenDark);
}

void paint_logo(Canvas& c, int) {
    disc(c, 15.5, 15.5, 15.5, kOrangeRim);
    disc(c, 15.5, 15.5, 14, kOrange);
    disc(c, 13, 11, 6, make_colour(255, 200, 120));
    for (int y = 0; y < 14; ++y) box(c, 12, 9 + y, y < 7 ? y + 1 : 14 - y, 1, kSkin);
}

void paint_button(Canvas& c, int frame) {
    disc(c, 9.5, 9.5, 9.5, kRim);
    disc(c, 9.5, 9.5, 8.5, kSilver);
    disc(c, 9.5, 6.5, 5, kSkin);
    switch (frame) {
        case 0:  // play
            for (int y = 0; y < 9; ++y) box(c, 7, 5 + y, y < 5 ? y + 1 : 9 - y, 1, kRim);
            break;
        case 1:  // stop
            box(c, 6, 6, 8, 8, kRim);
            break;
        case 2:  // previous
            box(c, 5, 6, 2, 8, kRim);
            for (int y = 0; y < 8; ++y) box(c, 14 - (y < 4 ? y + 1 : 8 - y) - 1, 6 + y, y < 4 ? y + 1 : 8 - y, 1, kRim);
            break;
        case 3:  // next
            for (int y = 0; y < 8; ++y) box(c, 6, 6 + y, y < 4 ? y + 1 : 8 - y, 1, kRim);
            box(c, 13, 6, 2, 8, kRim);
            break;
        default:  // mute: a loudspeaker
            box(c, 5, 8, 3, 4, kRim);
            for (int y = 0; y < 8; ++y) box(c, 8, 6 + y, 1 + (y < 4 ? y : 7 - y), 1, kRim);
            break;
    }
}

}  // namespace

void register_xp_program_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPmsnbuddy1", .w = kBuddy, .h = kBuddy, .paint = paint_buddy});
    bank.add({.name = "JXPwmplogo1", .w = kLogo, .h = kLogo, .paint = paint_logo});
    bank.add({.name = "JXPwmpbutton1", .frames = kButtons, .w = kButton, .h = kButton, .paint = paint_button});
}

}  // namespace rd
