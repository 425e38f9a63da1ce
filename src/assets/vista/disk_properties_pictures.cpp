// The pictures of the disk's property sheet: its tabs (JVItab1: the white
// selected tab and the pale one behind it), the big icons of its pages
// (JVInewicon1: the drive, the drive under a magnifier, the defragmenter's
// blocks, the drive with the backup's arrow), the space colours
// (JXPhddclr1: free magenta, used blue) and the drive's pie in those colours
// (JXPhddiagram1), the list of disk drives (JVIhddp1), the user-group icons
// (JVIgroup1: a pair of people, the first entry's with a globe) and the
// permissions grid with its ticks (JVIgroup2).
#include <cmath>
#include <numbers>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kTabW = 40, kTabH = 18;
constexpr int kIcon = 32;
constexpr int kSwatch = 14;
constexpr int kPieW = 96, kPieH = 52;
constexpr int kListW = 245, kListH = 115;
constexpr int kGroupIcon = 16;
constexpr int kGridW = 245, kGridH = 70;

// clang-format off
constexpr int kTabEdge      = make_colour(137, 140, 149);
constexpr int kFree         = make_colour(255, 0, 255);
constexpr int kFreeShade    = make_colour(156, 0, 156);
constexpr int kUsed         = make_colour(0, 0, 255);
constexpr int kUsedShade    = make_colour(0, 0, 140);
constexpr int kDriveBody    = make_colour(176, 184, 194);
constexpr int kDriveDark    = make_colour(92, 100, 112);
constexpr int kDriveLit     = make_colour(232, 236, 240);
constexpr int kLamp         = make_colour(80, 220, 90);
constexpr int kListEdge     = make_colour(130, 135, 144);
constexpr int kHeaderFace   = make_colour(246, 247, 249);
constexpr int kHeaderRule   = make_colour(213, 213, 213);
constexpr int kRowSelected  = make_colour(204, 232, 255);
constexpr int kInkText      = make_colour(0, 0, 0);
constexpr int kSkin         = make_colour(240, 196, 150);
constexpr int kShirtBlue    = make_colour(60, 120, 200);
constexpr int kShirtGreen   = make_colour(70, 160, 80);
constexpr int kGlobe        = make_colour(70, 150, 230);
constexpr int kGlobeLand    = make_colour(90, 180, 80);
// clang-format on

// 0 the selected tab, white; 1 a tab behind it, a pale gradient. Both with
// an edge round the top and the sides and no bottom edge.
void paint_tab(Canvas& c, int frame) {
    box(c, 0, 1, 1, kTabH - 1, kTabEdge);
    box(c, kTabW - 1, 1, 1, kTabH - 1, kTabEdge);
    box(c, 1, 0, kTabW - 2, 1, kTabEdge);
    for (int y = 1; y < kTabH; ++y)
        box(c, 1, y, kTabW - 2, 1, frame == 0 ? make_colour(255, 255, 255) : blend(252, 252, 252, 226, 228, 232, y, kTabH));
}

// A hard disk seen from the front: a grey box with its light edge and lamp.
void drive(Canvas& c, int x, int y) {
    box(c, x, y + 8, 28, 14, kDriveDark);
    box(c, x + 1, y + 9, 26, 12, kDriveBody);
    box(c, x + 1, y + 9, 26, 2, kDriveLit);
    box(c, x + 4, y + 15, 16, 2, kDriveDark);
    box(c, x + 22, y + 15, 3, 2, kLamp);
}

void paint_page_icon(Canvas& c, int frame) {
    switch (frame) {
        case 0:  // the drive
            drive(c, 2, 4);
            break;
        case 1:  // the drive under a magnifier: error-checking
            drive(c, 0, 6);
            disc(c, 21, 13, 8, kDriveDark);
            disc(c, 21, 13, 6, make_colour(210, 235, 255));
            for (int k = 0; k < 4; ++k) box(c, 26 + k, 18 + k, 3, 3, make_colour(120, 80, 40));
            break;
        case 2:  // the defragmenter: blocks put in order
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 6; ++col) {
                    const bool used = col < 5 - row;
                    box(c, 2 + 5 * col, 6 + 5 * row, 4, 4, used ? kUsed : make_colour(200, 205, 215));
                }
            break;
        default:  // the drive with the backup's green arrow over it
            drive(c, 2, 8);
            for (int k = 0; k < 5; ++k) box(c, 10 - k, 2 + k, 3 + 2 * k, 1, make_colour(40, 160, 60));
            box(c, 9, 7, 5, 6, make_colour(40, 160, 60));
            break;
    }
}

// 0 free, 1 used: a square of the colour in a dark edge.
void paint_swatch(Canvas& c, int frame) {
    box(c, 0, 0, kSwatch, kSwatch, frame == 0 ? kFreeShade : kUsedShade);
    box(c, 1, 1, kSwatch - 2, kSwatch - 2, frame == 0 ? kFree : kUsed);
}

// The drive as a flat round cake seen from above: free space magenta with the
// sliver of used space in blue from twelve o'clock, over its shaded rim.
// Frame 0, a disk never measured, is the rim alone.
void paint_pie(Canvas& c, int frame) {
    constexpr double cx = kPieW / 2.0, ry = 18.0, rx = kPieW / 2.0 - 1, depth = 12.0;
    constexpr double kUsedTurn = 0.018;  // the share of the disk in use
    for (int y = 0; y < kPieH; ++y)
        for (int x = 0; x < kPieW; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double top = ry + 1, dy_top = (y + 0.5 - top) / ry, dy_rim = (y + 0.5 - top - depth) / ry;
            const bool on_top = dx * dx + dy_top * dy_top <= 1.0;
            const bool in_rim = !on_top && std::fabs(dx) <= 1.0 && y + 0.5 >= top && dx * dx + dy_rim * dy_rim <= 1.0;
            if (!on_top && !in_rim) continue;
            if (frame == 0) {
                box(c, x, y, 1, 1, on_top ? kDriveLit : kDriveDark);
                continue;
            }
            const double turn = std::atan2(dx, -(on_top ? dy_top : 0.0)) / (2 * std::numbers::pi);
            const bool used = on_top && turn >= 0 && turn < kUsedTurn;
            box(c, x, y, 1, 1, on_top ? (used ? kUsed : kFree) : kFreeShade);
        }
}

// The disk drives as a list: a header with its two columns and the one drive.
void paint_drive_list(Canvas& c, int) {
    box(c, 0, 0, kListW, kListH, kListEdge);
    box(c, 1, 1, kListW - 2, kListH - 2, make_colour(255, 255, 255));
    box(c, 1, 1, kListW - 2, 17, kHeaderFace);
    box(c, 1, 18, kListW - 2, 1, kHeaderRule);
    box(c, 160, 2, 1, 16, kHeaderRule);
    box(c, 2, 20, kListW - 4, 16, kRowSelected);
    box(c, 4, 22, 14, 9, kDriveDark);
    box(c, 5, 23, 12, 7, kDriveBody);
    box(c, 14, 27, 2, 1, kLamp);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(6, 5, "Name", kInkText);
    c.text_colour(165, 5, "Type", kInkText);
    c.text_colour(22, 23, "Generic Hard Disk Drive", kInkText);
    c.text_colour(165, 23, "Disk drives", kInkText);
}

// Two people side by side, the one in front a little larger; frame 1 has a
// globe behind them (every signed-in user).
void paint_group(Canvas& c, int frame) {
    if (frame == 1) {
        disc(c, 10.5, 5, 4.5, kGlobe);
        box(c, 9, 3, 3, 2, kGlobeLand);
        box(c, 12, 6, 2, 3, kGlobeLand);
    }
    disc(c, 5, 5, 2.5, kSkin);
    box(c, 2, 8, 6, 6, frame == 1 ? kShirtGreen : kShirtBlue);
    disc(c, 10, 7, 3, kSkin);
    box(c, 6, 10, 8, 6, kShirtBlue);
}

// The permissions of the selected name: six rows, ticks in the "Allow"
// column but for full control, none under "Deny".
void paint_grid(Canvas& c, int) {
    constexpr int kRowH = 10, kTop = 9, kAllowX = 168;
    box(c, 0, 0, kGridW, kGridH, kListEdge);
    box(c, 1, 1, kGridW - 2, kGridH - 2, make_colour(255, 255, 255));
    for (int row = 1; row < 6; ++row)
        glyph(c, kAllowX, kTop + kRowH * row + 1, kCheckMark, make_colour(120, 120, 120));
}

}  // namespace

void register_vista_disk_properties_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JVItab1",       .frames = 2, .w = kTabW,       .h = kTabH,       .paint = paint_tab});
    bank.add({.name = "JVInewicon1",   .frames = 4, .w = kIcon,       .h = kIcon,       .paint = paint_page_icon});
    bank.add({.name = "JXPhddclr1",    .frames = 2, .w = kSwatch,     .h = kSwatch,     .paint = paint_swatch});
    bank.add({.name = "JXPhddiagram1", .frames = 2, .w = kPieW,       .h = kPieH,       .paint = paint_pie});
    bank.add({.name = "JVIhddp1",      .frames = 1, .w = kListW,      .h = kListH,      .paint = paint_drive_list});
    bank.add({.name = "JVIgroup1",     .frames = 2, .w = kGroupIcon,  .h = kGroupIcon,  .paint = paint_group});
    bank.add({.name = "JVIgroup2",     .frames = 1, .w = kGridW,      .h = kGridH,      .paint = paint_grid});
    // clang-format on
}

}  // namespace rd
