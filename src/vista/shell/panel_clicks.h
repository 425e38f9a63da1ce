// The boxes of the Vista windows that are neither the Welcome Center nor
// folders, one table per window, which their painters draw from and their
// press handlers test: the dialog host's variants, the two full-screen
// windows, the Control Panel home and its category pages, the disk
// properties and Purble Place.
#pragma once
#include <span>

#include "platform/rect.h"
#include "vista/shell/window_boxes.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kControlPanelVista = 36;

// What a box of these windows does.
enum class PanelAction {
    CloseWindow,     // the window closes
    Command,         // `value` through the command bank
    Dead,            // counted
    SetPage,         // MULTIP[w] = value
    SetSecondPage,   // MULTIP2[w] = value
    CloseAndStart,   // the notice closes, then starts the game MULTIP2[4] names
    CloseAndPlay,    // the dialog closes and the game begins (MULTIP[47] 1)
    CloseFullScreen, // the window closes and the full-screen mark clears
};

// A box of window w shown while MULTIP[w] lies in first..last.
struct PanelBox {
    int w;
    int first, last;
    Rect box;
    PanelAction action;
    int value = 0;
    bool screen = false;  // raw screen coordinates
};
inline constexpr int kNoLimit = 1 << 20;
inline constexpr int kDialogInsertDisk = 2, kDialogInsertOtherDisk = 3, kDialogRendering = 5, kDialogDifficulty = 6;
inline constexpr int kMediaCenterWelcome = 0, kMediaCenterError = 2;
inline constexpr int kPurbleMenu = 0, kPurbleGame = 1, kPurbleHintClosed = 1;
inline constexpr int kDiskTabRow1 = 23, kDiskTabRow2 = 41;
// Purble Place's menu choices (each lights up under the pointer) and the
// game screen's exit sign and hint close box.
inline constexpr Rect kPurbleLeftChoice   = {12,  95,  118, 200};
inline constexpr Rect kPurbleMiddleChoice = {126, 134, 265, 247};
inline constexpr Rect kPurbleRightChoice  = {313, 137, 471, 251};
inline constexpr Rect kPurbleExitChoice   = {7,   251, 47,  302};
inline constexpr Rect kPurbleGameExit     = {14,  41,  82,  70};
inline constexpr Rect kPurbleHintClose    = {219, 90,  232, 99};
// The disk properties' tabs by number ("General" to "Quota"), OK and Cancel.
inline constexpr Rect kDiskTabs[] = {
    {7,   kDiskTabRow1, 47,  kDiskTabRow2}, {47,  kDiskTabRow1, 79,  kDiskTabRow2}, {79,  kDiskTabRow1, 127, kDiskTabRow2},
    {127, kDiskTabRow1, 166, kDiskTabRow2}, {166, kDiskTabRow1, 207, kDiskTabRow2}, {207, kDiskTabRow1, 241, kDiskTabRow2},
};
inline constexpr Rect kDiskOk = {100, 311, 151, 328}, kDiskCancel = {156, 311, 207, 328};
// The Media Center welcome picture's button, on the screen.
inline constexpr Rect kMediaCenterButton = {292, 242, 409, 266};

inline constexpr PanelBox kPanelBoxes[] = {
    // The dialog host, by variant.
    {4,  2, 3, {234, 90, 295, 107},  PanelAction::CloseWindow},                    // "Insert disk": its button
    {4,  5, 5, {115, 115, 289, 132}, PanelAction::CloseAndStart},                  // rendering mode: its button
    {4,  6, 6, {8, 56, 263, 92},     PanelAction::CloseAndPlay},                   // "Select Difficulty": first row
    {4,  6, 6, {8, 92, 263, 128},    PanelAction::Dead},
    {4,  6, 6, {8, 128, 263, 165},   PanelAction::Dead},
    // The full-screen transfer window's close control.
    {5,  -kNoLimit, kNoLimit, {421, 1, 464, 20}, PanelAction::CloseFullScreen, 0, true},
    // Windows Media Center: the welcome picture's button, then any press leaves.
    {34, 0, 0, kMediaCenterButton, PanelAction::SetPage, kMediaCenterError, true},
    // Control Panel home: ten categories, one press each.
    {36, -kNoLimit, kNoLimit, {131, 52,  311, 97},      PanelAction::Command, 39},  // "System and Maintenance"
    {36, -kNoLimit, kNoLimit, {131, 97,  311, 172},     PanelAction::Command, 40},  // "Security"
    {36, -kNoLimit, kNoLimit, {131, 172, 311, 227},     PanelAction::Command, 41},  // "Network and Internet"
    {36, -kNoLimit, kNoLimit, {131, 227, 311, 291},     PanelAction::Command, 43},  // "Hardware and Sound"
    {36, -kNoLimit, kNoLimit, {131, 291, 311, 336},     PanelAction::Command, 37},  // "Programs"
    {36, -kNoLimit, kNoLimit, {311, 52,  kSX - 7, 128}, PanelAction::Command, 33},  // "User Accounts#and Family Safety"
    {36, -kNoLimit, kNoLimit, {311, 129, kSX - 7, 196}, PanelAction::Command, 42},  // "Appearance and#Personalization"
    {36, -kNoLimit, kNoLimit, {311, 196, kSX - 7, 253}, PanelAction::Command, 38},  // "Clock, Language,#and Region"
    {36, -kNoLimit, kNoLimit, {311, 253, kSX - 7, 297}, PanelAction::Command, 36},  // "Ease of Access"
    {36, -kNoLimit, kNoLimit, {311, 297, kSX - 7, 336}, PanelAction::Command, 35},  // "Additional Options"
    // Local Disk (C:) Properties: the tabs, then OK and Cancel.
    {46, -kNoLimit, kNoLimit, kDiskTabs[0], PanelAction::SetPage, 0},  // "General"
    {46, -kNoLimit, kNoLimit, kDiskTabs[1], PanelAction::SetPage, 1},  // "Tools"
    {46, -kNoLimit, kNoLimit, kDiskTabs[2], PanelAction::SetPage, 2},  // "Hardware"
    {46, -kNoLimit, kNoLimit, kDiskTabs[3], PanelAction::SetPage, 3},  // "Sharing"
    {46, -kNoLimit, kNoLimit, kDiskTabs[4], PanelAction::SetPage, 4},  // "Security"
    {46, -kNoLimit, kNoLimit, kDiskTabs[5], PanelAction::SetPage, 5},  // "Quota"
    {46, -kNoLimit, kNoLimit, kDiskOk,      PanelAction::CloseWindow},  // "OK"
    {46, -kNoLimit, kNoLimit, kDiskCancel,  PanelAction::CloseWindow},  // "Cancel"
    // Purble Place: the game menu, then the game.
    {47, kPurbleMenu, kPurbleMenu, kPurbleLeftChoice,   PanelAction::Dead},
    {47, kPurbleMenu, kPurbleMenu, kPurbleMiddleChoice, PanelAction::Command, 102},    // "Select Difficulty"
    {47, kPurbleMenu, kPurbleMenu, kPurbleRightChoice,  PanelAction::Dead},
    {47, kPurbleMenu, kPurbleMenu, kPurbleExitChoice,   PanelAction::CloseWindow},
    {47, kPurbleGame, kNoLimit,   kPurbleGameExit,     PanelAction::SetPage, kPurbleMenu},
    {47, kPurbleGame, kNoLimit,   kPurbleHintClose,    PanelAction::SetSecondPage, kPurbleHintClosed},
};

// The first box of window w that does `action`; the table's first for none.
constexpr const PanelBox& panel_box_of(int w, PanelAction action) {
    for (const PanelBox& b : kPanelBoxes)
        if (b.w == w && b.action == action) return b;
    return kPanelBoxes[0];
}

// The k-th box (from 0) of window w shown while MULTIP[w] is `state`; an
// empty box past its last.
constexpr Rect panel_box(int w, int state, int k) {
    for (const PanelBox& b : kPanelBoxes)
        if (b.w == w && b.first <= state && state <= b.last && k-- == 0) return b.box;
    return {};
}

// Windows where a press on none of its boxes still acts, unless MULTIP[w]
// is `except`: Media Center past its welcome picture leaves, Purble Place's
// game screen counts the press.
struct PanelElsewhere {
    int w;
    int except;
    PanelAction action;
};
inline constexpr PanelElsewhere kPanelElsewhere[] = {
    {34, kMediaCenterWelcome, PanelAction::CloseFullScreen},
    {47, kPurbleMenu,         PanelAction::Dead},
};

// A category page of five 56-px rows and its arrows (MULTIP2[w] the page).
struct PageRow {
    int page, row;
    int command;
};
struct CategoryPages {
    int w;
    int last_page;
    int rows_right = 0;           // a kSX side; 0: the page's rows take no press
    std::span<const PageRow> acting_rows = {};
};
inline constexpr PageRow kSystemRows[]   = {{0, 1, 2}, {0, 3, 51}, {0, 4, 34}};  // "Welcome Center", "System", "Windows Update"
inline constexpr PageRow kSecurityRows[] = {{0, 3, 34}, {1, 2, 34}};            // "Windows Update"
inline constexpr CategoryPages kCategoryPages[] = {
    {.w = 39, .last_page = 1},                                                       // Programs
    {.w = 41, .last_page = 2, .rows_right = kSX - 17, .acting_rows = kSystemRows},   // System and Maintenance
    {.w = 42, .last_page = 1, .rows_right = kSX - 7,  .acting_rows = kSecurityRows}, // Security
    {.w = 44, .last_page = 1},                                                       // Appearance and Personalization
    {.w = 45, .last_page = 3},                                                       // Hardware and Sound
};
inline constexpr int kCategoryRows = 5, kCategoryRowLeft = 131, kCategoryRowTop = 52, kCategoryRowPitch = 56;
inline constexpr Rect kCategoryUpArrow   = {kSX - 16, 47,       kSX - 4, 58};
inline constexpr Rect kCategoryDownArrow = {kSX - 16, kSY - 17, kSX - 4, kSY - 6};
constexpr Rect category_row_box(const CategoryPages& p, int r) {
    return {kCategoryRowLeft, kCategoryRowTop + kCategoryRowPitch * (r - 1), p.rows_right, kCategoryRowTop + kCategoryRowPitch * r};
}
// clang-format on

// Whether window w has a handler here.
bool panel_window(int w);

// A press that reached window w.
void press_panel_window_vista(Game& g, int w);

}  // namespace rd
