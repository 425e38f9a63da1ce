// The Vista explorer header's pictures: the round back and forward buttons
// (JVIwindow_bckfwd1, and the back button alone, JVIwindow_bckonly1), frame
// 0 a deep glossy blue on an active window and 1 a pale grey-blue on another;
// the marks at the right ends of the address and search boxes
// (JVItoolbar_icon1: 0 the green refresh arrows, 1 the magnifier); the command
// bar's dark blue-green glass (JVIwindow_expbarbody1) and the column-header
// strip under it (JVIexplorer_fdetail1: 0 white fading to a pale grey, 1 the
// sort column's cell, lit a pale blue) with the sort column's mark
// (JVIorderby1, a small chevron pointing up).
#include <iterator>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kRoundH = 26, kRoundR = 11;
constexpr int kBackCx = 12, kForwardCx = 37, kRoundCy = 14;
constexpr int kBackForwardW = 50, kBackOnlyW = 25;

struct RoundLook {
    int rim, deep, sheen, glow;
};
// clang-format off
constexpr RoundLook kRoundLooks[] = {
    {make_colour(24, 58, 110),  make_colour(38, 104, 190),  make_colour(176, 214, 250), make_colour(110, 200, 255)},  // active
    {make_colour(120, 136, 156), make_colour(160, 178, 200), make_colour(230, 236, 244), make_colour(196, 212, 230)}, // inactive
};

// The arrows, pointing left; the forward button draws them mirrored.
constexpr std::string_view kBackArrow[] = {
    "....W......",
    "...WW......",
    "..WWW......",
    ".WWWWWWWWWW",
    "WWWWWWWWWWW",
    ".WWWWWWWWWW",
    "..WWW......",
    "...WW......",
    "....W......",
};
// clang-format on

// One round button: a dark rim, the deep blue, a bright sheen over the top
// half and a glow rising from the bottom, the white arrow on it.
void round_button(Canvas& c, int cx, const RoundLook& l, bool forward) {
    disc(c, cx, kRoundCy, kRoundR, l.rim);
    disc(c, cx, kRoundCy, kRoundR - 1, l.deep);
    disc(c, cx, kRoundCy + 5, kRoundR - 5, l.glow);
    disc(c, cx, kRoundCy + 3, kRoundR - 4, l.deep);
    c.set_alpha(0.7);
    for (int y = 0; y < kRoundR - 1; ++y) {
        const int half = kRoundR - 3 - y / 3;
        if (half > 0) box(c, cx - half, kRoundCy - kRoundR + 2 + y / 2, 2 * half, 1, l.sheen);
    }
    c.set_alpha(1);
    const int w = static_cast<int>(kBackArrow[0].size());
    const int h = static_cast<int>(std::size(kBackArrow));
    c.set_colour(make_colour(255, 255, 255));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (kBackArrow[y][x] == 'W') c.pixel(forward ? cx + w / 2 - x : cx - w / 2 + x, kRoundCy - h / 2 + y);
}

void paint_back_forward(Canvas& c, int frame) {
    round_button(c, kBackCx, kRoundLooks[frame], false);
    round_button(c, kForwardCx, kRoundLooks[frame], true);
}

void paint_back_only(Canvas& c, int frame) { round_button(c, kBackCx, kRoundLooks[frame], false); }

// clang-format off
constexpr std::string_view kRefresh[] = {
    "....GGGGG.....",
    "..GGDDDDDGG.G.",
    ".GDD.....DGGG.",
    ".GD.......DGG.",
    "GD.......GGGG.",
    "GD............",
    "GD............",
    "............DG",
    "............DG",
    ".GGGG.......DG",
    ".GGD.......DG.",
    ".GGGD.....DDG.",
    ".G.GGDDDDDGG..",
    ".....GGGGG....",
};
constexpr std::string_view kMagnifier[] = {
    "..KKKKK.......",
    ".KBBBBBK......",
    "KBWWBBBBK.....",
    "KBWBBBBBK.....",
    "KBBBBBBBK.....",
    "KBBBBBBBK.....",
    "KBBBBBBBK.....",
    ".KBBBBBK......",
    "..KKKKKGG.....",
    ".......GGG....",
    "........GGG...",
    ".........GGG..",
    "..........GGG.",
    "...........GG.",
};
constexpr Ink kRefreshInks[] = {{.letter = 'G', .colour = make_colour(52, 150, 60)}, {.letter = 'D', .colour = make_colour(30, 96, 36)}};
constexpr Ink kMagnifierInks[] = {
    {.letter = 'K', .colour = make_colour(40, 64, 100)},  {.letter = 'B', .colour = make_colour(150, 200, 244)},
    {.letter = 'W', .colour = make_colour(255, 255, 255)}, {.letter = 'G', .colour = make_colour(60, 70, 84)},
};
// clang-format on
constexpr int kMarkSize = 14;

void paint_box_mark(Canvas& c, int frame) {
    if (frame == 0) picture(c, 0, 0, kRefresh, kRefreshInks);
    else picture(c, 0, 0, kMagnifier, kMagnifierInks);
}

constexpr int kStripW = 4, kCommandBarH = 23, kHeaderStripH = 19;

// The command bar: a sheen over its upper half, a deeper teal below, a dark
// line along its foot.
void paint_command_bar(Canvas& c, int) {
    for (int y = 0; y < kCommandBarH; ++y) {
        const int row = y < 11 ? blend(104, 146, 170, 58, 100, 126, y, 10) : blend(36, 78, 104, 48, 96, 124, y - 11, kCommandBarH - 12);
        box(c, 0, y, kStripW, 1, row);
    }
    box(c, 0, 0, kStripW, 1, make_colour(150, 186, 204));
    box(c, 0, kCommandBarH - 1, kStripW, 1, make_colour(24, 48, 66));
}

void paint_header_strip(Canvas& c, int frame) {
    if (frame == 1) {
        for (int y = 0; y < kHeaderStripH; ++y) box(c, 0, y, kStripW, 1, blend(234, 247, 254, 200, 232, 250, y, kHeaderStripH - 2));
        box(c, 0, kHeaderStripH - 1, kStripW, 1, make_colour(150, 216, 249));
        return;
    }
    for (int y = 0; y < kHeaderStripH; ++y) box(c, 0, y, kStripW, 1, blend(255, 255, 255, 236, 240, 244, y, kHeaderStripH - 2));
    box(c, 0, kHeaderStripH - 1, kStripW, 1, make_colour(214, 220, 228));
}

constexpr std::string_view kSortMark[] = {"...K...", "..KKK..", ".KK.KK.", "KK...KK"};
constexpr int kSortMarkW = 7, kSortMarkH = 4;

void paint_sort_mark(Canvas& c, int) { glyph(c, 0, 0, kSortMark, make_colour(86, 112, 142)); }

}  // namespace

void register_vista_explorer_header_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_bckfwd1", .frames = 2, .w = kBackForwardW, .h = kRoundH, .paint = paint_back_forward});
    bank.add({.name = "JVIwindow_bckonly1", .frames = 2, .w = kBackOnlyW, .h = kRoundH, .paint = paint_back_only});
    bank.add({.name = "JVItoolbar_icon1", .frames = 2, .w = kMarkSize, .h = kMarkSize, .paint = paint_box_mark});
    bank.add({.name = "JVIwindow_expbarbody1", .frames = 1, .w = kStripW, .h = kCommandBarH, .paint = paint_command_bar});
    bank.add({.name = "JVIexplorer_fdetail1", .frames = 2, .w = kStripW, .h = kHeaderStripH, .paint = paint_header_strip});
    bank.add({.name = "JVIorderby1", .frames = 1, .w = kSortMarkW, .h = kSortMarkH, .paint = paint_sort_mark});
}

}  // namespace rd
