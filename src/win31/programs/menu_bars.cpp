/*
 * Holds the drop-down menus of six programs as constant tables in three layers: rows go into menus
 * with their pixel places, and menus go into a bar with a handler. All six bars share
 * run_program_row31, so a row carries only a command number and no behaviour of its own. Most
 * looks are fixed in the tables, but the Calculator's Paste greys by the clipboard and the Clock's
 * marks follow its settings, both through small tests on the game state.
 */
#include "win31/programs/menu_bars.h"

#include "core/game.h"
#include "win31/programs/programs.h"

namespace rd {

namespace {

// The rows hold plain integers, so the scoped enumerators need a cast. Doing it once here leaves
// ProgramRow31 as the only place where the numbers are set.
constexpr int kExit = static_cast<int>(ProgramRow31::Exit);
constexpr int kCopy = static_cast<int>(ProgramRow31::CopyDisplay);
constexpr int kPaste = static_cast<int>(ProgramRow31::PasteNumber);
constexpr int kAnalog = static_cast<int>(ProgramRow31::AnalogFace);
constexpr int kDigital = static_cast<int>(ProgramRow31::DigitalFace);
constexpr int kSeconds = static_cast<int>(ProgramRow31::ToggleSeconds);
constexpr int kDate = static_cast<int>(ProgramRow31::ToggleDate);
// Shared by all the menus below. It counts as an entry: Write's Exit is the ninth in its File
// menu, not the eighth.
constexpr MenuRow kLine = {.text = "-"};

// clang-format off

// Write (window 18).
constexpr MenuRow kWriteFile[] = {
    {.text = "New"}, {.text = "Open..."}, {.text = "Save"}, {.text = "Save As..."}, {.text = "Print", .enabled = kGreyed},
    {.text = "Print Setup..."}, {.text = "Repaginate..."}, kLine, {.text = "Exit", .command = kExit},
};
// The greying is fixed, not tied to any state: only "Links..." and "Insert Object..." are left
// ungreyed, and neither has a command. Designated initialisers must keep the members' declared
// order, so .enabled has to stand before .shortcut.
constexpr MenuRow kWriteEdit[] = {
    {.text = "Undo", .enabled = kGreyed, .shortcut = "Ctrl+Z"}, kLine,
    {.text = "Cut", .enabled = kGreyed, .shortcut = "Ctrl+X"}, {.text = "Copy", .enabled = kGreyed, .shortcut = "Ctrl+C"},
    {.text = "Paste", .enabled = kGreyed, .shortcut = "Ctrl+V"}, {.text = "Paste Special...", .enabled = kGreyed},
    {.text = "Paste Link", .enabled = kGreyed}, kLine, {.text = "Links..."}, {.text = "Object", .enabled = kGreyed},
    {.text = "Insert Object..."}, kLine, {.text = "Move Picture", .enabled = kGreyed}, {.text = "Size Picture", .enabled = kGreyed},
};
constexpr MenuRow kWriteFind[] = {
    {.text = "Find..."}, {.text = "Repeat Last Find", .shortcut = "F3"}, {.text = "Replace..."}, {.text = "Go To Page...", .shortcut = "F4"},
};
constexpr MenuRow kWriteCharacter[] = {
    {.text = "Regular", .shortcut = "F5"}, kLine, {.text = "Bold", .shortcut = "Ctrl+B"}, {.text = "Italic", .shortcut = "Ctrl+I"},
    {.text = "Underline", .shortcut = "Ctrl+U"}, {.text = "Superscript"}, {.text = "Subscript"}, kLine,
    {.text = "Reduce Font"}, {.text = "Enlarge Font"}, kLine, {.text = "Fonts..."},
};
// Two fixed marks, one for each group of choices: Left for alignment and Single Space for spacing.
// No row here has a command or a marked_when test, so the marks stay put.
constexpr MenuRow kWriteParagraph[] = {
    {.text = "Normal"}, kLine, {.text = "Left", .icon = kMark}, {.text = "Centered"}, {.text = "Right"}, {.text = "Justified"}, kLine,
    {.text = "Single Space", .icon = kMark}, {.text = "1 1/2 Space"}, {.text = "Double Space"}, kLine, {.text = "Indents..."},
};
constexpr MenuRow kWriteDocument[] = {
    {.text = "Header..."}, {.text = "Footer..."}, kLine, {.text = "Ruler On"}, {.text = "Tabs..."}, kLine, {.text = "Page Layout..."},
};
constexpr MenuRow kWriteHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help on..."}, {.text = "How to Use Help"}, kLine, {.text = "About Write..."},
};
// Menus run from left to right, and a title band must not reach into the next: File covers 5 to 34
// and Edit starts at 36. shortcut_x is -1 where no row has a shortcut. Elsewhere it counts from
// the box's left edge, as Character shows: its 85 would fall outside the box at 97 if it counted
// from the window's.
constexpr DropDown31 kWriteMenus[] = {
    {.label = "File",      .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .shortcut_x = -1, .rows = kWriteFile},
    {.label = "Edit",      .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 125, .shortcut_x = 86, .rows = kWriteEdit},
    {.label = "Find",      .label_x = 67,  .title_x = 66,  .title_w = 30, .box_x = 66,  .box_w = 125, .shortcut_x = 109, .rows = kWriteFind},
    {.label = "Character", .label_x = 98,  .title_x = 97,  .title_w = 59, .box_x = 97,  .box_w = 125, .shortcut_x = 85, .rows = kWriteCharacter},
    {.label = "Paragraph", .label_x = 162, .title_x = 161, .title_w = 62, .box_x = 161, .box_w = 93,  .shortcut_x = -1, .rows = kWriteParagraph, .mark_x = 4},
    {.label = "Document",  .label_x = 229, .title_x = 228, .title_w = 62, .box_x = 228, .box_w = 98,  .shortcut_x = -1, .rows = kWriteDocument},
    {.label = "Help",      .label_x = 296, .title_x = 295, .title_w = 27, .box_x = 295, .box_w = 134, .shortcut_x = -1, .rows = kWriteHelp},
};

// Notepad (window 12).
constexpr MenuRow kNotepadFile[] = {
    {.text = "New"}, {.text = "Open..."}, {.text = "Save"}, {.text = "Save As..."}, {.text = "Print", .enabled = kGreyed},
    {.text = "Page Setup..."}, {.text = "Print Setup..."}, kLine, {.text = "Exit", .command = kExit},
};
// Fixed greying again; "Select All", "Time/Date" and "Word Wrap" are left ungreyed, though no
// command is set for them.
constexpr MenuRow kNotepadEdit[] = {
    {.text = "Undo", .enabled = kGreyed, .shortcut = "Ctrl+Z"}, kLine,
    {.text = "Cut", .enabled = kGreyed, .shortcut = "Ctrl+X"}, {.text = "Copy", .enabled = kGreyed, .shortcut = "Ctrl+C"},
    {.text = "Paste", .enabled = kGreyed, .shortcut = "Ctrl+V"}, {.text = "Delete", .enabled = kGreyed, .shortcut = "Del"}, kLine,
    {.text = "Select All"}, {.text = "Time/Date", .shortcut = "F5"}, kLine, {.text = "Word Wrap"},
};
// F3 is part of the text here, not a shortcut, so the menu goes without a shortcut column and its
// shortcut_x is -1.
constexpr MenuRow kNotepadSearch[] = {{.text = "Find..."}, {.text = "Find Next F3"}};
constexpr MenuRow kNotepadHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help on..."}, {.text = "How to Use Help"}, kLine, {.text = "About Notepad..."},
};
// Title bands may touch: Search covers 66 to 111 and Help starts at 112. Widening a title
// therefore means moving the title, label and box of each menu to its right.
constexpr DropDown31 kNotepadMenus[] = {
    {.label = "File",   .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .shortcut_x = -1, .rows = kNotepadFile},
    {.label = "Edit",   .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 125, .shortcut_x = 86, .rows = kNotepadEdit},
    {.label = "Search", .label_x = 67,  .title_x = 66,  .title_w = 46, .box_x = 66,  .box_w = 95,  .shortcut_x = -1, .rows = kNotepadSearch},
    {.label = "Help",   .label_x = 113, .title_x = 112, .title_w = 27, .box_x = 112, .box_w = 134, .shortcut_x = -1, .rows = kNotepadHelp},
};

// Terminal (window 19).
constexpr MenuRow kTerminalFile[] = {
    {.text = "New"}, {.text = "Open..."}, kLine, {.text = "Save"}, {.text = "Save As..."}, kLine,
    {.text = "Print Setup...", .enabled = kGreyed}, kLine, {.text = "Exit", .command = kExit},
};
// "Ctrl+Shift+Ins" needs the wider box: 172 less 86 leaves 86 pixels for it, where Notepad's 125
// leaves 39 for "Ctrl+Z".
constexpr MenuRow kTerminalEdit[] = {
    {.text = "Copy", .enabled = kGreyed, .shortcut = "Ctrl+C"}, {.text = "Paste", .enabled = kGreyed, .shortcut = "Ctrl+V"},
    {.text = "Send", .enabled = kGreyed, .shortcut = "Ctrl+Shift+Ins"}, {.text = "Select All"}, {.text = "Clear Buffer"},
};
constexpr MenuRow kTerminalSettings[] = {
    {.text = "Phone Number..."}, {.text = "Terminal Emulation..."}, {.text = "Terminal Preferences..."}, {.text = "Function Keys..."},
    {.text = "Text Transfers..."}, {.text = "Binary Transfers..."}, {.text = "Communications..."}, {.text = "Modem Commands..."}, kLine,
    {.text = "Printer Echo"}, {.text = "Timer Mode"}, {.text = "Show Function Keys"},
};
// Both rows have a fixed grey and no command, so this menu has nothing to run.
constexpr MenuRow kTerminalPhone[] = {{.text = "Dial", .enabled = kGreyed}, {.text = "Hangup", .enabled = kGreyed}};
constexpr MenuRow kTerminalTransfers[] = {
    {.text = "Send Text File...", .enabled = kGreyed}, {.text = "Receive Text File...", .enabled = kGreyed}, {.text = "View Text File..."}, kLine,
    {.text = "Send Binary File...", .enabled = kGreyed}, {.text = "Receive Binary File...", .enabled = kGreyed}, kLine,
    {.text = "Pause", .enabled = kGreyed}, {.text = "Resume", .enabled = kGreyed}, {.text = "Stop", .enabled = kGreyed},
};
constexpr MenuRow kTerminalHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help on..."}, {.text = "How to Use Help"}, kLine, {.text = "About Terminal..."},
};
// The Settings box is a pixel shorter than its eleven rows: its last band
// reaches the outline.
constexpr DropDown31 kTerminalMenus[] = {
    {.label = "File",      .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .shortcut_x = -1, .rows = kTerminalFile},
    {.label = "Edit",      .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 172, .shortcut_x = 86, .rows = kTerminalEdit},
    {.label = "Settings",  .label_x = 67,  .title_x = 66,  .title_w = 49, .box_x = 66,  .box_w = 149, .shortcut_x = -1, .rows = kTerminalSettings, .box_h = 165},
    {.label = "Phone",     .label_x = 121, .title_x = 120, .title_w = 39, .box_x = 120, .box_w = 57,  .shortcut_x = -1, .rows = kTerminalPhone},
    {.label = "Transfers", .label_x = 165, .title_x = 163, .title_w = 57, .box_x = 164, .box_w = 136, .shortcut_x = -1, .rows = kTerminalTransfers},
    {.label = "Help",      .label_x = 226, .title_x = 225, .title_w = 27, .box_x = 225, .box_w = 134, .shortcut_x = -1, .rows = kTerminalHelp},
};

// Calculator (window 7).
bool clipboard_empty(const Game& g) { return g.calcclpbrd.empty(); }
// The test for Paste looks only for an empty clipboard. Text that is not a number leaves the row
// available, and paste_number31 turns it down.
constexpr MenuRow kCalculatorEdit[] = {
    {.text = "Copy", .command = kCopy, .shortcut = "Ctrl+C"},
    {.text = "Paste", .command = kPaste, .shortcut = "Ctrl+V", .greyed_when = clipboard_empty},
};
constexpr MenuRow kCalculatorView[] = {{.text = "Scientific"}, {.text = "Standard", .icon = kMark}};
constexpr MenuRow kCalculatorHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help On..."}, {.text = "How to use Help"}, kLine, {.text = "About Calculator..."},
};
// The titles start at 1 rather than 5, and each band meets the next: 1 + 30 = 31 and 31 + 30 = 61.
constexpr DropDown31 kCalculatorMenus[] = {
    {.label = "Edit", .label_x = 5,  .title_x = 1,  .title_w = 30, .box_x = 1,  .box_w = 95,  .shortcut_x = 56, .rows = kCalculatorEdit},
    {.label = "View", .label_x = 32, .title_x = 31, .title_w = 30, .box_x = 31, .box_w = 95,  .shortcut_x = -1, .rows = kCalculatorView},
    {.label = "Help", .label_x = 62, .title_x = 61, .title_w = 30, .box_x = 61, .box_w = 134, .shortcut_x = -1, .rows = kCalculatorHelp},
};

// Minesweeper (window 13). The field stays 9 x 9 whatever row is chosen.
constexpr MenuRow kMinesGame[] = {
    {.text = "New", .shortcut = "F2"}, kLine, {.text = "Beginner", .icon = kMark}, {.text = "Intermediate"}, {.text = "Expert"},
    {.text = "Custom..."}, kLine, {.text = "Marks (?)"}, {.text = "Color"}, kLine, {.text = "Best Times..."}, kLine,
    {.text = "Exit", .command = kExit},
};
constexpr MenuRow kMinesHelp[] = {
    {.text = "Contents", .shortcut = "F1"}, {.text = "Search for Help On..."}, {.text = "How to use Help"}, kLine, {.text = "About Minesweeper..."},
};
// Both menus have shortcuts, so both give a shortcut_x: F2 starts 93 into a box of 111, and F1
// starts 139 into one of 156.
constexpr DropDown31 kMinesMenus[] = {
    {.label = "Game", .label_x = 5,  .title_x = 1,  .title_w = 39, .box_x = 1,  .box_w = 111, .shortcut_x = 93,  .rows = kMinesGame},
    {.label = "Help", .label_x = 43, .title_x = 40, .title_w = 32, .box_x = 42, .box_w = 156, .shortcut_x = 139, .rows = kMinesHelp},
};

// Clock (window 8): the marks show the settings.
bool analog(const Game& g) { return g.J31clockm != 0; }
// The opposite of analog for any value of J31clockm, so exactly one of the two face rows is
// marked.
bool digital(const Game& g) { return g.J31clockm == 0; }
// The same test as in paint_clock31, so the mark agrees with the seconds drawn.
bool seconds(const Game& g) { return g.J31clockss == 1; }
bool date(const Game& g) { return g.J31clocksd == 1; }
// The marks are tests on the game, not a fixed kMark, so nothing has to update the table after a
// setting changes. The face has a command for each choice, while Seconds and Date have one command
// each.
constexpr MenuRow kClockSettings[] = {
    {.text = "Analog", .command = kAnalog, .marked_when = analog}, {.text = "Digital", .command = kDigital, .marked_when = digital}, kLine,
    {.text = "Set Font..."}, kLine, {.text = "No Title"}, kLine,
    {.text = "Seconds", .command = kSeconds, .marked_when = seconds}, {.text = "Date", .command = kDate, .marked_when = date}, kLine,
    {.text = "About Clock"},
};
constexpr DropDown31 kClockMenus[] = {
    {.label = "Settings", .label_x = 10, .title_x = 5, .title_w = 53, .box_x = 5, .box_w = 95, .shortcut_x = -1, .rows = kClockSettings},
};

// clang-format on

}  // namespace

// The handler gets the game and a command number, but not the bar the row came from. A number must
// therefore mean the same in all six bars: Write, Notepad, Terminal and Minesweeper share the one
// kExit.
const MenuBar31 kCalculatorMenuBar31 = {.menus = kCalculatorMenus, .run = run_program_row31};
const MenuBar31 kClockMenuBar31 = {.menus = kClockMenus, .run = run_program_row31};
const MenuBar31 kNotepadMenuBar31 = {.menus = kNotepadMenus, .run = run_program_row31};
const MenuBar31 kMinesweeperMenuBar31 = {.menus = kMinesMenus, .run = run_program_row31};
const MenuBar31 kWriteMenuBar31 = {.menus = kWriteMenus, .run = run_program_row31};
const MenuBar31 kTerminalMenuBar31 = {.menus = kTerminalMenus, .run = run_program_row31};

}  // namespace rd
