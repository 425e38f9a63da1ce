// The help viewer's pictures: the blue glass of its toolbar and bottom bands
// (JVIhelpbck1, stretched to either), its toolbar buttons (JVIhelpbt1: 0
// back, 1 forward, 2 home, 3 print, 4 browse, 5 ask), the people of "Ask
// someone" (JVIhelpmic1) and the article's search-section icon
// (JVIhelpicon1: a magnifier over a folder).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kBandW = 8, kBandH = 54, kButton = 22, kPeople = 20, kIcon = 25;
constexpr int kWhite = make_colour(255, 255, 255);
constexpr int kDeep  = make_colour(24, 80, 150);
// clang-format on

void paint_band(Canvas& c, int) {
    vertical_gradient(c, 0, kBandW, kBandH, 120, 170, 220, 40, 100, 170);
    box(c, 0, 0, kBandW, 1, make_colour(170, 205, 240));
}

void arrow_disc(Canvas& c, bool right) {
    disc(c, 10.5, 10.5, 10.0, kDeep);
    disc(c, 10.5, 10.0, 8.5, make_colour(60, 140, 220));
    box(c, right ? 5 : 8, 9, 8, 3, kWhite);
    for (int k = 0; k < 5; ++k) box(c, right ? 13 + k : 8 - k, 6 + k, 1, 9 - 2 * k, kWhite);
}

void paint_button(Canvas& c, int frame) {
    switch (frame) {
        case 0: arrow_disc(c, false); break;
        case 1: arrow_disc(c, true); break;
        case 2:  // a house
            for (int k = 0; k < 8; ++k) box(c, 10 - k, 3 + k, 2 + 2 * k, 1, make_colour(220, 80, 60));
            box(c, 5, 11, 12, 8, make_colour(250, 240, 220));
            box(c, 9, 14, 4, 5, make_colour(140, 90, 50));
            break;
        case 3:  // a printer
            box(c, 5, 3, 12, 6, kWhite);
            box(c, 2, 9, 18, 8, make_colour(170, 176, 186));
            box(c, 5, 15, 12, 4, kWhite);
            break;
        case 4:  // a book
            box(c, 4, 3, 14, 16, make_colour(60, 110, 190));
            box(c, 6, 5, 10, 12, make_colour(236, 242, 250));
            box(c, 4, 3, 2, 16, make_colour(30, 70, 140));
            break;
        default:  // two speech bubbles
            disc(c, 8.0, 9.0, 6.0, kWhite);
            disc(c, 14.0, 12.0, 6.0, make_colour(210, 230, 250));
            break;
    }
}

void person(Canvas& c, int x, int colour) {
    disc(c, x + 4.0, 5.0, 3.5, make_colour(250, 214, 180));
    box(c, x, 10, 9, 9, colour);
}

void paint_people(Canvas& c, int) {
    person(c, 0, make_colour(70, 150, 80));
    person(c, 9, make_colour(60, 120, 210));
}

void paint_search_icon(Canvas& c, int) {
    box(c, 1, 6, 20, 15, make_colour(240, 214, 140));
    box(c, 1, 4, 9, 3, make_colour(220, 190, 110));
    disc(c, 15.0, 13.0, 6.5, make_colour(60, 80, 110));
    disc(c, 15.0, 13.0, 4.5, make_colour(190, 226, 250));
    for (int k = 0; k < 5; ++k) box(c, 19 + k, 17 + k, 2, 2, make_colour(60, 80, 110));
}

}  // namespace

void register_vista_help_viewer_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIhelpbck1", .frames = 1, .w = kBandW, .h = kBandH, .paint = paint_band});
    bank.add({.name = "JVIhelpbt1", .frames = 6, .w = kButton, .h = kButton, .paint = paint_button});
    bank.add({.name = "JVIhelpmic1", .frames = 1, .w = kPeople, .h = kPeople, .paint = paint_people});
    bank.add({.name = "JVIhelpicon1", .frames = 1, .w = kIcon, .h = kIcon, .paint = paint_search_icon});
}

}  // namespace rd
