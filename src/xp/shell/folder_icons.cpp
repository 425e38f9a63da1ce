/*
 * Keeps the icons and headings of the XP folder windows in tables and paints them, with the same
 * boxes serving the press test. The painter picks the layout of the window being drawn, then draws
 * its headings, My Computer's scroll bar if narrow, and the icons. Painter and clicks find an icon
 * the same way: take the window's rows, drop those its state hides, place the rest on the screen.
 * That state lives in Game: MULTIP holds the scroll position or whether contents show, MULTIP2 the
 * selected icon, and the W31 arrays the window's place and width.
 */
#include "xp/shell/folder_icons.h"

#include <algorithm>
#include <iterator>

#include "assets/xp/large_icons.h"
#include "core/game.h"
#include "look/look.h"
#include "xp/shell/left_pane.h"
#include "xp/shell/window_rows.h"

namespace rd {

namespace {

// clang-format off
using namespace xp_icons;
constexpr int kSharedFolder = kShared, kDocumentsFolder = kDocuments, kCdDrive = kCd;
constexpr int kMusicFolder = kMusic, kPicturesFolder = kPictures, kCategory = kFirstCategory;

// A window's rows must stand together, since folder_icons_xp hands them out as one span. My
// Computer repeats an icon for each layout that has it, with the same number and another box, so a
// selection outlives a scroll or a resize. The narrow column holds four icons at a time: icon 5 is
// absent at the top and icon 1 when scrolled down.
constexpr FolderIconXp kIcons[] = {
    // My Computer, wide: two rows of files and disks in their groups.
    {.w = 0,  .layout = LayoutXp::Wide,       .icon = 1, .x1 = 159, .x2 = 281, .y1 = 119, .y2 = 150, .shifted = false, .look = IconLookXp::Tile,      .picture = kSharedFolder,    .label = "Shared Documents"},
    {.w = 0,  .layout = LayoutXp::Wide,       .icon = 2, .x1 = 308, .x2 = 456, .y1 = 119, .y2 = 150, .shifted = false, .look = IconLookXp::Tile,      .picture = kDocumentsFolder, .label = "My Documents"},
    {.w = 0,  .layout = LayoutXp::Wide,       .icon = 3, .x1 = 159, .x2 = 268, .y1 = 195, .y2 = 222, .shifted = false, .look = IconLookXp::Tile,      .picture = kHardDisk,        .label = "Local Disk (C:)"},
    {.w = 0,  .layout = LayoutXp::Wide,       .icon = 4, .x1 = 159, .x2 = 280, .y1 = 258, .y2 = 296, .shifted = false, .look = IconLookXp::Tile,      .picture = kFloppy,          .label = "3\xC2\xBD Floppy (A:)"},
    {.w = 0,  .layout = LayoutXp::Wide,       .icon = 5, .x1 = 302, .x2 = 411, .y1 = 258, .y2 = 296, .shifted = false, .look = IconLookXp::Tile,      .picture = kCdDrive,         .label = "CD Drive (D:)"},
    // My Computer, narrow: one column, scrolled to the top ...
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .icon = 1, .x1 = 159, .x2 = 282, .y1 = 119, .y2 = 150, .shifted = false, .look = IconLookXp::Tile,      .picture = kSharedFolder,    .label = "Shared Documents"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .icon = 2, .x1 = 159, .x2 = 311, .y1 = 156, .y2 = 187, .shifted = false, .look = IconLookXp::Tile,      .picture = kDocumentsFolder, .label = "My Documents"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .icon = 3, .x1 = 159, .x2 = 268, .y1 = 234, .y2 = 265, .shifted = false, .look = IconLookXp::Tile,      .picture = kHardDisk,        .label = "Local Disk (C:)"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .icon = 4, .x1 = 159, .x2 = 280, .y1 = 304, .y2 = 335, .shifted = false, .look = IconLookXp::Tile,      .picture = kFloppy,          .label = "3\xC2\xBD Floppy (A:)"},
    // ... and scrolled down.
    {.w = 0,  .layout = LayoutXp::NarrowDown, .icon = 2, .x1 = 159, .x2 = 311, .y1 = 98,  .y2 = 130, .shifted = false, .look = IconLookXp::Tile,      .picture = kDocumentsFolder, .label = "My Documents"},
    {.w = 0,  .layout = LayoutXp::NarrowDown, .icon = 3, .x1 = 159, .x2 = 268, .y1 = 173, .y2 = 202, .shifted = false, .look = IconLookXp::Tile,      .picture = kHardDisk,        .label = "Local Disk (C:)"},
    {.w = 0,  .layout = LayoutXp::NarrowDown, .icon = 4, .x1 = 159, .x2 = 280, .y1 = 238, .y2 = 276, .shifted = false, .look = IconLookXp::Tile,      .picture = kFloppy,          .label = "3\xC2\xBD Floppy (A:)"},
    {.w = 0,  .layout = LayoutXp::NarrowDown, .icon = 5, .x1 = 159, .x2 = 267, .y1 = 278, .y2 = 315, .shifted = false, .look = IconLookXp::Tile,      .picture = kCdDrive,         .label = "CD Drive (D:)"},
    {.w = 1,  .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 241, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kMusicFolder,     .label = "My Music"},
    {.w = 1,  .layout = LayoutXp::Any,        .icon = 2, .x1 = 308, .x2 = 396, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kPicturesFolder,  .label = "My Pictures"},
    {.w = 2,  .layout = LayoutXp::Any,        .icon = 1, .x1 = 157, .x2 = 233, .y1 = 88,  .y2 = 179, .shifted = true,  .look = IconLookXp::Thumbnail, .picture = kMusicFolder,     .label = "Sample Music"},
    {.w = 3,  .layout = LayoutXp::Any,        .icon = 1, .x1 = 157, .x2 = 233, .y1 = 88,  .y2 = 179, .shifted = true,  .look = IconLookXp::Thumbnail, .picture = kPicturesFolder,  .label = "Sample Pictures"},
    {.w = 4,  .layout = LayoutXp::Any,        .icon = 1, .x1 = 162, .x2 = 238, .y1 = 222, .y2 = 310, .shifted = true,  .look = IconLookXp::Photo,     .picture = kHills,           .label = "Blue hills"},
    {.w = 4,  .layout = LayoutXp::Any,        .icon = 2, .x1 = 258, .x2 = 334, .y1 = 222, .y2 = 310, .shifted = true,  .look = IconLookXp::Photo,     .picture = kSunset,          .label = "Sunset"},
    {.w = 4,  .layout = LayoutXp::Any,        .icon = 3, .x1 = 354, .x2 = 430, .y1 = 222, .y2 = 310, .shifted = true,  .look = IconLookXp::Photo,     .picture = kLilies,          .label = "Water lilies"},
    {.w = 16, .layout = LayoutXp::Any,        .icon = 1, .x1 = 167, .x2 = 221, .y1 = 97,  .y2 = 154, .shifted = true,  .look = IconLookXp::Icon,      .picture = kFolder,          .label = "Documents#and Settings"},
    {.w = 16, .layout = LayoutXp::Any,        .icon = 2, .x1 = 239, .x2 = 297, .y1 = 97,  .y2 = 144, .shifted = true,  .look = IconLookXp::Icon,      .picture = kFolder,          .label = "Program Files"},
    {.w = 16, .layout = LayoutXp::Any,        .icon = 3, .x1 = 320, .x2 = 364, .y1 = 97,  .y2 = 144, .shifted = true,  .look = IconLookXp::Icon,      .picture = kFolder,          .label = "WINDOWS"},
    // The places without presses of their own: they show what they hold.
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 294, .y1 = 116, .y2 = 154, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory,        .label = "Appearance and#Themes"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 2, .x1 = 300, .x2 = 440, .y1 = 116, .y2 = 154, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 1,    .label = "Network and Internet#Connections"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 3, .x1 = 159, .x2 = 294, .y1 = 160, .y2 = 198, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 2,    .label = "Add or Remove#Programs"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 4, .x1 = 300, .x2 = 440, .y1 = 160, .y2 = 198, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 3,    .label = "Sounds, Speech, and#Audio Devices"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 5, .x1 = 159, .x2 = 294, .y1 = 204, .y2 = 242, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 4,    .label = "Performance and#Maintenance"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 6, .x1 = 300, .x2 = 440, .y1 = 204, .y2 = 242, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 5,    .label = "Printers and Other#Hardware"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 7, .x1 = 159, .x2 = 294, .y1 = 248, .y2 = 286, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 6,    .label = "User Accounts"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 8, .x1 = 300, .x2 = 440, .y1 = 248, .y2 = 286, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 7,    .label = "Date, Time, Language,#and Regional Options"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 9, .x1 = 159, .x2 = 294, .y1 = 292, .y2 = 330, .shifted = true,  .look = IconLookXp::Tile,      .picture = kCategory + 8,    .label = "Accessibility Options"},
    {.w = 6,  .layout = LayoutXp::Any,        .icon = 10, .x1 = 300, .x2 = 440, .y1 = 292, .y2 = 330, .shifted = true, .look = IconLookXp::Tile,      .picture = kCategory + 9,    .label = "Security Center"},
    {.w = 28, .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 294, .y1 = 112, .y2 = 150, .shifted = true,  .look = IconLookXp::Tile,      .picture = kConnection,      .label = "Local Area Connection#Connected, Firewalled"},
    {.w = 30, .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 294, .y1 = 112, .y2 = 150, .shifted = true,  .look = IconLookXp::Tile,      .picture = kSharedFolder,    .label = "SharedDocs on#Mshome"},
    {.w = 31, .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 241, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kDocumentsFolder, .label = "My Documents"},
    {.w = 31, .layout = LayoutXp::Any,        .icon = 2, .x1 = 308, .x2 = 396, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kComputer,        .label = "My Computer"},
    {.w = 31, .layout = LayoutXp::Any,        .icon = 3, .x1 = 159, .x2 = 241, .y1 = 140, .y2 = 178, .shifted = true,  .look = IconLookXp::Tile,      .picture = kNetworkPlaces,   .label = "My Network#Places"},
    {.w = 31, .layout = LayoutXp::Any,        .icon = 4, .x1 = 308, .x2 = 396, .y1 = 140, .y2 = 178, .shifted = true,  .look = IconLookXp::Tile,      .picture = kBin,             .label = "Recycle Bin"},
    {.w = 33, .layout = LayoutXp::Any,        .icon = 1, .x1 = 159, .x2 = 241, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kMusicFolder,     .label = "Shared Music"},
    {.w = 33, .layout = LayoutXp::Any,        .icon = 2, .x1 = 308, .x2 = 396, .y1 = 92,  .y2 = 130, .shifted = true,  .look = IconLookXp::Tile,      .picture = kPicturesFolder,  .label = "Shared Pictures"},
};

// The headings over groups of icons and the notes of a page, by window and
// layout; all but My Computer's move with the icons.
struct Heading {
    int w;
    LayoutXp layout;
    // Where the text is drawn, before the window's place and the contents shift are applied.
    int x, y;
    const char* text;
    bool ruled = true;  // a group heading, with its line under it; else a note
};
// A row is drawn when both its window and its layout match, so a row for a window other than My
// Computer must say LayoutXp::Any; with any other layout it would not appear.
constexpr Heading kHeadings[] = {
    {.w = 0,  .layout = LayoutXp::Wide,       .x = 157, .y = 103, .text = "Files Stored on This Computer"},
    {.w = 0,  .layout = LayoutXp::Wide,       .x = 157, .y = 179, .text = "Hard Disk Drives"},
    {.w = 0,  .layout = LayoutXp::Wide,       .x = 157, .y = 242, .text = "Devices with Removable Storage"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .x = 157, .y = 103, .text = "Files Stored on This Computer"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .x = 157, .y = 218, .text = "Hard Disk Drives"},
    {.w = 0,  .layout = LayoutXp::NarrowTop,  .x = 157, .y = 288, .text = "Devices with Removable Storage"},
    {.w = 0,  .layout = LayoutXp::NarrowDown, .x = 157, .y = 157, .text = "Hard Disk Drives"},
    {.w = 0,  .layout = LayoutXp::NarrowDown, .x = 157, .y = 222, .text = "Devices with Removable Storage"},
    {.w = 6,  .layout = LayoutXp::Any,        .x = 157, .y = 96,  .text = "Pick a category"},
    {.w = 15, .layout = LayoutXp::Any,        .x = 165, .y = 100, .text = "To start your search, follow the#instructions in the left pane.", .ruled = false},
    {.w = 28, .layout = LayoutXp::Any,        .x = 157, .y = 94,  .text = "LAN or High-Speed Internet"},
    {.w = 30, .layout = LayoutXp::Any,        .x = 157, .y = 94,  .text = "Local Network"},
};
// clang-format on

// The windows whose icons the player can press.
constexpr int kFolderWindows[] = {kMyComputerXp, kMyDocumentsXp, kMyMusicXp, kMyPicturesXp, kSamplePicturesXp, kLocalDiskXp};
// The picture's side in a tile or under a folder name. A tile's label starts 4 pixels past it, 36
// from the left edge of the box.
constexpr int kIconSize = 32;
constexpr int kThumbSize = 70;
// The gap between a photograph and its frame on all four sides, which leaves it 70 - 2 * 3 = 64
// pixels square.
constexpr int kPhotoInset = 3;
constexpr int kHeadingBlue = make_colour(33, 93, 198);
constexpr int kHeadingLine = make_colour(112, 191, 255);
constexpr int kLinkBlue = make_colour(0, 70, 138);
constexpr int kSelectedText = 16777215;
constexpr int kUntinted = 16777215, kSelectedTint = make_colour(130, 160, 235);
constexpr int kThumbEdge = make_colour(208, 208, 191);
constexpr int kScrollTrack = make_colour(243, 241, 236), kScrollThumb = make_colour(192, 209, 252);
constexpr int kScrollEdge = make_colour(150, 170, 225);

// The width decides first and the scroll position counts only when narrow. The comparison is
// strict: 458 is still narrow, 459 is wide. MULTIP is left alone while wide, so a window made
// narrow again returns to the scroll position it had. A value other than 1 reads as scrolled to
// the top.
LayoutXp my_computer_layout(const Game& g, int w) {
    if (g.W31SX[w] > kMyComputerWideXp) return LayoutXp::Wide;
    return g.MULTIP[kMyComputerXp].equals(1) ? LayoutXp::NarrowDown : LayoutXp::NarrowTop;
}

// With centred set, the text is placed around cx and x is ignored; otherwise it starts at x and cx
// is ignored. Centring 61 pixels of text on 200 starts it at 200 - 30 = 170.
void label(Game& g, int x, int y, const char* text, bool selected, bool centred, int cx) {
    // The font must be set before measuring, or the width and height would be those of the font
    // used last.
    g.cv.set_font("sans7");
    const int tw = g.cv.text_width(text), th = g.cv.text_height(text);
    const int tx = centred ? cx - tw / 2 : x;
    // The selection's background reaches one pixel past the text on the left and above, and has to
    // be painted before the text to lie under it.
    if (selected) g.cv.rect_colour(tx - 1, y - 1, tx + tw, y + th - 1, kSelectionBlue);
    g.cv.set_colour(selected ? kSelectedText : 0);
    g.cv.set_halign(HAlign::Left);
    g.cv.text(tx, y, text);
}

// A selected icon's picture takes the selection's blue, as its label does.
void picture(Game& g, int frame, int x, int y, bool selected) {
    g.cv.sprite_ext("JXPfoldericon1", frame, x, y, 1, 1, 0, selected ? kSelectedTint : kUntinted, 1.0);
}

// Draws one icon inside a box already in screen coordinates. It counts as selected when its number
// equals its window's entry in MULTIP2, the value JXPICM sets on a first press, so the highlight
// and the next press agree about which icon is selected.
void draw_icon(Game& g, const FolderIconXp& icon, const Rect& box) {
    const bool selected = g.MULTIP2[icon.w].equals(icon.icon);
    switch (icon.look) {
        case IconLookXp::Tile: {
            // Centres the picture's height in the box; the division rounds toward zero. A box from
            // 92 to 130 gives (38 - 32) / 2 = 3 and a picture at 95. A box lower than the picture
            // moves it up: 195 to 222 gives (27 - 32) / 2 = -2 and a picture at 193.
            const int y = box.y1 + (box.y2 - box.y1 - kIconSize) / 2;
            picture(g, icon.picture, box.x1, y, selected);
            // A label of two lines stands centred on the picture as one does.
            g.cv.set_font("sans7");
            // The height of "x" stands for one line, so a one-line label subtracts nothing and
            // sits at y + 10, while a taller one moves up by half its extra height. The font is
            // set just above because label sets it too late for this measurement.
            const int ty = y + 10 - (g.cv.text_height(icon.label) - g.cv.text_height("x")) / 2;
            label(g, box.x1 + kIconSize + 4, ty, icon.label, selected, false, 0);
            break;
        }
        case IconLookXp::Icon: {
            // The box serves here for its middle and its top; the label may be wider than the
            // picture. Documents and Settings, from 167 to 221, has its middle at 194 and its
            // picture from 178.
            const int cx = (box.x1 + box.x2) / 2;
            picture(g, icon.picture, cx - kIconSize / 2, box.y1, selected);
            label(g, 0, box.y1 + kIconSize + 2, icon.label, selected, true, cx);
            break;
        }
        case IconLookXp::Thumbnail:
        case IconLookXp::Photo: {
            // The frame keeps its 70 pixels whatever the width of the box. A box from 157 to 233
            // has its middle at 195, so the frame runs from 160 to 229, both ends counted.
            const int cx = (box.x1 + box.x2) / 2, tx = cx - kThumbSize / 2;
            g.cv.rect_colour(tx, box.y1, tx + kThumbSize - 1, box.y1 + kThumbSize - 1, selected ? kSelectionBlue : kThumbEdge, true);
            // A photograph is stretched to fill the frame inside its inset, whatever size its
            // sprite has. A folder keeps its own size and is centred, (70 - 32) / 2 = 19 pixels
            // below the frame's top.
            if (icon.look == IconLookXp::Photo)
                g.cv.sprite_stretched("JXPfoldericon1", icon.picture, tx + kPhotoInset, box.y1 + kPhotoInset,
                                      kThumbSize - 2 * kPhotoInset, kThumbSize - 2 * kPhotoInset);
            else
                g.cv.sprite("JXPfoldericon1", icon.picture, cx - kIconSize / 2, box.y1 + (kThumbSize - kIconSize) / 2);
            // Selection here colours the frame and the label, and leaves the picture untinted.
            label(g, 0, box.y1 + kThumbSize + 4, icon.label, selected, true, cx);
            break;
        }
    }
}

// My Computer's scroll bar in its narrow layouts: the thumb at the top or
// at the bottom of the track.
void scroll_bar(Game& g, int px, int py) {
    // The track runs from the top of the upper scroll box to the bottom of the lower one, the
    // boxes the folder clicks test. Moving either box therefore moves the drawn bar with it.
    const Rect track = kScrollUpBoxXp.moved(px, py);
    const int bottom = py + kScrollDownBoxXp.y2;
    g.cv.rect_colour(track.x1, track.y1, track.x2 - 1, bottom - 1, kScrollTrack);
    const bool down = g.MULTIP[kMyComputerXp].equals(1);
    const int thumb_y = down ? py + kScrollDownBoxXp.y1 : track.y1;
    // At the top the thumb covers the upper box and the gap below it, ending where the lower box
    // begins: 127 + (226 - 127) = 226 for a window at y 0. Scrolled down, it covers the lower box,
    // 226 to 337. The free part of the track thus holds the box that scrolls the other way.
    const int thumb_b = down ? bottom - 1 : track.y2 + (kScrollDownBoxXp.y1 - kScrollUpBoxXp.y2);
    g.cv.rect_colour(track.x1, thumb_y, track.x2 - 1, thumb_b, kScrollThumb);
    // The edge goes on last, over the thumb, which itself lies over the track.
    g.cv.rect_colour(track.x1, thumb_y, track.x2 - 1, thumb_b, kScrollEdge, true);
}

// The three texts hang from the link's box: with its top at 209, the title stands at 169 and the
// explanation at 185. The link is drawn at the box's own corner and the press test uses that same
// box without a contents shift, so a shift added here would have to be added there too.
void hidden_drive(Game& g, int px, int py) {
    g.cv.set_font("sans8b");
    g.cv.set_colour(0);
    g.cv.set_halign(HAlign::Left);
    g.cv.text(px + kShowDriveLinkXp.x1, py + kShowDriveLinkXp.y1 - 40, "These files are hidden.");
    g.cv.set_font("sans7");
    g.cv.text(px + kShowDriveLinkXp.x1, py + kShowDriveLinkXp.y1 - 24, "This folder contains files that keep your#system working properly.");
    g.cv.set_colour(kLinkBlue);
    g.cv.text(px + kShowDriveLinkXp.x1, py + kShowDriveLinkXp.y1, "Show the contents of this drive");
}

}  // namespace

// Looks at no game state, so for My Computer it returns the thirteen rows of all three layouts. A
// caller must pass each row through folder_icon_shown_xp, or it would draw or press icons of a
// layout not in use.
std::span<const FolderIconXp> folder_icons_xp(int w) { return window_rows<FolderIconXp>(kIcons, w); }

// Decides by the window's state whether a row shows, and draws or changes nothing. Windows without
// a case show all their rows.
bool folder_icon_shown_xp(const Game& g, const FolderIconXp& icon) {
    switch (icon.w) {
        case kMyComputerXp: return icon.layout == my_computer_layout(g, icon.w);
        // The sample pictures show while MULTIP is 0; Local Disk (C:) is the reverse, hidden at 0
        // until its link sets 1.
        case kSamplePicturesXp: return g.MULTIP[kSamplePicturesXp].equals(0);
        case kLocalDiskXp: return !g.MULTIP[kLocalDiskXp].equals(0);
        default: return true;
    }
}

// Takes the shift off both edges, so the box keeps its width, then moves it to the window's
// present place. My Pictures, 308 to 396 in My Documents, lands at 312 to 400 with the window at x
// 4 and no shift. It does not ask whether the icon shows.
Rect folder_icon_box_xp(const Game& g, const FolderIconXp& icon) {
    const int shift = icon.shifted ? contents_shift_xp(g, icon.w) : 0;
    return Rect{icon.x1 - shift, icon.y1, icon.x2 - shift, icon.y2}.moved(g.W31PX[icon.w], g.W31PY[icon.w]);
}

// Windows such as 6 or 31 have rows in the icon table but are not listed, so they are painted and
// a press on them stops here.
bool folder_window_xp(int w) { return std::find(std::begin(kFolderWindows), std::end(kFolderWindows), w) != std::end(kFolderWindows); }

// Works on g.window, the window being drawn, while the clicks use the active one; the two can
// differ when several windows are open.
void draw_folder_icons_xp(Game& g) {
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w];
    // In the hidden state the notice replaces the icons altogether, matching the press test, which
    // then tries the link alone.
    if (w == kLocalDiskXp && g.MULTIP[kLocalDiskXp].equals(0)) {
        hidden_drive(g, px, py);
        return;
    }
    // My Computer alone has several layouts, and its rows are fixed in place, so it takes no
    // shift; its icon rows carry shifted = false for the same reason. Headings and icons would
    // drift apart if the two disagreed.
    const LayoutXp layout = w == kMyComputerXp ? my_computer_layout(g, w) : LayoutXp::Any;
    const int shift = w == kMyComputerXp ? 0 : contents_shift_xp(g, w);
    for (const Heading& h : kHeadings) {
        if (h.w != w || h.layout != layout) continue;
        const int x = px + h.x - shift, y = py + h.y;
        g.cv.set_font(h.ruled ? "sans7b" : "sans7");
        g.cv.set_colour(h.ruled ? kHeadingBlue : 0);
        g.cv.set_halign(HAlign::Left);
        g.cv.text(x, y, h.text);
        // The line under a group heading is 200 pixels long, whatever the length of the text.
        if (h.ruled) g.cv.rect_colour(x, y + 12, x + 200, y + 12, kHeadingLine);
    }
    // The wide layout shows all five icons at once and has no bar.
    if (w == kMyComputerXp && layout != LayoutXp::Wide) scroll_bar(g, px, py);
    for (const FolderIconXp& icon : folder_icons_xp(w))
        if (folder_icon_shown_xp(g, icon)) draw_icon(g, icon, folder_icon_box_xp(g, icon));
}

}  // namespace rd
