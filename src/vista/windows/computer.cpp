/*
 * Paints the Computer window in layers: the details pane, then the column headers, the group
 * headings and last the drive tiles. The drive table holds how each drive is named and pictured,
 * while the shared folder item table says where its press box lies; the item number joins the two.
 * That same number, read from the window's entry in MULTIP, picks the selected tile and what the
 * details pane tells. Nothing is kept here from one draw to the next.
 */
#include "vista/windows/computer.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/bitmap.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"
#include "vista/windows/folder_looks.h"
#include "vista/windows/local_disk.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kGrey = 8421504, kRule = 14802910, kBarEdge = 11711154;
constexpr int kHeadingBlue = make_colour(30, 50, 135);

struct Drive {
    // Must equal the item number of this drive's box in kFolderItems; a box of this window with no
    // match here gets no tile.
    int item;
    std::string_view name, type;
    int picture;        // frame of the drive pictures
    bool shows_space;   // a disk in it: the free-space bar and figures
};
// clang-format off
constexpr Drive kDrives[] = {
    {1, "Local Disk (C:)",     "Local Disk",     0, true},
    {2, "DVD RW Drive (D:)",   "CD Drive",       1, false},
    {3, "Removable Disk (E:)", "Removable Disk", 2, false},
};
struct Heading {
    std::string_view text;
    int y;
};
constexpr Heading kHeadings[] = {
    {"Hard Disk Drives (1)",               93},
    {"Devices with Removable Storage (2)", 143},
};
// clang-format on
constexpr int kHeadingX = 113, kHeadingRuleDy = 6, kHeadingRuleEnd = 12;

// A drive tile's parts from its press box's top left corner.
constexpr int kPictureDx = 3, kPictureDy = 2, kPictureSize = 32;
constexpr int kNameDx = 40, kNameDy = 2, kBarDy = 14, kBarW = 124, kBarH = 9, kFreeDy = 25;
// The details pane's columns of a selected drive, from the window's left.
constexpr int kSpaceX = 150, kPaneBarDx = 56, kPaneBarW = 100, kSizeX = 330;

std::string free_of_capacity() {
    return std::to_string(kLocalDiskFreeGb) + " GB free of " + std::to_string(kLocalDiskCapacityGb) + " GB";
}

// The free-space bar: a grey track with the used part in blue from its left.
void space_bar(Canvas& c, int x, int y, int w, int h) {
    c.set_colour(kBarEdge);
    // The edge reaches one pixel beyond the bar on each side, so it still shows once the two
    // sprites are laid over the middle.
    c.rect(x - 1, y - 1, x + w, y + h, true);
    c.sprite_stretched("JVIspacebar1", 0, x, y, w, h);
    c.sprite_stretched("JVIspacebar1", 1, x, y, used_part(w), h);
}

const Drive* drive_of(int item) {
    for (const Drive& d : kDrives)
        if (d.item == item) return &d;
    // No match is a normal result: details() then shows the computer itself.
    return nullptr;
}

void details(Game& g, const Drive* d) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window], ty = py + details_pane_text_y(g);
    if (!d) {
        draw_details_pane(g, folder_thumbnail(g.window), g.global._userpc);
        // No font is set in this function, so its texts use the one in force after
        // draw_details_pane, which therefore has to run first. A # starts a new line.
        c.text_colour(px + kSpaceX, ty, "Workgroup: WORKGROUP#Processor: Genuine Intel(R)CPU T2500 @ 2.00Ghz", kBlack);
        c.text_colour(px + kSizeX + 40, ty, "Memory: 2.00 GB", kBlack);
        return;
    }
    draw_details_pane(g, {.sprite = "JVIdrive1", .frame = d->picture}, std::string(d->name) + "#" + std::string(d->type));
    if (!d->shows_space) return;
    c.text_colour(px + kSpaceX, ty, "Space used:#Space free: " + std::to_string(kLocalDiskFreeGb) + " GB", kBlack);
    // The bar starts at 150 + 56 = 206 and is 100 wide, so it ends at 306 and leaves a gap before
    // the size column at 330.
    space_bar(c, px + kSpaceX + kPaneBarDx, ty + 1, kPaneBarW, kBarH);
    c.text_colour(px + kSizeX, ty, "Total size: " + std::to_string(kLocalDiskCapacityGb) + " GB#File system: NTFS",
                  kBlack);
}

void headings(Game& g) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window], sx = g.W31SX[g.window];
    c.set_font("sans7");
    for (const Heading& h : kHeadings) {
        c.text_colour(px + kHeadingX, py + h.y, h.text, kHeadingBlue);
        // The width is measured in the font set above the loop, so the rule starts 6 pixels after
        // the heading's end whatever its length.
        const int from = kHeadingX + c.text_width(h.text) + 6;
        c.rect_colour(px + from, py + h.y + kHeadingRuleDy, px + sx - kHeadingRuleEnd, py + h.y + kHeadingRuleDy, kRule);
    }
}

void tile(Game& g, const FolderItem& it, const Drive& d, bool selected) {
    Canvas& c = g.cv;
    const int x = g.W31PX[g.window] + it.box.x1, y = g.W31PY[g.window] + it.box.y1;
    // Goes first because the picture and the texts lie on top of it.
    draw_item_look(g, it.box, 0, x, y, selected);
    c.sprite_stretched("JVIdrive1", d.picture, x + kPictureDx, y + kPictureDy, kPictureSize, kPictureSize);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(x + kNameDx, y + kNameDy, d.name, kBlack);
    if (!d.shows_space) return;
    space_bar(c, x + kNameDx, y + kBarDy, kBarW, kBarH);
    c.text_colour(x + kNameDx, y + kFreeDy, free_of_capacity(), kGrey);
}

}  // namespace

void draw_computer_vista(Game& g) {
    const int selected = g.MULTIP[g.window].inum();
    details(g, drive_of(selected));
    draw_folder_columns(g);
    headings(g);
    for (const FolderItem& it : kFolderItems)
        if (it.w == kComputerVista)
            if (const Drive* d = drive_of(it.item)) tile(g, it, *d, it.item == selected);
}

}  // namespace rd
