// The Vista fixed-screen handler: the rows of the open Start menu and the
// first-run pages, which answer the raw pointer, every bound exclusive. One
// table of buttons holds both; the Start menu's painter draws its rows from
// it and the first-run painter its boxes.
#pragma once
#include <span>

#include "core/fixed_screen.h"
#include "vista/shell/desktop.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr int kFirstRunLevelVista = 9;
inline constexpr int kFirstRunClock = 11;  // the step clock after every page move

// The handler's own moves (FixedButton::move); `to` is the move's value.
inline constexpr int kStartRowCommand = 1;   // command `to` through the bank
inline constexpr int kStartRowCounted = 2;   // a row that does nothing: counted
inline constexpr int kFocusField      = 3;   // global._writingin = to
inline constexpr int kPickPicture     = 4;   // userav = to
inline constexpr int kPickBackground  = 5;   // vistabg = to
inline constexpr int kTurnPage        = 6;   // to page `to`
inline constexpr int kNameNext        = 7;   // page 2's Next: the computer name follows the user's
inline constexpr int kComputerNext    = 8;   // page 3's Next: only with a computer name

inline constexpr Rect kFirstRunBack = {63, 37, 79, 53};
inline constexpr Rect kFirstRunNext = {369, 301, 413, 314};

// The Start menu's left and right columns.
inline constexpr int kStartLeftX1 = 7, kStartLeftX2 = 157, kStartRightX1 = 165, kStartRightX2 = 242;
constexpr Rect start_left_row(int y1, int y2) { return {kStartLeftX1, y1, kStartLeftX2, y2}; }
constexpr Rect start_right_row(int y1, int y2) { return {kStartRightX1, y1, kStartRightX2, y2}; }
constexpr FixedButton start_row(const Rect& box, int command) {
    return {.level = kDesktopLevelVista, .step = kDesktopStepVista, .box = box,
            .move = command > 0 ? kStartRowCommand : kStartRowCounted, .to = static_cast<double>(command)};
}
constexpr FixedButton page_box(int page, const Rect& box, int move, double to) {
    return {.level = kFirstRunLevelVista, .step = static_cast<double>(page), .box = box, .move = move, .to = to};
}
constexpr FixedButton picture_box(int k, int x1) { return page_box(2, {x1, 236, x1 + 35, 270}, kPickPicture, k); }
constexpr FixedButton background_box(int k) { return page_box(3, {87 + 51 * k, 208, 135 + 51 * k, 244}, kPickBackground, k); }
constexpr FixedButton option_box(int page, int y1, int y2, int to) { return page_box(page, {77, y1, 397, y2}, kTurnPage, to); }

inline constexpr FixedButton kVistaFixedButtons[] = {
    // The Start menu's left column.
    start_row(start_left_row(22, 44), 53),    // Internet: "Windows Internet Explorer"
    start_row(start_left_row(45, 67), 0),     // E-mail
    start_row(start_left_row(70, 92), 2),     // "Welcome Center"
    start_row(start_left_row(93, 115), 31),   // "Windows Media Center"
    start_row(start_left_row(116, 138), 0),
    start_row(start_left_row(139, 161), 0),
    start_row(start_left_row(162, 182), 0),
    start_row(start_left_row(183, 205), 0),
    start_row(start_left_row(206, 218), 0),
    start_row(start_left_row(219, 241), 0),   // All Programs
    // Its right column.
    start_row(start_right_row(60, 79), 57),   // the user's own folder
    start_row(start_right_row(79, 98), 9),    // "Documents"
    start_row(start_right_row(98, 117), 10),  // "Pictures"
    start_row(start_right_row(117, 136), 12), // "Music"
    start_row(start_right_row(136, 155), 54), // "Games"
    start_row(start_right_row(165, 184), 0),  // "Search"
    start_row(start_right_row(184, 203), 1),  // "Computer"
    start_row(start_right_row(203, 222), 41), // "Network"
    start_row(start_right_row(222, 241), 0),  // "Connect To"
    start_row(start_right_row(252, 271), 32), // "Control Panel"
    start_row(start_right_row(271, 290), 0),  // "Default Programs"
    start_row(start_right_row(290, 309), 0),  // "Help and Support"
    // First run, page 2: the two fields, the eight pictures, Next.
    page_box(2, {180, 133, 325, 148}, kFocusField, 0),
    page_box(2, {180, 160, 325, 174}, kFocusField, 1),
    picture_box(0, 84), picture_box(1, 121), picture_box(2, 158), picture_box(3, 195),
    picture_box(4, 232), picture_box(5, 269), picture_box(6, 305), picture_box(7, 343),
    page_box(2, kFirstRunNext, kNameNext, 3),
    // Page 3: the six backgrounds, Back, Next.
    background_box(0), background_box(1), background_box(2), background_box(3), background_box(4), background_box(5),
    page_box(3, kFirstRunBack, kTurnPage, 2),
    page_box(3, kFirstRunNext, kComputerNext, 4),
    // Page 4: any of three options.
    option_box(4, 93, 133, 5), option_box(4, 132, 170, 5), option_box(4, 169, 213, 5),
    // Pages 5 to 7.
    page_box(5, kFirstRunBack, kTurnPage, 4),
    page_box(5, kFirstRunNext, kTurnPage, 6),
    page_box(6, kFirstRunBack, kTurnPage, 5),
    option_box(6, 124, 165, 7), option_box(6, 168, 205, 7), option_box(6, 210, 253, 7),
    page_box(7, kFirstRunBack, kTurnPage, 6),
    page_box(7, kFirstRunNext, kTurnPage, 8),
};
// clang-format on

// The Start menu's rows of the table.
std::span<const FixedButton> start_rows_vista();

// A left press: the Start rows while the Start menu is open, else the
// first-run page's boxes; nothing outside the Vista edition.
void JVIOLDCLICK(Game& g);

}  // namespace rd
