// The XP explorer's left pane: a task-pane section's header, white fading
// into pale blue with its top corners rounded (JXPwindow_navy1), the round
// collapse button with its double chevron up or down (JXPwindow_navybutton1),
// the links' small icons (JXPwindow_navicon1), and the folder tree's "+" box
// (JXPwindow_plusicon1).
#include <algorithm>
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/xp/small_icons.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kHeaderW = 139, kHeaderH = 19, kButton = 18, kIcon = 16;
constexpr int kWhite      = make_colour(255, 255, 255);
constexpr int kChevron    = make_colour(33, 93, 198);
constexpr int kButtonEdge = make_colour(180, 196, 240);
constexpr int kBlue       = make_colour(40, 100, 220);
constexpr int kGreen      = make_colour(60, 170, 70);
constexpr int kYellow     = make_colour(250, 212, 90);
constexpr int kFolderEdge = make_colour(190, 150, 40);
constexpr int kBrick      = make_colour(200, 80, 50);
constexpr int kMortar     = make_colour(230, 220, 200);
// clang-format on

void paint_header(Canvas& c, int) {
    for (int x = 0; x < kHeaderW; ++x) {
        // White over the left half, then the blue deepening to the right.
        const int k = x < kHeaderW / 3 ? 0 : (x - kHeaderW / 3) * 255 / (kHeaderW - kHeaderW / 3);
        const int r = 255 + (198 - 255) * k / 255, g = 255 + (211 - 255) * k / 255, b = 255 + (247 - 255) * k / 255;
        const int top = x < 2 ? 2 - x : x > kHeaderW - 3 ? x - (kHeaderW - 3) : 0;  // rounded corners
        box(c, x, top, 1, kHeaderH - top, make_colour(r, g, b));
    }
}

// clang-format off
constexpr std::string_view kChevronsUp[] = {
    "...K...", "..KKK..", ".KK.KK.", "KK...KK", "...K...", "..KKK..", ".KK.KK.", "KK...KK",
};
constexpr std::string_view kChevronsDown[] = {
    "KK...KK", ".KK.KK.", "..KKK..", "...K...", "KK...KK", ".KK.KK.", "..KKK..", "...K...",
};
// clang-format on

void paint_collapse(Canvas& c, int frame) {
    disc(c, kButton / 2.0, kButton / 2.0, kButton / 2.0, kButtonEdge);
    disc(c, kButton / 2.0, kButton / 2.0, kButton / 2.0 - 1, kWhite);
    glyph(c, 6, 5, frame == 0 ? kChevronsUp : kChevronsDown, kChevron);
}

// The links' own tasks; the places show their windows' small icons.
enum class Task { Place, Info, Programs, NewFolder, Globe, Share, Help, Firewall };
struct LinkIcon {
    Task task;
    int place = 0;  // frame of the small icons
};
// clang-format off
constexpr std::array<LinkIcon, 35> kLinkIcons = {{
    {Task::Info},           {Task::Programs},       {Task::Place, 8},       {Task::Place, 42},      //  0-3
    {Task::Place, 1},       {Task::Place, 5},       {Task::NewFolder},      {Task::Globe},          //  4-7
    {Task::Share},          {Task::Place, 0},       {Task::Place, 3},       {Task::Place, 4},       //  8-11
    {Task::Place, 5},       {Task::Place, 7},       {Task::Place, 4},       {Task::Globe},          // 12-15
    {Task::Help},           {Task::Place, 20},      {Task::Place, 20},      {Task::Place, 19},      // 16-19
    {Task::Place, 19},      {Task::Place, 19},      {Task::Place, 19},      {Task::Place, 22},      // 20-23
    {Task::Place, 22},      {Task::Firewall},       {Task::Place, 25},      {Task::Programs},       // 24-27
    {Task::Place, 23},      {Task::Place, 42},      {Task::Place, 22},      {Task::Place, 22},      // 28-31
    {Task::Place, 22},      {Task::Place, 0},       {Task::Place, 42},                              // 32-34
}};
// clang-format on

void small_folder(Canvas& c) {
    box(c, 1, 3, 6, 2, kFolderEdge);
    outlined(c, 1, 4, 14, 10, kYellow);
}

void paint_link_icon(Canvas& c, int frame) {
    const LinkIcon& l = kLinkIcons[static_cast<size_t>(frame)];
    switch (l.task) {
        case Task::Place: paint_xp_small_icon(c, l.place); break;
        case Task::Info:  // a blue "i" in a round
            disc(c, 8, 8, 7, kBlue);
            box(c, 7, 3, 2, 2, kWhite);
            box(c, 7, 6, 2, 7, kWhite);
            break;
        case Task::Programs:  // a program box with its disc
            outlined(c, 1, 3, 14, 11, make_colour(230, 230, 230));
            disc(c, 8, 8.5, 4, make_colour(120, 160, 230));
            disc(c, 8, 8.5, 1, kWhite);
            break;
        case Task::NewFolder:
            small_folder(c);
            disc(c, 12, 4, 2.5, make_colour(255, 240, 80));
            break;
        case Task::Globe:
            disc(c, 8, 8, 7, kBlue);
            disc(c, 6, 6, 3, kGreen);
            disc(c, 11, 11, 2, kGreen);
            break;
        case Task::Share:  // a folder held out on a hand
            small_folder(c);
            box(c, 2, 13, 12, 2, make_colour(240, 200, 160));
            box(c, 1, 14, 3, 2, kBlue);
            break;
        case Task::Help:
            disc(c, 8, 8, 7, kBlue);
            glyph(c, 5, 3, std::array<std::string_view, 9>{"..WWW.", ".W...W", ".....W", "....W.", "...W..", "...W..",
                                                           "......", "...W..", "...W.."},
                  kWhite);
            break;
        case Task::Firewall:  // a brick wall
            box(c, 1, 2, 14, 12, kMortar);
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 3; ++k) {
                    const int x = 1 + 5 * k + (r % 2) * 2;
                    box(c, x, 2 + 3 * r, std::min(4, 15 - x), 2, kBrick);
                }
            break;
    }
}

void paint_plus(Canvas& c, int) { branch_box(c, 0, 0, false); }

}  // namespace

void register_xp_task_pane_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPwindow_navy1", .frames = 1, .w = kHeaderW, .h = kHeaderH, .paint = paint_header});
    bank.add({.name = "JXPwindow_navybutton1", .frames = 2, .w = kButton, .h = kButton, .paint = paint_collapse});
    bank.add({.name = "JXPwindow_navicon1", .frames = static_cast<int>(kLinkIcons.size()), .w = kIcon, .h = kIcon,
              .paint = paint_link_icon});
    bank.add({.name = "JXPwindow_plusicon1", .frames = 1, .w = 9, .h = 9, .paint = paint_plus});
}

}  // namespace rd
