// Whole pictures that 95 windows show in place of live contents: the folder
// tree and the drive's contents of Exploring - (C:) (J95wexp1, J95wexp2), and
// the ActiveMovie control's player bar (J95activemp1).
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr const char* kSmallIcons = "J95window_baricon1";
constexpr int kRowPitch = 17;
constexpr int kDotted = kShadow;  // the tree's branches

// ---- The folder tree ---------------------------------------------------------

struct TreeRow {
    int depth;
    int icon;
    std::string_view name;
    int sign;  // 1 a "+" box, -1 a "-" box, 0 none
};

// clang-format off
constexpr TreeRow kTree[] = {
    {.depth = 0, .icon = 0,  .name = "My Computer",      .sign = -1},
    {.depth = 1, .icon = 5,  .name = "3 1/2 Floppy (A:)", .sign = 0},
    {.depth = 1, .icon = 3,  .name = "(C:)",             .sign = -1},
    {.depth = 2, .icon = 22, .name = "Program Files",    .sign = 1},
    {.depth = 2, .icon = 22, .name = "Windows",          .sign = 1},
    {.depth = 1, .icon = 3,  .name = "(D:)",             .sign = 0},
    {.depth = 1, .icon = 2,  .name = "Control Panel",    .sign = 0},
    {.depth = 1, .icon = 1,  .name = "Printers",         .sign = 0},
    {.depth = 0, .icon = 42, .name = "Recycle Bin",      .sign = 0},
};
// clang-format on
constexpr int kSelectedRow = 2;  // the drive whose contents are shown
constexpr int kIndent = 16;
constexpr int kTreeW = 142, kTreeH = 9 * kRowPitch;

void paint_tree(Canvas& c, int) {
    c.set_font("sans7");
    for (int i = 0; i < static_cast<int>(std::size(kTree)); ++i) {
        const TreeRow& r = kTree[i];
        const int y = i * kRowPitch;
        const int icon_x = 12 + r.depth * kIndent;
        // The line from the parent down to this row, and across to the icon.
        if (r.depth > 0) dotted_line(c, icon_x - 8, y + 8, icon_x - 1, y + 8, kDotted);
        if (r.sign != 0) branch_box(c, icon_x - 12, y + 4, r.sign < 0);
        c.sprite(kSmallIcons, r.icon, icon_x, y);
        list_label(c, icon_x + 19, y + 3, r.name, i == kSelectedRow);
    }
    // The lines joining brothers under their parents.
    dotted_line(c, 20, 16, 20, 7 * kRowPitch + 8, kDotted);
    dotted_line(c, 36, 3 * kRowPitch, 36, 4 * kRowPitch + 8, kDotted);
    dotted_line(c, 4, 16, 4, 8 * kRowPitch + 8, kDotted);
}

// ---- The drive's contents ------------------------------------------------------

struct ContentRow {
    int icon;
    std::string_view name;
};

// clang-format off
constexpr ContentRow kContents[] = {
    {.icon = 22, .name = "Program Files"},
    {.icon = 22, .name = "Windows"},
    {.icon = 47, .name = "Command"},
    {.icon = 13, .name = "Netlog"},
    {.icon = 13, .name = "Scandisk.log"},
    {.icon = 34, .name = "The Microsoft Sound"},
};
// clang-format on
constexpr int kContentsW = 200, kContentsH = 6 * kRowPitch;

void paint_contents(Canvas& c, int) {
    c.set_font("sans7");
    c.set_colour(kBlack);
    for (int i = 0; i < static_cast<int>(std::size(kContents)); ++i) {
        c.sprite(kSmallIcons, kContents[i].icon, 2, i * kRowPitch);
        c.text(21, i * kRowPitch + 3, kContents[i].name);
    }
}

// ---- The ActiveMovie control ----------------------------------------------------

constexpr int kPlayerW = 264, kPlayerH = 71;

// clang-format off
constexpr std::string_view kPlayGlyph[] = {
    "K....", "KK...", "KKK..", "KKKK.", "KKKKK", "KKKK.", "KKK..", "KK...", "K....",
};
constexpr std::string_view kPauseGlyph[] = {
    "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK", "KK.KK",
};
constexpr std::string_view kStopGlyph[] = {
    "KKKKKKK", "KKKKKKK", "KKKKKKK", "KKKKKKK", "KKKKKKK", "KKKKKKK", "KKKKKKK",
};
// clang-format on

void paint_player(Canvas& c, int) {
    box(c, 0, 0, kPlayerW, kPlayerH, kFace);
    // The picture area, dark until something is opened.
    sunken_box(c, 0, 0, kPlayerW, 40, kBlack);
    // Play, pause and stop.
    const Rows glyphs[] = {kPlayGlyph, kPauseGlyph, kStopGlyph};
    for (int i = 0; i < 3; ++i) {
        raised_box(c, 2 + 24 * i, 46, 23, 22);
        picture(c, 10 + 24 * i, 52, glyphs[i], kBasicInks);
    }
    // The track with its ticks and thumb.
    sunken_box(c, 80, 52, 176, 4, kWhite);
    for (int x = 82; x <= 252; x += 17) box(c, x, 60, 1, 4, kBlack);
    raised_box(c, 81, 47, 10, 18);
}

}  // namespace

void register_win95_folder_pictures(SpriteBank& bank) {
    bank.add({.name = "J95wexp1", .w = kTreeW, .h = kTreeH, .paint = paint_tree});
    bank.add({.name = "J95wexp2", .w = kContentsW, .h = kContentsH, .paint = paint_contents});
    bank.add({.name = "J95activemp1", .w = kPlayerW, .h = kPlayerH, .paint = paint_player});
}

}  // namespace rd
