// The Vista navigation pane down an explorer folder window's left side:
// "Favorite Links" with four rows and "Folders" with a tree of seven. Its
// rows light up under the pointer; over the active window's rows the
// pointer becomes the link pointer; a press the dispatcher recorded
// (JXPClicknavb2 1) is carried out by the active window's pane in its next
// drawing, where the row under the pointer opens its folder. The frame
// painter draws the pane in two passes around the command bar: its graphics
// first, then its texts.
#pragma once

namespace rd {

struct Game;

// clang-format off
// One row, 14 px high from `top`; it lights up while the pointer lies in
// x 4..103 and y top..top + 14 as drawn (both ends exclusive).
struct PaneRow {
    const char* label;  // null: the user's name
    int colour;
    int label_x;
    int icon;           // a frame of JVIwindow_baricon1, -1 none
    int icon_x;
    int top;
    int command = 0;    // 0: nothing
};
inline constexpr int kLinkBlue = 13985280, kPaneTextBlack = 0;
inline constexpr int kFavoriteRows = 4;
inline constexpr PaneRow kPaneRows[] = {
    {"Documents",     kLinkBlue,      24, 1,  9,  93,  9},
    {"Pictures",      kLinkBlue,      24, 2,  9,  107, 10},
    {"Music",         kLinkBlue,      24, 3,  9,  121, 12},
    {"More",          kLinkBlue,      24, -1, 9,  135},
    {"Desktop",       kPaneTextBlack, 29, 4,  14, 168},
    {nullptr,         kPaneTextBlack, 37, 5,  22, 182, 57},
    {"Public",        kPaneTextBlack, 37, 6,  22, 196, 21},
    {"Computer",      kPaneTextBlack, 37, 0,  22, 210, 1},
    {"Network",       kPaneTextBlack, 37, 10, 22, 224, 56},
    {"Control Panel", kPaneTextBlack, 37, 11, 22, 238, 32},
    {"Recycle Bin",   kPaneTextBlack, 37, 12, 22, 252, 55},
};
inline constexpr int kPaneRowLeft = 4, kPaneRowRight = 103, kPaneRowHeight = 14;
// clang-format on

// The row under the pointer in window w, from 1; 0 none.
int pane_row_under_pointer(const Game& g, int w);

// The lines, row highlights, heading highlight, marks, tree arrows and icons.
void paint_navigation_pane_graphics(Game& g);
// The headings and row labels; then, for the active window, the pointer's
// shape and a recorded press.
void paint_navigation_pane_labels(Game& g);

}  // namespace rd
