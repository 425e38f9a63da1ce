// The user's folder's large icons (JVImedicon1, 36 x 36): a glass-edition
// manila folder, its back with the tab, a sheet peeking out and the front
// leaning forward, each with the mark of what it keeps on its front. The
// frames are in the order of the folders' names: 0 Contacts (a contact
// card), 1 Desktop (a screen), 2 Documents (a written page), 3 Downloads (a
// green arrow down), 4 Favorites (a gold star), 5 Links (a page with a blue
// arrow), 6 Music (notes), 7 Pictures (a photograph), 8 Saved Games (a game
// pad), 9 Searches (a magnifier), 10 Videos (a film strip).
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSize = 36, kFrames = 11;

// clang-format off
constexpr int kEdge     = make_colour(176, 136, 52);
constexpr int kPaper    = make_colour(252, 252, 252);
constexpr int kPaperRim = make_colour(200, 204, 210);
constexpr int kInk      = make_colour(44, 52, 66);
constexpr int kLine     = make_colour(150, 160, 176);
constexpr int kBlue     = make_colour(40, 100, 190);
constexpr int kSky      = make_colour(140, 196, 244);
constexpr int kGreen    = make_colour(56, 160, 60);
constexpr int kGreenLit = make_colour(140, 214, 120);
constexpr int kGold     = make_colour(246, 190, 30);
constexpr int kGoldDeep = make_colour(200, 130, 10);
constexpr int kSkin     = make_colour(236, 180, 140);
constexpr int kOrange   = make_colour(230, 120, 40);
constexpr int kSteel    = make_colour(120, 130, 144);
constexpr int kSteelLit = make_colour(210, 216, 224);
// clang-format on

void folder(Canvas& c) {
    // The back with its tab.
    box(c, 3, 4, 12, 4, kEdge);
    box(c, 4, 5, 10, 3, make_colour(232, 200, 120));
    box(c, 3, 7, 30, 23, kEdge);
    for (int y = 8; y < 29; ++y) box(c, 4, y, 28, 1, blend(236, 206, 126, 214, 172, 84, y - 8, 20));
    // A sheet standing in it.
    box(c, 6, 9, 24, 8, kPaperRim);
    box(c, 7, 10, 22, 7, kPaper);
    // The front, lit along its top edge.
    box(c, 2, 13, 32, 19, kEdge);
    for (int y = 14; y < 31; ++y) box(c, 3, y, 30, 1, blend(254, 236, 180, 236, 196, 106, y - 14, 16));
    box(c, 3, 14, 30, 1, make_colour(255, 248, 222));
}

// clang-format off
constexpr Ink kStarInks[] = {{.letter = 'E', .colour = kGoldDeep}, {.letter = 'F', .colour = kGold}};

constexpr std::string_view kDownArrow[] = {
    "...DDDD...",
    "...DLLD...",
    "...DLLD...",
    "...DLLD...",
    "DDDDLLDDDD",
    ".DLLLLLLD.",
    "..DLLLLD..",
    "...DLLD...",
    "....DD....",
};
constexpr Ink kArrowInks[] = {{.letter = 'D', .colour = kGreen}, {.letter = 'L', .colour = kGreenLit}};

constexpr std::string_view kNotes[] = {
    "....BBBBBB",
    "....BBBBBB",
    "....B....B",
    "....B....B",
    "....B....B",
    "....B....B",
    ".BBBB..BBB",
    "BBBBB.BBBB",
    ".BBB...BB.",
};
constexpr std::string_view kLinkArrow[] = {
    "....BBBB",
    ".....BBB",
    "....BBBB",
    "...BBB.B",
    "..BBB...",
    ".BBB....",
    "BBB.....",
};
constexpr Ink kBlueInks[] = {{.letter = 'B', .colour = kBlue}};
// clang-format on

void contact_card(Canvas& c) {
    box(c, 9, 17, 18, 12, kPaperRim);
    box(c, 10, 18, 16, 10, kPaper);
    disc(c, 14.5, 21.0, 2.2, kSkin);
    box(c, 11, 24, 7, 3, kOrange);
    box(c, 19, 20, 6, 1, kLine);
    box(c, 19, 23, 5, 1, kLine);
}

void screen(Canvas& c) {
    box(c, 9, 16, 18, 11, kInk);
    for (int y = 17; y < 26; ++y) box(c, 10, y, 16, 1, blend(120, 190, 250, 30, 96, 190, y - 17, 8));
    box(c, 16, 27, 4, 2, kSteel);
    box(c, 13, 29, 10, 1, kSteelLit);
}

void page(Canvas& c, bool written) {
    box(c, 11, 15, 14, 15, kPaperRim);
    box(c, 12, 16, 12, 13, kPaper);
    if (!written) return;
    for (int y = 18; y < 28; y += 2) box(c, 14, y, 8, 1, kLine);
}

void photograph(Canvas& c) {
    box(c, 9, 16, 18, 13, kPaperRim);
    for (int y = 17; y < 24; ++y) box(c, 10, y, 16, 1, blend(120, 180, 240, 200, 230, 250, y - 17, 6));
    box(c, 10, 24, 16, 4, kGreen);
    disc(c, 22.0, 19.5, 1.8, kGold);
}

void game_pad(Canvas& c) {
    box(c, 9, 19, 18, 8, kInk);
    disc(c, 10.5, 25.5, 3.0, kInk);
    disc(c, 25.5, 25.5, 3.0, kInk);
    box(c, 11, 21, 5, 1, kSteelLit);
    box(c, 13, 19, 1, 5, kSteelLit);
    disc(c, 22.5, 21.5, 1.0, kGreenLit);
    disc(c, 24.5, 23.5, 1.0, make_colour(230, 70, 60));
}

void magnifier(Canvas& c) {
    disc(c, 16.5, 21.5, 5.5, kBlue);
    disc(c, 16.5, 21.5, 4.0, kSky);
    disc(c, 15.0, 20.0, 1.5, kPaper);
    for (int k = 0; k < 5; ++k) box(c, 20 + k, 25 + k, 3, 2, kInk);
}

void film_strip(Canvas& c) {
    box(c, 9, 17, 18, 12, kInk);
    for (int x = 10; x < 27; x += 3) {
        box(c, x, 18, 2, 1, kPaper);
        box(c, x, 27, 2, 1, kPaper);
    }
    box(c, 11, 20, 6, 6, kSky);
    box(c, 19, 20, 6, 6, kGreenLit);
}

void paint_user_folder_icon(Canvas& c, int frame) {
    folder(c);
    switch (frame) {
        case 0: contact_card(c); break;
        case 1: screen(c); break;
        case 2: page(c, true); break;
        case 3: picture(c, 13, 18, kDownArrow, kArrowInks); break;
        case 4: picture(c, 13, 18, kFivePointStar, kStarInks); break;
        case 5:
            page(c, false);
            picture(c, 14, 19, kLinkArrow, kBlueInks);
            break;
        case 6: picture(c, 13, 18, kNotes, kBlueInks); break;
        case 7: photograph(c); break;
        case 8: game_pad(c); break;
        case 9: magnifier(c); break;
        default: film_strip(c); break;
    }
}

}  // namespace

void register_vista_user_folder_sprites(SpriteBank& bank) {
    bank.add({.name = "JVImedicon1", .frames = kFrames, .w = kSize, .h = kSize, .paint = paint_user_folder_icon});
}

}  // namespace rd
