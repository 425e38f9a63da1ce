// The browser's pictures: the tab and tool row's glass (JVIietool1) with its
// tab, its favourites stars and tool buttons, the start page (JVIiepage1: a
// search portal of the era with its logo bars, search field, link columns and
// news boxes, naming nothing), the
// status bar's zone and protection icons (JVIieonline1) and the size grip
// (JVIwindow_scrollend1).
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kToolW = 472, kToolH = 36, kPageW = 472, kPageH = 237;

// The tool row's marks, 14 x 13: 'Y' gold, 'O' orange, 'B' blue, 'G' grey,
// 'K' dark, 'W' white, 'R' red, 'N' green.
// clang-format off
constexpr Ink kToolInks[] = {
    {.letter = 'Y', .colour = make_colour(246, 196, 40)}, {.letter = 'O', .colour = make_colour(240, 130, 30)},
    {.letter = 'B', .colour = make_colour(60, 120, 200)}, {.letter = 'G', .colour = make_colour(150, 156, 166)},
    {.letter = 'K', .colour = make_colour(70, 74, 84)},   {.letter = 'W', .colour = make_colour(255, 255, 255)},
    {.letter = 'R', .colour = make_colour(200, 60, 40)},  {.letter = 'N', .colour = make_colour(60, 160, 60)},
};
constexpr std::string_view kStar[] = {
    "......Y.......", ".....YYY......", ".....YYY......", "YYYYYYYYYYYYY.", ".YYYYYYYYYYY..", "..YYYYYYYYY...",
    "...YYYYYYY....", "...YYYYYYY....", "..YYYY.YYYY...", "..YYY...YYY...", ".YY.......YY..", ".............",
};
constexpr std::string_view kStarPlus[] = {
    "......Y.......", ".....YYY......", ".....YYY......", "YYYYYYYYYYYYY.", ".YYYYYYYYYYY..", "..YYYYYYYYY...",
    "...YYYYYYY....", "...YYYYYYNN...", "..YYYY.YNNNN..", "..YYY..NNNNNN.", ".YY.....NNNN..", "..........NN..",
};
constexpr std::string_view kHome[] = {
    "......R.......", ".....RRR......", "....RRRRR.....", "...RRRRRRR....", "..RRRRRRRRR...", ".RRRRRRRRRRR..",
    "..GWWWWWWWG...", "..GWWBBWWWG...", "..GWWBBWOOG...", "..GWWWWWOOG...", "..GGGGGGGGG...", ".............",
};
constexpr std::string_view kFeeds[] = {
    "OOOOOOOOOOOO..", "OWWWOOOOOOOO..", "OOOOWWOOOOOO..", "OWWOOOWOOOOO..", "OOOWWOOWOOOO..", "OOOOOWOOWOOO..",
    "OWWOOOWOWOOO..", "OWWWOOWOOWOO..", "OWWWOOOWOWOO..", "OOWOOOOWOWOO..", "OOOOOOOOOOOO..", ".............",
};
constexpr std::string_view kPrinter[] = {
    "...WWWWWWW....", "...WGGGGGW....", "...WWWWWWW....", ".KKKKKKKKKKK..", "KGGGGGGGGGGGK.", "KGGGGGGGGGNGK.",
    "KGGGGGGGGGGGK.", "KKKKKKKKKKKKK.", "..KWWWWWWWK...", "..KWGGGGGWK...", "..KWWWWWWWK...", "..KKKKKKKKK...",
};
constexpr std::string_view kPage[] = {
    "..GGGGGGG.....", "..GWWWWWGG....", "..GWWWWWGWG...", "..GWBBBWGGGG..", "..GWWWWWWWWG..", "..GWBBBBBBWG..",
    "..GWWWWWWWWG..", "..GWBBBBBBWG..", "..GWWWWWWWWG..", "..GWBBBBBWWG..", "..GWWWWWWWWG..", "..GGGGGGGGGG..",
};
constexpr std::string_view kGear[] = {
    ".....KK.......", "..KK.KK.KK....", "..KKKKKKKK....", "...KGGGGK.....", "KKKGG..GGKKK..", "KKKG....GKKK..",
    "KKKG....GKKK..", "KKKGG..GGKKK..", "...KGGGGK.....", "..KKKKKKKK....", "..KK.KK.KK....", ".....KK.......",
};
constexpr std::string_view kDropArrow[] = {"KKKKK", ".KKK.", "..K.."};
// clang-format on

void paint_tool_row(Canvas& c, int) {
    for (int y = 0; y < kToolH; ++y) box(c, 0, y, kToolW, 1, blend(235, 242, 250, 205, 220, 238, y, kToolH - 1));
    // The open tab.
    for (int y = 8; y < kToolH; ++y) box(c, 60, y, 160, 1, blend(255, 255, 255, 236, 244, 252, y - 8, kToolH - 9));
    box(c, 60, 8, 160, 1, make_colour(140, 160, 190));
    box(c, 60, 8, 1, kToolH - 8, make_colour(140, 160, 190));
    box(c, 219, 8, 1, kToolH - 8, make_colour(140, 160, 190));
    // The two favourites stars left of the tab, the tool buttons at the
    // right, each with its small drop-down arrow.
    picture(c, 10, 14, kStar, kToolInks);
    picture(c, 32, 14, kStarPlus, kToolInks);
    constexpr Rows kTools[] = {kHome, kFeeds, kPrinter, kPage, kGear};
    for (int i = 0; i < 5; ++i) {
        const int x = 300 + 32 * i;
        picture(c, x, 14, kTools[i], kToolInks);
        glyph(c, x + 17, 20, kDropArrow, make_colour(60, 70, 90));
    }
}

void paint_start_page(Canvas& c, int) {
    box(c, 0, 0, kPageW, kPageH, make_colour(255, 255, 255));
    // The portal's logo bars and its search field with a button.
    box(c, 160, 20, 40, 12, make_colour(50, 100, 200));
    box(c, 204, 20, 40, 12, make_colour(220, 60, 50));
    box(c, 248, 20, 40, 12, make_colour(250, 190, 30));
    box(c, 292, 20, 20, 12, make_colour(60, 160, 70));
    outlined(c, 120, 46, 200, 16, make_colour(255, 255, 255));
    box(c, 326, 46, 40, 16, make_colour(220, 225, 235));
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(132, 35, "Web     Images     Video     News     Maps", make_colour(30, 60, 190));
    c.text_colour(331, 49, "Search", make_colour(0, 0, 0));
    // Link columns and three news boxes.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 5; ++row) box(c, 40 + 140 * col, 80 + 10 * row, 70 - 8 * (row % 3), 3, make_colour(30, 60, 190));
    for (int k = 0; k < 3; ++k) {
        const int x = 30 + 145 * k;
        box(c, x, 140, 130, 80, make_colour(238, 243, 250));
        box(c, x, 140, 130, 14, make_colour(90, 130, 200));
        constexpr std::string_view kHeadings[] = {"Top stories", "Weather", "Sports"};
        c.set_font("sans7b");
        c.text_colour(x + 5, 142, kHeadings[k], make_colour(255, 255, 255));
        box(c, x + 6, 160, 40, 30, make_colour(150 + 30 * k, 180, 210 - 40 * k));
        for (int row = 0; row < 5; ++row) box(c, x + 52, 162 + 9 * row, 70, 3, make_colour(110, 110, 110));
    }
}

// 0 the globe of the Internet zone, 1 the protection shield.
void paint_zone_icon(Canvas& c, int frame) {
    if (frame == 0) {
        disc(c, 7.5, 7.5, 7.0, make_colour(40, 120, 200));
        box(c, 4, 4, 5, 4, make_colour(90, 180, 80));
        box(c, 8, 9, 4, 3, make_colour(90, 180, 80));
    } else {
        box(c, 3, 2, 10, 8, make_colour(50, 110, 200));
        box(c, 5, 10, 6, 2, make_colour(50, 110, 200));
        box(c, 7, 12, 2, 2, make_colour(50, 110, 200));
        box(c, 7, 3, 2, 8, make_colour(255, 255, 255));
    }
}

void paint_grip(Canvas& c, int) {
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k <= d; ++k) box(c, 9 - 3 * k, 9 - 3 * (d - k), 2, 2, make_colour(150, 160, 175));
}

}  // namespace

void register_vista_browser_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIietool1", .frames = 1, .w = kToolW, .h = kToolH, .paint = paint_tool_row});
    bank.add({.name = "JVIiepage1", .frames = 1, .w = kPageW, .h = kPageH, .paint = paint_start_page});
    bank.add({.name = "JVIieonline1", .frames = 2, .w = 16, .h = 16, .paint = paint_zone_icon});
    bank.add({.name = "JVIwindow_scrollend1", .frames = 1, .w = 12, .h = 12, .paint = paint_grip});
}

}  // namespace rd
