// The Vista folder windows' items, one table per kind, which the windows'
// painters draw from and their press handlers test: the row lists of 16-px
// rows, the tiles and icons, and the two-position scroll bars. An item is
// selected by a first press (MULTIP[w]) and acts on a press on the item
// already selected.
#pragma once
#include <span>

#include "platform/rect.h"
#include "vista/shell/window_boxes.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kComputerVista       = 0;
inline constexpr int kSystemVista         = 2;
inline constexpr int kSamplePicturesVista = 13;
inline constexpr int kGamesVista          = 55;

// A row list: row c (from 1) lies at y 75 + 16c .. 91 + 16c, from x 104 to
// `right` (a kSX side for the rows that reach the window's edge).
inline constexpr int kRowListLeft = 104, kRowListTop = 75, kRowListPitch = 16;
struct RowList {
    int w;
    int rows;
    int right;
    std::span<const int> commands = {};  // the selected row's command, by row; none when empty
};
inline constexpr int kSearchesCommands[] = {16, 17, 18, 19, 14, 20};
inline constexpr int kPublicCommands[]   = {22, 23, 24, 25, 26, 29};
inline constexpr RowList kRowLists[] = {
    {.w = 10, .rows = 5,  .right = 405},                                  // Local Disk (C:)
    {.w = 15, .rows = 11, .right = kSX - 8},                              // Sample Music
    {.w = 32, .rows = 11, .right = kSX - 8},                              // Sample Music
    {.w = 17, .rows = 6,  .right = kSX - 8, .commands = kSearchesCommands},  // Searches
    {.w = 23, .rows = 6,  .right = kSX - 8, .commands = kPublicCommands},    // Public
};
constexpr Rect row_list_box(const RowList& l, int c) {
    return {kRowListLeft, kRowListTop + kRowListPitch * c, l.right, kRowListTop + kRowListPitch * (c + 1)};
}

// What the selected game's second press does in Games.
enum class GameStart { None, Notice };

// A tile or icon of a window; `scrolled` items move up with the window's
// scroll offset. In the tile windows a press beside every item changes nothing.
struct FolderItem {
    int w;
    int item;
    Rect box;
    int command = 0;   // on the selected item; 0 none
    int game = 0;      // Games: what the notice starts once confirmed (MULTIP2[4])
    bool scrolled = false;
};
inline constexpr Rect kFolderTile = {109, 95, 189, 175};
inline constexpr Rect kSecondTile = {192, 95, 272, 175};
inline constexpr Rect kThirdTile  = {275, 95, 355, 175};
inline constexpr int kPurblePlaceGame = 1, kInkBallGame = 2;
inline constexpr FolderItem kFolderItems[] = {
    // Computer: the three drives, then between and around them the box that clears the selection.
    {.w = 0,  .item = 1, .box = {113, 105, 283, 141}, .command = 8},
    {.w = 0,  .item = 2, .box = {113, 155, 283, 191}, .command = 100},
    {.w = 0,  .item = 3, .box = {283, 155, 453, 191}, .command = 101},
    {.w = 12, .item = 1, .box = kFolderTile, .command = 11},   // Pictures: Sample Pictures
    {.w = 27, .item = 1, .box = kFolderTile, .command = 11},   // Public Pictures: Sample Pictures
    {.w = 14, .item = 1, .box = kFolderTile, .command = 13},   // Music: Sample Music
    {.w = 26, .item = 1, .box = kFolderTile, .command = 30},   // Public Music: Sample Music
    {.w = 28, .item = 1, .box = kFolderTile, .command = 27},   // Public Videos: Sample Videos
    {.w = 29, .item = 1, .box = kFolderTile},                  // Sample Videos
    {.w = 29, .item = 2, .box = kSecondTile},
    {.w = 29, .item = 3, .box = kThirdTile},
    {.w = 31, .item = 1, .box = kFolderTile},                  // Sample Media
    {.w = 31, .item = 2, .box = kSecondTile},
    {.w = 31, .item = 3, .box = kThirdTile},
    {.w = 55, .item = 1, .box = {6,   95, 86,  175}},                                      // "Chess Titans"
    {.w = 55, .item = 2, .box = {89,  95, 169, 175}, .command = 103, .game = kInkBallGame},      // "InkBall"
    {.w = 55, .item = 3, .box = {172, 95, 252, 175}, .command = 103, .game = kPurblePlaceGame},  // "Purble Place"
    // Sample Pictures: three rows of five thumbnails.
    {.w = 13, .item = 1,  .box = {107, 93,  171, 157}, .scrolled = true},
    {.w = 13, .item = 2,  .box = {175, 93,  239, 157}, .scrolled = true},
    {.w = 13, .item = 3,  .box = {243, 93,  307, 157}, .scrolled = true},
    {.w = 13, .item = 4,  .box = {311, 93,  375, 157}, .scrolled = true},
    {.w = 13, .item = 5,  .box = {379, 93,  443, 157}, .scrolled = true},
    {.w = 13, .item = 6,  .box = {107, 166, 171, 230}, .scrolled = true},
    {.w = 13, .item = 7,  .box = {175, 166, 239, 230}, .scrolled = true},
    {.w = 13, .item = 8,  .box = {243, 166, 307, 230}, .scrolled = true},
    {.w = 13, .item = 9,  .box = {311, 166, 375, 230}, .scrolled = true},
    {.w = 13, .item = 10, .box = {379, 166, 443, 230}, .scrolled = true},
    {.w = 13, .item = 11, .box = {107, 239, 171, 303}, .scrolled = true},
    {.w = 13, .item = 12, .box = {175, 239, 239, 303}, .scrolled = true},
    {.w = 13, .item = 13, .box = {243, 239, 307, 303}, .scrolled = true},
    {.w = 13, .item = 14, .box = {311, 239, 375, 303}, .scrolled = true},
    {.w = 13, .item = 15, .box = {379, 239, 443, 303}, .scrolled = true},
    // The user's folder: two columns of 41-px rows.
    {.w = 58, .item = 1,  .box = {107, 93,  273, 134}, .scrolled = true},                 // "Contacts"
    {.w = 58, .item = 2,  .box = {107, 134, 273, 175}, .command = 9,  .scrolled = true},  // "Documents"
    {.w = 58, .item = 3,  .box = {107, 175, 273, 216}, .scrolled = true},                 // "Favorites"
    {.w = 58, .item = 4,  .box = {107, 216, 273, 257}, .command = 12, .scrolled = true},  // "Music"
    {.w = 58, .item = 5,  .box = {107, 257, 273, 298}, .scrolled = true},                 // "Saved Games"
    {.w = 58, .item = 6,  .box = {107, 298, 273, 339}, .command = 26, .scrolled = true},  // "Videos"
    {.w = 58, .item = 7,  .box = {273, 93,  439, 134}, .scrolled = true},                 // "Desktop"
    {.w = 58, .item = 8,  .box = {273, 134, 439, 175}, .scrolled = true},                 // "Downloads"
    {.w = 58, .item = 9,  .box = {273, 175, 439, 216}, .scrolled = true},                 // "Links"
    {.w = 58, .item = 10, .box = {273, 216, 439, 257}, .command = 10, .scrolled = true},  // "Pictures"
    {.w = 58, .item = 11, .box = {273, 257, 439, 298}, .command = 15, .scrolled = true},  // "Searches"
};
// Computer: a press here that hits no drive clears its selection.
inline constexpr Rect kComputerClearing = {113, 105, 476, 330};

// The user's folder's labels, item 1 first.
inline constexpr const char* kUserFolderItems[] = {
    "Contacts", "Documents", "Favorites", "Music", "Saved Games", "Videos",
    "Desktop", "Downloads", "Links", "Pictures", "Searches",
};

// Two-position scroll bars: the up arrow shows the top (MULTIP2[w] 0), the
// down arrow the bottom (1). The arrows do not move with the offset.
struct ScrollArrows {
    int w;
    Rect up, down;
    bool dead_while_maximised;
};
inline constexpr ScrollArrows kFolderScrollArrows[] = {
    {.w = kSystemVista,         .up = {kSX - 16, 47, kSX - 4, 58}, .down = {kSX - 16, kSY - 17, kSX - 4, kSY - 6},  .dead_while_maximised = false},
    {.w = kSamplePicturesVista, .up = {kSX - 16, 93, kSX - 4, 104}, .down = {kSX - 16, kSY - 58, kSX - 4, kSY - 47}, .dead_while_maximised = true},
    {.w = 58,                   .up = {kSX - 16, 93, kSX - 4, 104}, .down = {kSX - 16, kSY - 58, kSX - 4, kSY - 47}, .dead_while_maximised = false},
};

// Window w's arrows; the first row's for a window without a row.
constexpr const ScrollArrows& scroll_arrows_of(int w) {
    for (const ScrollArrows& a : kFolderScrollArrows)
        if (a.w == w) return a;
    return kFolderScrollArrows[0];
}

// How far the scrolled items of Sample Pictures and the user's folder lie
// higher at the bottom position.
inline constexpr int kSamplePicturesBottomOffset = 73;
inline constexpr int kUserFolderBottomOffset = 43;
// clang-format on

// The offset window w's scrolled items are drawn with now.
int folder_scroll_offset(const Game& g, int w);

// A press that reached folder window w: its rows, or its items and then its
// scroll arrows.
void press_folder_window_vista(Game& g, int w);

}  // namespace rd
