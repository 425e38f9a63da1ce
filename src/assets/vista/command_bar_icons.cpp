// The Vista command bar's and navigation pane's small pictures: the buttons'
// icons in soft white and blue on the bar's dark band (JVIwindow_tbaricon1),
// the drop-down arrows beside captions (JVImoremenu1), the chevrons of the
// bar's and pane's "more" marks (JVIwindow_newmore1) and the folder tree's
// arrows (JVInavi1).
#include <iterator>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 16;

// clang-format off
constexpr Ink kInks[] = {
    {'W', make_colour(250, 252, 255)}, {'L', make_colour(190, 210, 234)}, {'B', make_colour(70, 140, 220)},
    {'G', make_colour(80, 180, 80)},   {'Y', make_colour(246, 200, 70)},  {'R', make_colour(220, 80, 60)},
    {'K', make_colour(60, 76, 96)},
};
constexpr std::string_view kOrganize[] = {
    "................", "................", "..LLLLLL........", ".LWWWWWWL.......", ".LWWWWWWLLLLLLL.", ".LWWWWWWWWWWWWL.",
    ".LWWWWWWWWWWWWL.", ".LWWWWWWWWWWWWL.", ".LWWWWWWWWWWWWL.", ".LWWWWWWWWWWWWL.", ".LWWWWWWWWWWWWL.", ".LLLLLLLLLLLLLL.",
    "................", "................", "................", "................",
};
constexpr std::string_view kViews[] = {
    "................", "................", ".BBBB.BBBB.BBBB.", ".BWWB.BWWB.BWWB.", ".BBBB.BBBB.BBBB.", "................",
    ".BBBB.BBBB.BBBB.", ".BWWB.BWWB.BWWB.", ".BBBB.BBBB.BBBB.", "................", ".BBBB.BBBB.BBBB.", ".BWWB.BWWB.BWWB.",
    ".BBBB.BBBB.BBBB.", "................", "................", "................",
};
constexpr std::string_view kSystem[] = {
    "................", "..LLLLLLLLLLLL..", "..LBBBBBBBBBBL..", "..LBBBBBBBBBBL..", "..LBBBBBBBBBBL..", "..LBBBBBBBBBBL..",
    "..LBBBBBBBBBBL..", "..LLLLLLLLLLLL..", "......LLLL......", "....LLLLLLLL....", "................", ".WWWWWWWWWWWWWW.",
    ".WKKKKKKKKKKGGW.", ".WWWWWWWWWWWWWW.", "................", "................",
};
constexpr std::string_view kBox[] = {
    "................", "......YYYY......", "....YYYYYYYY....", "..YYYYYYYYYYYY..", "..KYYYYYYYYYYK..", "..KKKYYYYYYKKK..",
    "..KLLKKYYKKLLK..", "..KLLLLKKLLLLK..", "..KLLLLKKLLLLK..", "..KLLLLKKLLLLK..", "..KLLLLKKLLLLK..", "...KLLLKKLLLK...",
    "....KKLKKLKK....", "......KKKK......", "................", "................",
};
constexpr std::string_view kPlay[] = {
    "................", "................", "....GG..........", "....GGGG........", "....GGGGGG......", "....GGGGGGGG....",
    "....GGGGGGGGGG..", "....GGGGGGGGGGG.", "....GGGGGGGGGG..", "....GGGGGGGG....", "....GGGGGG......", "....GGGG........",
    "....GG..........", "................", "................", "................",
};
constexpr std::string_view kPeople[] = {
    "................", "...BBB.....GGG..", "..BBBBB...GGGGG.", "..BBBBB...GGGGG.", "...BBB.....GGG..", "................",
    ".BBBBBBB.GGGGGGG", "BBBBBBBBBGGGGGGG", "BBBBBBBBBGGGGGGG", "BBBBBBBBBGGGGGGG", "................", "................",
    "................", "................", "................", "................",
};
constexpr std::string_view kSearch[] = {
    "................", "....LLLLL.......", "...LWWWWWL......", "..LWWBBBWWL.....", "..LWBBBBBWL.....", "..LWBBBBBWL.....",
    "..LWWBBBWWL.....", "...LWWWWWL......", "....LLLLLKK.....", "..........KK....", "...........KK...", "............KK..",
    ".............K..", "................", "................", "................",
};
constexpr std::string_view kPage[] = {
    "................", "...WWWWWWWW.....", "...WLLLLLLWW....", "...WWWWWWWWWW...", "...WLLLLLLLLW...", "...WWWWWWWWWW...",
    "...WLLLLLLLLW...", "...WWWWWWWWWW...", "...WLLLLLLLLW...", "...WWWWWWWWWW...", "...WLLLLLLLLW...", "...WWWWWWWWWW...",
    "................", "................", "................", "................",
};
constexpr std::string_view kBin[] = {
    "................", "....LLLLLLLL....", "...LWWWWWWWWL...", "....LLLLLLLL....", "....LWLWLWLL....", "....LWLWLWLL....",
    "....LWLWLWLL....", "....LWLWLWLL....", "....LWLWLWLL....", "....LWLWLWLL....", ".....LLLLLL.....", "................",
    "................", "................", "................", "................",
};
constexpr std::string_view kGlobe[] = {
    "................", ".....BBBBBB.....", "...BBGGBBBBBB...", "..BGGGGBBBGGBB..", "..BBGGBBBBGGGB..", ".BBBBBBBBBBGGBB.",
    ".BBBGGBBBBBBBBB.", ".BBGGGGGBBBBBBB.", ".BBBGGGGBBBGBBB.", "..BBBGGBBBGGBB..", "..BBBBBBBBBBBB..", "...BBBBBBBBBB...",
    ".....BBBBBB.....", "................", "................", "................",
};
constexpr std::string_view kTools[] = {
    "................", "..........LL....", ".........LWWL...", "........LWWL....", ".......LWWL.....", "......LWWL......",
    ".....RRWL.......", "....RRRR........", "...RRRR.........", "..RRRR..........", ".RRRR...........", ".RRR............",
    "................", "................", "................", "................",
};
constexpr std::string_view kPrinter[] = {
    "................", "....WWWWWWWW....", "....WLLLLLLW....", "....WWWWWWWW....", ".LLLLLLLLLLLLLL.", ".LKKKKKKKKKKKGL.",
    ".LKKKKKKKKKKKKL.", ".LKKKKKKKKKKKKL.", ".LLLLLLLLLLLLLL.", "....WWWWWWWW....", "....WLLLLLLW....", "....WWWWWWWW....",
    "................", "................", "................", "................",
};
// Each button names its frame: 0 Organize, 1 Views, 2 System Properties,
// 3 Uninstall a Program, 4 Map network drive, 5 the bar's end, 6 Slide Show,
// 7 Share and Sharing Settings, 8 Play, 9 Save Search, 10 Search Tools,
// 11 Properties, 12 Open and Explore, 13 E-mail, 14 Options, 15 Tools,
// 16 Parental Controls, 17 Community and Support, 18 Empty the Recycle Bin,
// 19 Restore all items, 20 Network and Sharing Center, 21 Add a printer,
// 22 Add wireless device.
constexpr Rows kIcons[] = {
    kOrganize, kViews, kSystem, kBox, kGlobe, kViews, kPlay, kPeople, kPlay, kSearch, kTools,
    kPage, kOrganize, kPage, kTools, kTools, kPeople, kPeople, kBin, kBin, kGlobe, kPrinter, kGlobe,
};

constexpr std::string_view kDropArrow[] = {"WWWWW", ".WWW.", "..W.."};
constexpr std::string_view kChevrons[] = {"W..W...", ".W..W..", "..W..W.", ".W..W..", "W..W..."};
constexpr std::string_view kDarkChevrons[] = {"K..K...", ".K..K..", "..K..K.", ".K..K..", "K..K..."};
constexpr std::string_view kUpChevron[] = {"...K...", "..KKK..", ".KK.KK.", "KK...KK"};
constexpr std::string_view kDownChevron[] = {"KK...KK", ".KK.KK.", "..KKK..", "...K..."};
constexpr std::string_view kTreeOpen[] = {"KKKKKKK", ".KKKKK.", "..KKK..", "...K..."};
constexpr std::string_view kTreeClosed[] = {"K...", "KK..", "KKK.", "KKKK", "KKK.", "KK..", "K..."};
// clang-format on

void paint_icon(Canvas& c, int frame) { picture(c, 0, 0, kIcons[frame], kInks); }

// Frames 0 to 3 alike: the small arrow beside a caption.
void paint_drop_arrow(Canvas& c, int) { picture(c, 0, 0, kDropArrow, kInks); }

// 0 the pane's "More": dark chevrons to the right; 1 the "Folders"
// heading: a chevron up; 2 a group heading's on a light page: a slate-blue
// chevron down; 3 the bar's overflow: white chevrons.
void paint_more_mark(Canvas& c, int frame) {
    if (frame == 0) picture(c, 0, 0, kDarkChevrons, kInks);
    else if (frame == 1) picture(c, 0, 0, kUpChevron, kInks);
    else if (frame == 2) glyph(c, 0, 0, kDownChevron, make_colour(77, 97, 133));
    else picture(c, 0, 0, kChevrons, kInks);
}

void paint_tree_arrow(Canvas& c, int frame) {
    if (frame == 0) picture(c, 0, 1, kTreeOpen, kInks);
    else picture(c, 1, 0, kTreeClosed, kInks);
}

}  // namespace

void register_vista_command_bar_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_tbaricon1", .frames = static_cast<int>(std::size(kIcons)), .w = kIconSize, .h = kIconSize, .paint = paint_icon});
    bank.add({.name = "JVImoremenu1", .frames = 4, .w = 5, .h = 3, .paint = paint_drop_arrow});
    bank.add({.name = "JVIwindow_newmore1", .frames = 4, .w = 7, .h = 5, .paint = paint_more_mark});
    bank.add({.name = "JVInavi1", .frames = 2, .w = 7, .h = 7, .paint = paint_tree_arrow});
}

}  // namespace rd
