// The 3.1 windows by number: the frame each is drawn in, where it opens, what
// its right-hand caption button does and the icon it leaves on the desktop.
// Windows 1 to 5 are the group windows inside Program Manager; 6 is no window.
#pragma once
#include <optional>
#include <string_view>

#include "platform/rect.h"

namespace rd {

inline constexpr int kProgramManager31 = 0;
inline constexpr int kFirstGroup31 = 1, kLastGroup31 = 5;
inline constexpr int kFirstProgram31 = 7, kLastProgram31 = 20;
inline constexpr int kControlPanel31 = 15;  // its applet icons open like a group's
inline constexpr int kDesktopSlots31 = 20;

enum class Frame31 { Sizable, Fixed };

// What the right-hand caption button of an active window does.
enum class RightButton31 { MaximiseRestore, Minimise };

struct DesktopIcon31 {
    int frame;                // J31icon1
    std::string_view caption; // "#" breaks the line; leading blanks centre it
};

struct Window31 {
    Frame31 frame;
    bool menu_bar;
    Rect start;               // program windows: where every opening puts them
    RightButton31 right;
    std::optional<DesktopIcon31> desktop_icon;
};

// clang-format off
inline constexpr Window31 kWindows31[] = {
    /*  0 Program Manager */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{9,  "Program#Manager"}},
    /*  1 Main            */ {.frame = Frame31::Sizable, .menu_bar = false, .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /*  2 Accessories     */ {.frame = Frame31::Sizable, .menu_bar = false, .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /*  3 Games           */ {.frame = Frame31::Sizable, .menu_bar = false, .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /*  4 StartUp         */ {.frame = Frame31::Sizable, .menu_bar = false, .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /*  5 Applications    */ {.frame = Frame31::Sizable, .menu_bar = false, .start = {},                             .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /*  6 (none)          */ {.frame = Frame31::Fixed,   .menu_bar = false, .start = {},                             .right = RightButton31::Minimise,        .desktop_icon = std::nullopt},
    /*  7 Calculator      */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(136, 75, 178, 181), .right = RightButton31::Minimise,        .desktop_icon = DesktopIcon31{16, "Calculator"}},
    /*  8 Clock           */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(125, 53, 208, 220), .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{17, "   Clock"}},
    /*  9 Media Player    */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(99, 99, 300, 96),   .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /* 10 Anti-Virus      */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(64, 75, 379, 208),  .right = RightButton31::Minimise,        .desktop_icon = DesktopIcon31{26, "   MWAV"}},
    /* 11 Sound Recorder  */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(0, 0, 317, 169),    .right = RightButton31::MaximiseRestore, .desktop_icon = std::nullopt},
    /* 12 Notepad         */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(21, 16, 457, 290),  .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{12, "Notepad"}},
    /* 13 Minesweeper     */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(163, 63, 163, 235), .right = RightButton31::Minimise,        .desktop_icon = DesktopIcon31{23, "Minesweeper"}},
    /* 14 Character Map   */ {.frame = Frame31::Fixed,   .menu_bar = false, .start = Rect::sized(11, 25, 457, 281),  .right = RightButton31::Minimise,        .desktop_icon = DesktopIcon31{19, "Character#    Map"}},
    /* 15 Control Panel   */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(64, 80, 383, 182),  .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{1,  "  Control#   Panel"}},
    /* 16 Print Manager   */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(50, 50, 429, 257),  .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{2,  "  Print# Manager"}},
    /* 17 PIF Editor      */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(9, 36, 387, 311),   .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{6,  "PIF Editor"}},
    /* 18 Write           */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(3, 0, 474, 306),    .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{7,  "Write"}},
    /* 19 Terminal        */ {.frame = Frame31::Sizable, .menu_bar = true,  .start = Rect::sized(32, 34, 442, 272),  .right = RightButton31::MaximiseRestore, .desktop_icon = DesktopIcon31{11, "Terminal"}},
    /* 20 Undelete        */ {.frame = Frame31::Fixed,   .menu_bar = true,  .start = Rect::sized(64, 75, 378, 269),  .right = RightButton31::Minimise,        .desktop_icon = DesktopIcon31{29, "MWUNDEL"}},
};
// clang-format on
static_assert(std::size(kWindows31) == kLastProgram31 + 1);

// The window w's row, or none for a number without a window (6, below 0, above 20).
constexpr const Window31* window31(int w) {
    if (w < 0 || w > kLastProgram31 || w == 6) return nullptr;
    return &kWindows31[w];
}

// What opening an icon does besides showing its window.
enum class OpeningExtra31 { None, ReadMeDocument, EmptyDocument, NewMineGame };

struct Opening31 {
    int group, icon;          // the group window and its icon, from 1
    int window;
    OpeningExtra31 extra;
};

// The icons that open a program; every other icon of a group opens nothing.
// clang-format off
inline constexpr Opening31 kOpenings31[] = {
    {.group = 1, .icon = 2,  .window = 15, .extra = OpeningExtra31::None},            // Control Panel
    {.group = 1, .icon = 3,  .window = 16, .extra = OpeningExtra31::None},            // Print Manager
    {.group = 1, .icon = 7,  .window = 17, .extra = OpeningExtra31::None},            // PIF Editor
    {.group = 1, .icon = 8,  .window = 18, .extra = OpeningExtra31::ReadMeDocument},  // Read Me
    {.group = 2, .icon = 1,  .window = 18, .extra = OpeningExtra31::EmptyDocument},   // Write
    {.group = 2, .icon = 3,  .window = 19, .extra = OpeningExtra31::None},            // Terminal
    {.group = 2, .icon = 4,  .window = 12, .extra = OpeningExtra31::None},            // Notepad
    {.group = 2, .icon = 8,  .window = 7,  .extra = OpeningExtra31::None},            // Calculator
    {.group = 2, .icon = 9,  .window = 8,  .extra = OpeningExtra31::None},            // Clock
    {.group = 2, .icon = 11, .window = 14, .extra = OpeningExtra31::None},            // Character Map
    {.group = 2, .icon = 12, .window = 9,  .extra = OpeningExtra31::None},            // Media Player
    {.group = 2, .icon = 13, .window = 11, .extra = OpeningExtra31::None},            // Sound Recorder
    {.group = 3, .icon = 2,  .window = 13, .extra = OpeningExtra31::NewMineGame},     // Minesweeper
    {.group = 5, .icon = 3,  .window = 10, .extra = OpeningExtra31::None},            // MWAV
    {.group = 5, .icon = 6,  .window = 20, .extra = OpeningExtra31::None},            // MWUNDEL
};
// clang-format on

// The Control Panel's applets (Color to Sounds), each a modal box numbered
// from 109 while it is up.
inline constexpr int kApplets31 = 12;
inline constexpr int kFirstAppletBox31 = 108;

}  // namespace rd
