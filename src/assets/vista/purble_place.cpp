// Purble Place's pictures: the game picture (JVIpurb_loading: 0 the loading
// screen with the title over the purple hills, 1 the town square with the
// school, the bakery, the shop and the exit door, 2 the bakery's kitchen),
// the four choices lit as the pointer finds them (JVIpurble_option1 to 4),
// the kitchen's exit sign lit (JVIpurble_gexit1), the hint sign
// (JVIpurble_hint0), the cake belt (JVIpurble_g0) and the first-time hint's
// bubble with its close box (JVIpurble_hint1).
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kPictureW = 472, kPictureH = 277;
// The places of the town square as the window shows them (the picture lies
// at 4, 40 of the window; each lit picture at its own place).
struct Place {
    int x, y, w, h;   // the lit picture's place in the window and its size
};
constexpr Place kSchool = {10, 93, 110, 110};
constexpr Place kBakery = {133, 128, 134, 122};
constexpr Place kShop   = {307, 117, 166, 136};
constexpr Place kDoor   = {6, 246, 44, 58};
constexpr int kPictureX = 4, kPictureY = 40;

constexpr int kPurple     = make_colour(124, 78, 168);
constexpr int kPurpleDeep = make_colour(82, 44, 124);
constexpr int kPink       = make_colour(236, 118, 178);
constexpr int kPinkLit    = make_colour(252, 196, 226);
constexpr int kCream      = make_colour(252, 240, 214);
constexpr int kBrown      = make_colour(140, 88, 52);
constexpr int kGrass      = make_colour(108, 186, 84);
constexpr int kGrassDeep  = make_colour(70, 146, 60);
constexpr int kGlow       = make_colour(255, 236, 120);
constexpr int kInk        = make_colour(60, 30, 80);
constexpr int kWhite      = make_colour(255, 255, 255);
constexpr int kGlass      = make_colour(170, 214, 244);
// clang-format on

// A round-topped hill: every column up to the curve.
void hill(Canvas& c, int cx, int top, int half, int bottom, int colour) {
    for (int x = cx - half; x <= cx + half; ++x) {
        const double d = static_cast<double>(x - cx) / half;
        const int y = top + static_cast<int>((bottom - top) * d * d);
        box(c, x, y, 1, bottom - y + 40, colour);
    }
}

void title(Canvas& c, int x, int y, std::string_view text, int colour) {
    c.set_font("sans12");
    c.set_halign(HAlign::Left);
    c.text_colour(x, y, text, colour);
}

// The glow round a lit place: a soft yellow rim inside its picture.
void glow(Canvas& c, const Place& p) {
    for (int k = 0; k < 3; ++k) {
        const int colour = blend(255, 236, 120, 255, 250, 210, k, 2);
        box(c, k, k, p.w - 2 * k, 1, colour);
        box(c, k, p.h - 1 - k, p.w - 2 * k, 1, colour);
        box(c, k, k, 1, p.h - 2 * k, colour);
        box(c, p.w - 1 - k, k, 1, p.h - 2 * k, colour);
    }
}

// Each place drawn with its top left at (x, y); `lit` brightens it.
void school(Canvas& c, int x, int y, bool lit) {
    const int wall = lit ? make_colour(250, 210, 150) : make_colour(232, 176, 110);
    box(c, x + 14, y + 40, 82, 62, wall);
    for (int k = 0; k < 36; ++k) box(c, x + 14 + k, y + 40 - k, 82 - 2 * k, 1, kPurple);  // the roof
    box(c, x + 48, y + 6, 14, 10, kGlow);                                                  // the bell
    for (int k = 0; k < 3; ++k) box(c, x + 22 + 24 * k, y + 52, 16, 14, kGlass);
    box(c, x + 46, y + 76, 18, 26, kBrown);
}

void bakery(Canvas& c, int x, int y, bool lit) {
    const int wall = lit ? kPinkLit : kPink;
    box(c, x + 10, y + 44, 114, 70, wall);
    // The cake on the roof, in three layers.
    box(c, x + 34, y + 30, 66, 14, kCream);
    box(c, x + 42, y + 18, 50, 12, make_colour(250, 160, 200));
    box(c, x + 52, y + 8, 30, 10, kCream);
    disc(c, x + 67.0, y + 6.0, 5.0, make_colour(220, 30, 60));
    // The awning's stripes and the shop window.
    for (int k = 0; k < 9; ++k) box(c, x + 10 + 13 * k, y + 44, 13, 10, k % 2 == 0 ? kWhite : kPurple);
    box(c, x + 20, y + 62, 44, 30, kGlass);
    box(c, x + 80, y + 64, 30, 50, kBrown);
    disc(c, x + 104.0, y + 90.0, 2.0, kGlow);
}

void shop(Canvas& c, int x, int y, bool lit) {
    const int wall = lit ? make_colour(190, 220, 255) : make_colour(120, 170, 230);
    box(c, x + 14, y + 46, 138, 80, wall);
    for (int k = 0; k < 40; ++k) box(c, x + 8 + k, y + 46 - k, 150 - 2 * k, 1, kPurpleDeep);
    box(c, x + 26, y + 66, 50, 36, kGlass);
    box(c, x + 92, y + 60, 44, 66, kWhite);
    box(c, x + 96, y + 64, 36, 62, make_colour(250, 200, 90));
    // A hat and a face in the window, for the shop of disguises.
    disc(c, x + 51.0, y + 88.0, 9.0, make_colour(250, 214, 180));
    box(c, x + 40, y + 74, 22, 4, kInk);
    box(c, x + 44, y + 66, 14, 8, kInk);
}

void door(Canvas& c, int x, int y, bool lit) {
    box(c, x + 4, y + 6, 36, 50, lit ? make_colour(190, 140, 96) : kBrown);
    box(c, x + 8, y + 10, 28, 42, lit ? make_colour(150, 100, 60) : make_colour(110, 66, 36));
    disc(c, x + 31.0, y + 32.0, 2.5, kGlow);
    // The arrow out.
    box(c, x + 12, y + 30, 12, 4, kWhite);
    for (int k = 0; k < 5; ++k) box(c, x + 12 - k, y + 32 - k, 1, 2 * k + 1, kWhite);
}

using PlacePainter = void (*)(Canvas&, int, int, bool);
struct TownPlace {
    const Place& place;
    PlacePainter paint;
};
constexpr TownPlace kTown[] = {{kSchool, school}, {kBakery, bakery}, {kShop, shop}, {kDoor, door}};

void loading(Canvas& c) {
    vertical_gradient(c, 0, kPictureW, kPictureH, 150, 110, 200, 238, 214, 246);
    hill(c, 90, 200, 160, kPictureH, make_colour(110, 70, 160));
    hill(c, 380, 190, 180, kPictureH, make_colour(130, 86, 176));
    title(c, 177, 101, "Purble Place", kPurpleDeep);
    title(c, 176, 100, "Purble Place", kWhite);
    // The loading bar.
    box(c, 156, 150, 160, 10, kPurpleDeep);
    box(c, 158, 152, 104, 6, kPinkLit);
}

void town(Canvas& c) {
    vertical_gradient(c, 0, kPictureW, kPictureH, 120, 190, 246, 226, 242, 252);
    disc(c, 420.0, 30.0, 16.0, make_colour(255, 240, 150));
    hill(c, 120, 150, 260, kPictureH, kGrassDeep);
    hill(c, 380, 160, 240, kPictureH, kGrass);
    box(c, 0, 215, kPictureW, kPictureH - 215, kGrass);
    // The path through the square.
    for (int y = 215; y < kPictureH; ++y) box(c, 230 - (y - 215), y, 60 + 2 * (y - 215), 1, make_colour(230, 210, 160));
    for (const TownPlace& t : kTown) t.paint(c, t.place.x - kPictureX, t.place.y - kPictureY, false);
}

// The exit sign of the kitchen, as the window places it (14..82, 41..70).
constexpr int kExitX = 10, kExitY = 1, kExitW = 68, kExitH = 29;
void exit_sign(Canvas& c, int x, int y, bool lit) {
    box(c, x, y, kExitW, kExitH, lit ? kGlow : kPurpleDeep);
    box(c, x + 2, y + 2, kExitW - 4, kExitH - 4, lit ? make_colour(176, 112, 226) : kPurple);
    c.set_font("sans8b");
    c.set_halign(HAlign::Left);
    c.text_colour(x + 20, y + 8, "Exit", kWhite);
}

void kitchen(Canvas& c) {
    vertical_gradient(c, 0, kPictureW, kPictureH, 252, 226, 236, 246, 196, 220);
    // The tiled wall, the counter and the order screen.
    for (int y = 40; y < 200; y += 20)
        for (int x = (y / 20) % 2 * 10; x + 10 <= kPictureW; x += 20) box(c, x, y, 10, 10, make_colour(250, 212, 228));
    box(c, 0, 230, kPictureW, kPictureH - 230, make_colour(180, 120, 80));
    box(c, 0, 226, kPictureW, 4, make_colour(120, 76, 48));
    box(c, 380, 20, 80, 60, kInk);
    box(c, 384, 24, 72, 52, make_colour(220, 240, 255));
    box(c, 398, 52, 44, 14, kPink);
    box(c, 404, 40, 32, 12, kCream);
    exit_sign(c, kExitX, kExitY, false);
}

void paint_game_picture(Canvas& c, int frame) {
    if (frame == 0) loading(c);
    else if (frame == 1) town(c);
    else kitchen(c);
}

void paint_lit_place(Canvas& c, const TownPlace& t) {
    glow(c, t.place);
    t.paint(c, 0, 0, true);
}
void paint_school(Canvas& c, int) { paint_lit_place(c, kTown[0]); }
void paint_bakery(Canvas& c, int) { paint_lit_place(c, kTown[1]); }
void paint_shop(Canvas& c, int) { paint_lit_place(c, kTown[2]); }
void paint_door(Canvas& c, int) { paint_lit_place(c, kTown[3]); }

void paint_lit_exit(Canvas& c, int) { exit_sign(c, kExitX, kExitY, true); }

constexpr int kSignSize = 28;
void paint_hint_sign(Canvas& c, int) {
    disc(c, 13.5, 13.5, 13.0, kPurpleDeep);
    disc(c, 13.5, 13.5, 11.0, kGlow);
    c.set_font("sans8b");
    c.set_halign(HAlign::Left);
    c.text_colour(10, 6, "?", kPurpleDeep);
}

// The belt runs under three stations: the pan, the batter and the frosting.
constexpr int kBeltW = 330, kBeltH = 150;
void paint_belt(Canvas& c, int) {
    for (int k = 0; k < 3; ++k) {
        const int x = 30 + 100 * k;
        box(c, x, 0, 70, 60, make_colour(200, 200, 214));
        box(c, x + 4, 4, 62, 52, make_colour(236, 236, 244));
        box(c, x + 28, 60, 14, 30, make_colour(160, 160, 176));
        disc(c, x + 35.0, 28.0, 14.0, k == 0 ? kCream : k == 1 ? make_colour(120, 70, 40) : kPinkLit);
    }
    box(c, 0, 110, kBeltW, 18, make_colour(70, 70, 84));
    for (int x = 4; x + 8 <= kBeltW; x += 16) box(c, x, 114, 8, 10, make_colour(110, 110, 126));
    for (int k = 0; k < 6; ++k) disc(c, 14.0 + 60 * k, 136.0, 8.0, make_colour(150, 150, 160));
    // The pan waiting at the start of the belt.
    box(c, 20, 96, 50, 14, make_colour(180, 180, 190));
}

// The hint's bubble: its close box lies at 194..207, 7..16 of it.
constexpr int kHintW = 216, kHintH = 74;
constexpr std::string_view kCross[] = {"X....X", ".X..X.", "..XX..", "..XX..", ".X..X.", "X....X"};
void paint_hint(Canvas& c, int) {
    box(c, 0, 0, kHintW, kHintH, kPurpleDeep);
    box(c, 2, 2, kHintW - 4, kHintH - 4, make_colour(255, 250, 236));
    // The purble who gives the hint: a round purple face with two big eyes.
    disc(c, 18.5, 30.5, 13.0, kPurple);
    for (double ex : {13.0, 24.0}) {
        disc(c, ex, 27.0, 4.0, kWhite);
        disc(c, ex + 1.0, 28.0, 1.8, kInk);
    }
    box(c, 13, 37, 12, 2, kInk);
    box(c, 194, 7, 14, 10, kPink);
    glyph(c, 198, 9, kCross, kWhite);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(36, 10, "Make the cake the screen shows:#choose its pan, its batter and its#frosting as it rolls along the belt,#then box it when it is done.", kInk);
}

}  // namespace

void register_vista_purble_place_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIpurb_loading", .frames = 3, .w = kPictureW, .h = kPictureH, .paint = paint_game_picture});
    bank.add({.name = "JVIpurble_option1", .frames = 1, .w = kSchool.w, .h = kSchool.h, .paint = paint_school});
    bank.add({.name = "JVIpurble_option2", .frames = 1, .w = kBakery.w, .h = kBakery.h, .paint = paint_bakery});
    bank.add({.name = "JVIpurble_option3", .frames = 1, .w = kShop.w, .h = kShop.h, .paint = paint_shop});
    bank.add({.name = "JVIpurble_option4", .frames = 1, .w = kDoor.w, .h = kDoor.h, .paint = paint_door});
    bank.add({.name = "JVIpurble_gexit1", .frames = 1, .w = kExitX + kExitW, .h = kExitY + kExitH, .paint = paint_lit_exit});
    bank.add({.name = "JVIpurble_hint0", .frames = 1, .w = kSignSize, .h = kSignSize, .paint = paint_hint_sign});
    bank.add({.name = "JVIpurble_g0", .frames = 1, .w = kBeltW, .h = kBeltH, .paint = paint_belt});
    bank.add({.name = "JVIpurble_hint1", .frames = 1, .w = kHintW, .h = kHintH, .paint = paint_hint});
}

}  // namespace rd
