// The Vista Start menu's pictures: the panel (JVIstartmenu1) with its white
// column of programs, its dark glass column of places and its glass foot;
// the row icons (JVIstart_icons1); the eight account pictures the user
// chooses from (JVIstart_userpic1) and the glossy frame round the one shown
// (JVIstart_userframe1); the foot's power, lock and arrow buttons
// (JVIstart_power1) and the search box's glass (JVIstart_search1).
#include "assets/families.h"
#include "assets/pixel_art.h"

#include <iterator>

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kPanelW = 251, kPanelH = 325;
// The split leaves 251 - 158 = 93 columns for the dark glass on the right, and the foot takes the
// last 325 - 302 = 23 rows. The white column is sized from both numbers, so moving either one
// resizes it too.
constexpr int kColumnSplit = 158, kFootTop = 302;
// The frame is the picture plus a four-pixel rim on both sides, 40 + 2 * 4 = 48. These sizes and
// kRim in paint_user_frame have to change together, or the opening no longer fits the picture.
constexpr int kIconSize = 16, kPictureSize = 40, kFrameSize = 48;
constexpr int kButtonW = 26, kButtonH = 20, kGlassSize = 12;
// clang-format on

void gradient(Canvas& c, int x, int y, int w, int h, int top, int bottom, const int (&from)[3], const int (&to)[3]) {
    // Paints one row at a time, with top and bottom as percentages of the way between the two
    // colours. Dividing by h - 1 makes the last row land exactly on bottom: with h = 23 and 0 to
    // 100, row 11 gives 1100 / 22 = 50 and row 22 gives 100. Multiplying before the integer
    // division keeps the steps fine, and a height of one divides by 1 instead of zero.
    for (int k = 0; k < h; ++k) {
        const int t = k * (bottom - top) / (h > 1 ? h - 1 : 1) + top;
        box(c, x, y + k, w, 1, blend(from[0], from[1], from[2], to[0], to[1], to[2], t, 100));
    }
}

// The white column with a pale blue rim, the glass column of blue-black
// smoke with a lighter sheen at its top, and the glass foot across both.
void paint_panel(Canvas& c, int) {
    // The smoke goes down over the whole panel first, and everything after it paints on top, so
    // the order of these calls decides what stays visible.
    gradient(c, 0, 0, kPanelW, kPanelH, 0, 100, {52, 70, 92}, {16, 24, 36});
    // This covers just the top 60 rows right of the split; below them the first gradient still
    // shows.
    gradient(c, kColumnSplit, 0, kPanelW - kColumnSplit, 60, 0, 100, {96, 118, 142}, {38, 52, 70});
    box(c, 0, 0, kPanelW, 1, make_colour(120, 140, 164));
    box(c, 0, 0, 1, kPanelH, make_colour(120, 140, 164));
    box(c, kPanelW - 1, 0, 1, kPanelH, make_colour(20, 28, 40));
    // The white column.
    box(c, 5, 5, kColumnSplit - 9, kFootTop - 8, make_colour(164, 190, 220));
    // One pixel in from the pale blue box on each side, so that box survives as the rim. The rim
    // ends at column 153 and row 298, leaving four columns of smoke before the split and three
    // rows above the foot.
    box(c, 6, 6, kColumnSplit - 11, kFootTop - 10, make_colour(255, 255, 255));
    // The foot's sheen.
    gradient(c, 1, kFootTop, kPanelW - 2, kPanelH - kFootTop, 0, 100, {70, 90, 114}, {22, 30, 44});
    // Softened top corners.
    for (int k = 0; k < 3; ++k) {
        // The cut narrows from three pixels to two to one over the top three rows, and the right
        // side mirrors it. It has to come after the edge lines, which would otherwise run back
        // through the corners.
        box(c, 0, k, 3 - k, 1, 0);
        box(c, kPanelW - 3 + k, k, 3 - k, 1, 0);
    }
}

// clang-format off
constexpr std::string_view kBrowser[] = {
    "......BBBB......", "....BBBBBBBB....", "...BBWWWWWWBB...", "..BBWBBBBBBWBB..",
    ".BBWBB....BBWBB.", ".BBWB......BWBB.", "BBBWBBBBBBBBWBBY", "BBBWWWWWWWWWWBYY",
    "BBBWB.......YYY.", ".BBWB.....YYY...", ".BBWBB..YYYBB...", "..BBWWWWWWWBB...",
    "...BBBBBBBBB....", "....BBBBBBB.....", "......BBB.......", "................",
};
// Like the other row icons this is 16 strings of 16 letters, one letter to a pixel, matching
// kIconSize. The letters are keys into kIconInks, where the dot has no entry.
constexpr std::string_view kMail[] = {
    "................", "................", "................", "KKKKKKKKKKKKKKKK",
    "KWBWWWWWWWWWWBWK", "KWWBWWWWWWWWBWWK", "KWWWBWWWWWWBWWWK", "KWWWWBWWWWBWWWWK",
    "KWWWWWBBBBWWWWWK", "KWWWWBWWWWBWWWWK", "KWWWBWWWWWWBWWWK", "KWWBWWWWWWWWBWWK",
    "KWBWWWWWWWWWWBWK", "KKKKKKKKKKKKKKKK", "................", "................",
};
constexpr std::string_view kWelcomeWindow[] = {
    "................", "KKKKKKKKKKKKKKKK", "KBBBBBBBBBBBBBBK", "KBBBBBBBBBBBBBBK",
    "KWWWWWWWWWWWWWWK", "KWGGGGWWYYYYWWWK", "KWGGGGWWYYYYWWWK", "KWGGGGWWYYYYWWWK",
    "KWWWWWWWWWWWWWWK", "KWBBBBWWRRRRWWWK", "KWBBBBWWRRRRWWWK", "KWBBBBWWRRRRWWWK",
    "KWWWWWWWWWWWWWWK", "KKKKKKKKKKKKKKKK", "................", "................",
};
constexpr std::string_view kMediaCenter[] = {
    ".....GGGGGG.....", "...GGGGGGGGGG...", "..GGGGGGGGGGGG..", ".GGGGGGGGGGGGGG.",
    ".GGGGGWGGGGGGGG.", "GGGGGGWWGGGGGGGG", "GGGGGGWWWGGGGGGG", "GGGGGGWWWWGGGGGG",
    "GGGGGGWWWWGGGGGG", "GGGGGGWWWGGGGGGG", "GGGGGGWWGGGGGGGG", ".GGGGGWGGGGGGGG.",
    ".GGGGGGGGGGGGGG.", "..GGGGGGGGGGGG..", "...GGGGGGGGGG...", ".....GGGGGG.....",
};
constexpr std::string_view kExtras[] = {
    ".......YY.......", ".......YY.......", "......YYYY......", "......YYYY......",
    "YYYYYYYYYYYYYYYY", ".YYYYYYYYYYYYYY.", "..YYYYYYYYYYYY..", "...YYYYYYYYYY...",
    "....YYYYYYYY....", "....YYYYYYYY....", "...YYYYYYYYYY...", "...YYYY..YYYY...",
    "..YYYY....YYYY..", "..YYY......YYY..", ".YY..........YY.", "................",
};
constexpr std::string_view kDisc[] = {
    ".....LLLLLL.....", "...LLWWWWWWLL...", "..LWWBBWWWWWWL..", ".LWBBBBWWWWWWWL.",
    ".LWBBBWWWWWWWWL.", "LWWBBWWLLLWWWWWL", "LWWWWWLKKKLWWWWL", "LWWWWWLKKKLWWRRL",
    "LWWWWWLKKKLWRRRL", "LWWWWWWLLLWRRRRL", ".LWWWWWWWWRRRRL.", ".LWWWWWWWRRRRRL.",
    "..LWWWWWRRRRRL..", "...LLWWRRRRLL...", ".....LLLLLL.....", "................",
};
constexpr std::string_view kFax[] = {
    "................", "....KKKKKKKK....", "....KWWWWWWK....", "....KWKKKKWK....",
    "....KWWWWWWK....", "..KKKKKKKKKKKK..", ".KLLLLLLLLLLLLK.", ".KLLLLLLLLLGGLK.",
    ".KLLLLLLLLLLLLK.", ".KGGGGGGGGGGGGK.", ".KLLKKKKKKKKLLK.", ".KLLKWWWWWWKLLK.",
    ".KKKKWWWWWWKKKK.", "....KWWWWWWK....", "....KKKKKKKK....", "................",
};
constexpr std::string_view kMeeting[] = {
    "................", "...BBB....GGG...", "..BBBBB..GGGGG..", "..BBBBB..GGGGG..",
    "...BBB....GGG...", "................", ".BBBBBBBGGGGGGG.", "BBBBBBBBGGGGGGGG",
    "BBBBBBBBGGGGGGGG", "BBBBBBBBGGGGGGGG", "......YYYY......", ".....YYYYYY.....",
    ".....YYYYYY.....", "....YYYYYYYY....", "...YYYYYYYYYY...", "................",
};
constexpr std::string_view kAllProgramsArrow[] = {
    "................", "................", "................", "................",
    ".....GG.........", ".....GGGG.......", ".....GGGGGG.....", ".....GGGGGGGG...",
    ".....GGGGGGGG...", ".....GGGGGG.....", ".....GGGG.......", ".....GG.........",
    "................", "................", "................", "................",
};
// One palette serves all the row icons, so changing an ink retints each icon that uses its letter,
// and a new letter in a drawing needs an entry here.
constexpr Ink kIconInks[] = {
    {'K', make_colour(40, 48, 60)},  {'W', make_colour(255, 255, 255)}, {'B', make_colour(30, 110, 210)},
    {'G', make_colour(60, 170, 60)}, {'Y', make_colour(245, 190, 40)},  {'R', make_colour(210, 60, 50)},
    {'L', make_colour(180, 188, 200)},
};
// The position in this list is the frame number, from 0 for kBrowser to 8 for kAllProgramsArrow.
// Appending keeps the existing numbers, while inserting shifts those after it.
constexpr Rows kRowIcons[] = {kBrowser, kMail, kWelcomeWindow, kMediaCenter, kExtras, kDisc, kFax, kMeeting, kAllProgramsArrow};
// clang-format on

void paint_row_icon(Canvas& c, int frame) { picture(c, 0, 0, kRowIcons[frame], kIconInks); }

// The account pictures: a sky, a field or a sea, with a flower, a ball, a
// fish, a kite, a sun, a leaf, a bird's disc or a star on it.
struct AccountPicture {
    // Red, green and blue of the background's first and last rows, kept as arrays of three because
    // gradient takes references to exactly that.
    int top[3], bottom[3];
    int mark[3];
    int shape;  // 0 disc, 1 ring, 2 diamond, 3 bar
};
// clang-format off
constexpr AccountPicture kPictures[] = {
    {{120, 180, 240}, {220, 240, 255}, {240, 80,  120}, 0},
    {{40,  120, 60},  {150, 210, 110}, {250, 220, 60},  1},
    {{20,  70,  150}, {60,  160, 210}, {250, 140, 40},  2},
    {{230, 150, 60},  {250, 220, 150}, {180, 40,  40},  0},
    {{90,  60,  140}, {200, 170, 230}, {255, 255, 255}, 1},
    {{60,  140, 120}, {170, 230, 200}, {40,  90,  40},  3},
    {{160, 40,  60},  {240, 150, 150}, {255, 230, 120}, 2},
    {{50,  50,  60},  {150, 150, 170}, {120, 200, 250}, 0},
};
// clang-format on

void paint_user_picture(Canvas& c, int frame) {
    // The frame indexes the table unchecked; its valid range is 0 to 7, the count given at
    // registration.
    const AccountPicture& p = kPictures[frame];
    gradient(c, 0, 0, kPictureSize, kPictureSize, 0, 100, p.top, p.bottom);
    const int mark = make_colour(p.mark[0], p.mark[1], p.mark[2]);
    const double mid = kPictureSize / 2.0;
    switch (p.shape) {
        case 0: disc(c, mid, mid, 11, mark); break;
        case 1:
            disc(c, mid, mid, 12, mark);
            // The ring is a disc of radius 12 with its middle painted over at radius 7. The hole
            // is filled with the flat top colour, so it does not follow the gradient around it.
            disc(c, mid, mid, 7, make_colour(p.top[0], p.top[1], p.top[2]));
            break;
        case 2:
            // Two triangles grow towards each other, one down from row 8 and one up from row 31.
            // At k = 11 they are 23 pixels wide, from column 9, and meet on rows 19 and 20.
            for (int k = 0; k < 12; ++k) box(c, 20 - k, 8 + k, 2 * k + 1, 1, mark), box(c, 20 - k, 31 - k, 2 * k + 1, 1, mark);
            break;
        default: box(c, 8, 16, 24, 8, mark); break;
    }
    // The highlight is centred at (14, 14) and comes last so that it lies over the mark.
    disc(c, mid - 6, mid - 6, 3, make_colour(255, 255, 255));
}

// A glossy frame four pixels wide, light above and darker below, with a
// dark line inside; the middle stays clear for the picture.
void paint_user_frame(Canvas& c, int) {
    constexpr int kRim = 4;
    for (int y = 0; y < kFrameSize; ++y) {
        const int colour = blend(240, 246, 252, 140, 160, 188, y, kFrameSize - 1);
        // Rows 0 to 3 and 44 to 47 are filled right across; the rows between get just their two
        // ends. Columns and rows 4 to 43 are therefore left unpainted.
        if (y < kRim || y >= kFrameSize - kRim) box(c, 0, y, kFrameSize, 1, colour);
        else box(c, 0, y, kRim, 1, colour), box(c, kFrameSize - kRim, y, kRim, 1, colour);
    }
    const int line = make_colour(70, 84, 104);
    // The line takes the innermost pixel of the rim, at 3 and 44, so it must follow the rim. The
    // horizontal strokes are 42 long and include the corners; the vertical ones fill the 40 pixels
    // between.
    box(c, kRim - 1, kRim - 1, kPictureSize + 2, 1, line);
    box(c, kRim - 1, kRim + kPictureSize, kPictureSize + 2, 1, line);
    box(c, kRim - 1, kRim, 1, kPictureSize, line);
    box(c, kRim + kPictureSize, kRim, 1, kPictureSize, line);
}

// clang-format off
constexpr std::string_view kPowerMark[] = {
    "....W....", "..W.W.W..", ".W..W..W.", "W...W...W", "W...W...W", "W.......W", ".W.....W.", "..WWWWW..",
};
constexpr std::string_view kLockMark[] = {
    "..KKKKK..", ".K.....K.", ".K.....K.", "YYYYYYYYY", "YYYYKYYYY", "YYYYKYYYY", "YYYYYYYYY", "YYYYYYYYY",
};
constexpr std::string_view kArrowMark[] = {
    ".........", ".........", "..W......", "..WWW....", "..WWWWW..", "..WWW....", "..W......", ".........",
};
// Shared by the three button marks: the power and arrow marks use W, the lock uses K and Y.
constexpr Ink kMarkInks[] = {{'W', make_colour(255, 255, 255)}, {'K', make_colour(60, 60, 60)}, {'Y', make_colour(236, 188, 60)}};
struct FootButton {
    int top[3], bottom[3];
    Rows mark;
};
// The order gives the frame numbers: 0 power, 1 lock, 2 arrow.
constexpr FootButton kFootButtons[] = {
    {{236, 120, 80}, {176, 40, 20},  kPowerMark},   // power: the glowing red-orange button
    {{110, 128, 150}, {40, 52, 70},  kLockMark},    // lock
    {{110, 128, 150}, {40, 52, 70},  kArrowMark},   // the power menu's arrow
};
constexpr std::string_view kGlass[] = {
    "...KKKK.....", "..K....K....", ".K......K...", ".K......K...", ".K......K...", ".K......K...",
    "..K....K....", "...KKKKKK...", ".......KKK..", "........KKK.", ".........KKK", "..........K.",
};
// A table of its own, because K is blue here and dark grey in the button marks.
constexpr Ink kGlassInks[] = {{'K', make_colour(70, 110, 160)}};
// clang-format on

void paint_foot_button(Canvas& c, int frame) {
    const FootButton& b = kFootButtons[frame];
    gradient(c, 0, 0, kButtonW, kButtonH, 0, 100, b.top, b.bottom);
    box(c, 0, 0, kButtonW, 1, make_colour(200, 210, 224));
    box(c, 0, kButtonH - 1, kButtonW, 1, make_colour(16, 20, 28));
    // The side lines follow the top and bottom ones and so own the corners: the left corners take
    // this light tone and the right corners the dark one.
    box(c, 0, 0, 1, kButtonH, make_colour(160, 172, 190));
    box(c, kButtonW - 1, 0, 1, kButtonH, make_colour(16, 20, 28));
    // The 9 and 8 are the width and height of the marks and must match their tables. The mark
    // starts at (8, 6); the odd spare pixel of width falls on the right.
    picture(c, (kButtonW - 9) / 2, (kButtonH - 8) / 2, b.mark, kMarkInks);
}

void paint_search_glass(Canvas& c, int) { picture(c, 0, 0, kGlass, kGlassInks); }

}  // namespace

// The painters for icons, pictures and buttons index their tables by frame, so their frame counts
// come from std::size of those same tables. A new table entry thus becomes a new frame with no
// change here.
void register_vista_start_menu_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIstartmenu1", .frames = 1, .w = kPanelW, .h = kPanelH, .paint = paint_panel});
    bank.add({.name = "JVIstart_icons1", .frames = static_cast<int>(std::size(kRowIcons)), .w = kIconSize, .h = kIconSize, .paint = paint_row_icon});
    bank.add({.name = "JVIstart_userpic1", .frames = static_cast<int>(std::size(kPictures)), .w = kPictureSize, .h = kPictureSize, .paint = paint_user_picture});
    bank.add({.name = "JVIstart_userframe1", .frames = 1, .w = kFrameSize, .h = kFrameSize, .paint = paint_user_frame});
    bank.add({.name = "JVIstart_power1", .frames = static_cast<int>(std::size(kFootButtons)), .w = kButtonW, .h = kButtonH, .paint = paint_foot_button});
    bank.add({.name = "JVIstart_search1", .frames = 1, .w = kGlassSize, .h = kGlassSize, .paint = paint_search_glass});
}

}  // namespace rd
