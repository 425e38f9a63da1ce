// The Welcome Center's pictures: the header band's deep blue glass
// (JVIwelcbck1) with its soft light swirls (JVIwelc_dcr2), the details
// page's stripe (JVIwelc_dcr1), the edition's flag and name bars
// (JVIwelc_text1) and small flag (JVIwelc_icon1), the account picture
// (vistaavatar1), the tiles' glossy badges in two sizes (JVIwelc_midicon1
// in the tiles, JVIwelc_bigicon1 in the band), the link's green arrow
// (JVIwelc_sel1), the check box (JVIchkbox1), the chevron's glow
// (JVInewmore_sel1), the scroll bar's track (JVIwindow_color1) and its
// arrow glyphs (JVIwindow_scroll1).
#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/vista/badges.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rd {

namespace {

using namespace art;

constexpr int kBandW = 8, kBandH = 117;
constexpr int kSwirlW = 201, kSwirlH = 103;
constexpr int kLogoW = 179, kLogoH = 35;
constexpr int kMidIcon = 32, kBigW = 82, kBigH = 77;
constexpr int kTileFrames = 21;

void paint_band(Canvas& c, int) {
    for (int y = 0; y < kBandH; ++y) box(c, 0, y, kBandW, 1, blend(28, 74, 122, 10, 36, 70, y, kBandH - 1));
}

// Light arcs that fade towards their ends.
void paint_swirls(Canvas& c, int) {
    for (int ring = 0; ring < 3; ++ring) {
        const double r = 60.0 + 22.0 * ring;
        for (int x = 0; x < kSwirlW; ++x) {
            const double dx = x - kSwirlW * 0.75;
            if (std::fabs(dx) >= r) continue;
            const int y = static_cast<int>(kSwirlH + 10 - std::sqrt(r * r - dx * dx));
            if (y < 0 || y > kSwirlH - 2) continue;
            const int fade = std::clamp(255 - static_cast<int>(std::fabs(dx) * 200 / r), 0, 255);
            const int colour = blend(90, 160, 220, 230, 245, 255, fade, 255);
            box(c, x, y, 1, 2, colour);
        }
    }
}

void paint_stripe(Canvas& c, int) {
    for (int y = 0; y < 24; ++y) box(c, 0, y, kBandW, 1, blend(255, 255, 255, 120, 170, 220, y, 23));
}

// The four panes of the edition's flag, in a w-pixel square at (x, y).
void flag(Canvas& c, int x, int y, int w) {
    const int h = w / 2;
    box(c, x, y, h - 1, h - 1, make_colour(235, 80, 40));
    box(c, x + h, y, h - 1, h - 1, make_colour(110, 190, 40));
    box(c, x, y + h, h - 1, h - 1, make_colour(40, 140, 230));
    box(c, x + h, y + h, h - 1, h - 1, make_colour(250, 200, 30));
}

void paint_logo(Canvas& c, int) {
    flag(c, 2, 4, 26);
    box(c, 36, 8, 90, 8, make_colour(255, 255, 255));
    box(c, 36, 20, 60, 6, make_colour(200, 220, 240));
}

void paint_small_flag(Canvas& c, int) { flag(c, 0, 0, 14); }

void paint_avatar(Canvas& c, int) {
    box(c, 0, 0, 24, 24, make_colour(120, 180, 90));
    disc(c, 11.5, 9.0, 5.0, make_colour(250, 220, 180));
    for (int y = 16; y < 24; ++y) box(c, 8 - (y - 16) / 2, y, 8 + (y - 16), 1, make_colour(40, 110, 190));
}

// The badges of the tiles, by tile (frame = tile - 1).
// clang-format off
constexpr Badge kBadges[kTileFrames] = {
    {40, 120, 200, kComputer},  // 1 computer details
    {60, 150, 80,  kTransfer},  // 2 easy transfer
    {220, 140, 40, kPeople},    // 3 new users
    {120, 120, 120, kBlank},    // 4
    {30, 140, 190, kGlobe},     // 5 the Internet
    {240, 170, 30, kStar},      // 6 what is new
    {240, 120, 30, kWings},     // 7 online services
    {50, 120, 210, kLens},      // 8 search
    {200, 60, 50,  kShield},    // 9 protection
    {60, 160, 120, kCart},      // 10 marketplace
    {90, 170, 60,  kBubble},    // 11 connect and share
    {170, 80, 160, kLock},      // 12 more protection
    {200, 80, 160, kBrush},     // 13 personalise
    {120, 120, 120, kBlank},    // 14
    {40, 150, 90,  kPlay},      // 15 media center
    {60, 110, 190, kBook},      // 16 basics
    {40, 100, 200, kAccess},    // 17 ease of access
    {90, 130, 160, kDisk},      // 18 backup
    {120, 90, 190, kScreen},    // 19 demos
    {70, 140, 170, kPanel},     // 20 control panel
    {50, 130, 160, kPhone},     // 21 support
};
// clang-format on

void paint_mid_icon(Canvas& c, int frame) { badge(c, kMidIcon, kMidIcon, kBadges[frame]); }
void paint_big_icon(Canvas& c, int frame) { badge(c, kBigW, kBigH, kBadges[frame]); }

// A green disc with a white arrow pointing right.
void paint_link_arrow(Canvas& c, int) {
    disc(c, 7.0, 7.0, 7.0, make_colour(40, 120, 30));
    disc(c, 7.0, 6.5, 6.0, make_colour(90, 190, 60));
    constexpr std::string_view kArrow[] = {"...K..", "...KK.", "KKKKKK", "KKKKKK", "...KK.", "...K.."};
    glyph(c, 4, 4, kArrow, make_colour(255, 255, 255));
}

// 0 clear, 1 ticked: a soft grey-blue frame round a pale gradient well.
void paint_check_box(Canvas& c, int frame) {
    box(c, 0, 0, 13, 13, make_colour(142, 143, 143));
    for (int y = 1; y < 12; ++y) box(c, 1, y, 11, 1, blend(220, 224, 228, 250, 251, 252, y, 11));
    box(c, 3, 3, 7, 7, make_colour(203, 220, 235));
    if (frame == 1) glyph(c, 3, 3, kCheckMark, make_colour(40, 60, 120));
}

void paint_chevron_glow(Canvas& c, int) {
    for (int ring = 5; ring > 0; --ring) disc(c, 7.0, 5.0, ring, blend(130, 190, 240, 230, 245, 255, 5 - ring, 5));
}

void paint_track(Canvas& c, int) {
    for (int x = 0; x < 11; ++x) box(c, x, 0, 1, 4, blend(226, 226, 226, 245, 245, 245, x, 10));
}

void paint_scroll_glyph(Canvas& c, int frame) {
    glyph(c, 0, 0, frame == 0 ? Rows{kDownArrow} : Rows{kUpArrow}, make_colour(77, 97, 133));
}

}  // namespace

void register_vista_welcome_center_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwelcbck1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_band});
    bank.add({.name = "JVIwelc_dcr2", .frames = 1, .w = kSwirlW, .h = kSwirlH, .paint = paint_swirls});
    bank.add({.name = "JVIwelc_dcr1", .frames = 1, .w = kBandW, .h = 24, .paint = paint_stripe});
    bank.add({.name = "JVIwelc_text1", .frames = 1, .w = kLogoW, .h = kLogoH, .paint = paint_logo});
    bank.add({.name = "JVIwelc_icon1", .frames = 1, .w = 14, .h = 14, .paint = paint_small_flag});
    bank.add({.name = "vistaavatar1", .frames = 1, .w = 24, .h = 24, .paint = paint_avatar});
    bank.add({.name = "JVIwelc_midicon1", .frames = kTileFrames, .w = kMidIcon, .h = kMidIcon, .paint = paint_mid_icon});
    bank.add({.name = "JVIwelc_bigicon1", .frames = kTileFrames, .w = kBigW, .h = kBigH, .paint = paint_big_icon});
    bank.add({.name = "JVIwelc_sel1", .frames = 1, .w = 15, .h = 15, .paint = paint_link_arrow});
    bank.add({.name = "JVIchkbox1", .frames = 2, .w = 13, .h = 13, .paint = paint_check_box});
    bank.add({.name = "JVInewmore_sel1", .frames = 1, .w = 15, .h = 11, .paint = paint_chevron_glow});
    bank.add({.name = "JVIwindow_color1", .frames = 1, .w = 11, .h = 4, .paint = paint_track});
    bank.add({.name = "JVIwindow_scroll1", .frames = 2, .w = 7, .h = 4, .paint = paint_scroll_glyph});
}

}  // namespace rd
