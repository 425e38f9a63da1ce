/*
 * Holds the menus of six program windows as constant tables and answers questions about them:
 * which menu, which row, how many rows, whether a line lies above a row, and whether a row is
 * greyed or checked. Lookups go from window number to program, from there to a menu counted from
 * 1, and then to a row counted from 0 with separators skipped. The tables never change; what
 * depends on play is read from the game state by two small condition functions. Those conditions
 * and the lookups share the same numbering, so reordering rows affects both.
 */
#include "win31/programs/program_menus.h"

#include <algorithm>
#include <string_view>

#include "core/game.h"

namespace rd {

namespace {

// ProgramRow31 is a scoped enum and does not convert to int by itself, so its values are cast once
// here for use as row commands.
constexpr int kExit = static_cast<int>(ProgramRow31::Exit);
constexpr int kCopy = static_cast<int>(ProgramRow31::CopyDisplay);
constexpr int kPaste = static_cast<int>(ProgramRow31::PasteNumber);
constexpr int kAnalog = static_cast<int>(ProgramRow31::AnalogFace);
constexpr int kDigital = static_cast<int>(ProgramRow31::DigitalFace);
constexpr int kSeconds = static_cast<int>(ProgramRow31::ToggleSeconds);
constexpr int kDate = static_cast<int>(ProgramRow31::ToggleDate);
// One separator shared by the tables. It is recognised by its text being exactly "-", so a real
// row must not have that text: it would lose its number and could not be found.
constexpr MenuRow kLine = {.text = "-"};

// clang-format off

// Write (window 18).
constexpr MenuRow kWriteFile[] = {
    {.text = "New"}, {.text = "Open..."}, {.text = "Save"}, {.text = "Save As..."}, {.text = "Print", .enabled = kGreyed},
    {.text = "Print Setup..."}, {.text = "Repaginate..."}, kLine, {.text = "Exit", .command = kExit},
};
// Greyed rows keep their place in the numbering; only the lines are left out. Undo is row 0, Cut
// row 1 and Links... row 6, although Links... is the ninth entry in the array.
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
// box_h is 15 px for each row plus 1, lines not counted: File has 8 rows, so 8 * 15 + 1 = 121, and
// Edit has 11, so 166. Adding a row to a menu means adding 15 here, while adding a separator
// changes nothing. Paragraph sets mark_x to 165 because the default, box_x + 3, would put its
// marks at 164.
constexpr Menu31 kWriteMenus[] = {
    {.label = "File",      .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .box_h = 121, .shortcut_x = 0,   .rows = kWriteFile},
    {.label = "Edit",      .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 125, .box_h = 166, .shortcut_x = 122, .rows = kWriteEdit},
    {.label = "Find",      .label_x = 67,  .title_x = 66,  .title_w = 30, .box_x = 66,  .box_w = 125, .box_h = 61,  .shortcut_x = 175, .rows = kWriteFind},
    {.label = "Character", .label_x = 98,  .title_x = 97,  .title_w = 59, .box_x = 97,  .box_w = 125, .box_h = 136, .shortcut_x = 182, .rows = kWriteCharacter},
    {.label = "Paragraph", .label_x = 162, .title_x = 161, .title_w = 62, .box_x = 161, .box_w = 93,  .box_h = 136, .shortcut_x = 0,   .rows = kWriteParagraph, .mark_x = 165},
    {.label = "Document",  .label_x = 229, .title_x = 228, .title_w = 62, .box_x = 228, .box_w = 98,  .box_h = 76,  .shortcut_x = 0,   .rows = kWriteDocument},
    {.label = "Help",      .label_x = 296, .title_x = 295, .title_w = 27, .box_x = 295, .box_w = 134, .box_h = 61,  .shortcut_x = 0,   .rows = kWriteHelp},
};

// Notepad (window 12).
constexpr MenuRow kNotepadFile[] = {
    {.text = "New"}, {.text = "Open..."}, {.text = "Save"}, {.text = "Save As..."}, {.text = "Print", .enabled = kGreyed},
    {.text = "Page Setup..."}, {.text = "Print Setup..."}, kLine, {.text = "Exit", .command = kExit},
};
constexpr MenuRow kNotepadEdit[] = {
    {.text = "Undo", .enabled = kGreyed, .shortcut = "Ctrl+Z"}, kLine,
    {.text = "Cut", .enabled = kGreyed, .shortcut = "Ctrl+X"}, {.text = "Copy", .enabled = kGreyed, .shortcut = "Ctrl+C"},
    {.text = "Paste", .enabled = kGreyed, .shortcut = "Ctrl+V"}, {.text = "Delete", .enabled = kGreyed, .shortcut = "Del"}, kLine,
    {.text = "Select All"}, {.text = "Time/Date", .shortcut = "F5"}, kLine, {.text = "Word Wrap"},
};
// F3 is part of the row's text here, not a shortcut, which is why the Search menu below can keep
// shortcut_x at 0.
constexpr MenuRow kNotepadSearch[] = {{.text = "Find..."}, {.text = "Find Next F3"}};
constexpr MenuRow kNotepadHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help on..."}, {.text = "How to Use Help"}, kLine, {.text = "About Notepad..."},
};
constexpr Menu31 kNotepadMenus[] = {
    {.label = "File",   .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .box_h = 121, .shortcut_x = 0,   .rows = kNotepadFile},
    {.label = "Edit",   .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 125, .box_h = 121, .shortcut_x = 122, .rows = kNotepadEdit},
    {.label = "Search", .label_x = 67,  .title_x = 66,  .title_w = 46, .box_x = 66,  .box_w = 95,  .box_h = 31,  .shortcut_x = 0,   .rows = kNotepadSearch},
    {.label = "Help",   .label_x = 113, .title_x = 112, .title_w = 27, .box_x = 112, .box_w = 134, .box_h = 61,  .shortcut_x = 0,   .rows = kNotepadHelp},
};

// Terminal (window 19).
constexpr MenuRow kTerminalFile[] = {
    {.text = "New"}, {.text = "Open..."}, kLine, {.text = "Save"}, {.text = "Save As..."}, kLine,
    {.text = "Print Setup...", .enabled = kGreyed}, kLine, {.text = "Exit", .command = kExit},
};
constexpr MenuRow kTerminalEdit[] = {
    {.text = "Copy", .enabled = kGreyed, .shortcut = "Ctrl+C"}, {.text = "Paste", .enabled = kGreyed, .shortcut = "Ctrl+V"},
    {.text = "Send", .enabled = kGreyed, .shortcut = "Ctrl+Shift+Ins"}, {.text = "Select All"}, {.text = "Clear Buffer"},
};
// Three lines and eleven rows are not interchangeable with fourteen rows: the box is sized by the
// eleven alone.
constexpr MenuRow kTerminalSettings[] = {
    {.text = "Phone Number..."}, {.text = "Terminal Emulation..."}, {.text = "Terminal Preferences..."}, {.text = "Function Keys..."},
    {.text = "Text Transfers..."}, {.text = "Binary Transfers..."}, {.text = "Communications..."}, {.text = "Modem Commands..."}, kLine,
    {.text = "Printer Echo"}, {.text = "Timer Mode"}, {.text = "Show Function Keys"},
};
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
constexpr Menu31 kTerminalMenus[] = {
    {.label = "File",      .label_x = 10,  .title_x = 5,   .title_w = 30, .box_x = 5,   .box_w = 95,  .box_h = 91,  .shortcut_x = 0,   .rows = kTerminalFile},
    {.label = "Edit",      .label_x = 37,  .title_x = 36,  .title_w = 30, .box_x = 36,  .box_w = 172, .box_h = 76,  .shortcut_x = 122, .rows = kTerminalEdit},
    {.label = "Settings",  .label_x = 67,  .title_x = 66,  .title_w = 49, .box_x = 66,  .box_w = 149, .box_h = 165, .shortcut_x = 0,   .rows = kTerminalSettings},
    {.label = "Phone",     .label_x = 121, .title_x = 120, .title_w = 39, .box_x = 120, .box_w = 57,  .box_h = 31,  .shortcut_x = 0,   .rows = kTerminalPhone},
    {.label = "Transfers", .label_x = 165, .title_x = 163, .title_w = 57, .box_x = 164, .box_w = 136, .box_h = 121, .shortcut_x = 0,   .rows = kTerminalTransfers},
    {.label = "Help",      .label_x = 226, .title_x = 225, .title_w = 27, .box_x = 225, .box_w = 134, .box_h = 61,  .shortcut_x = 0,   .rows = kTerminalHelp},
};

// Calculator (window 7).
constexpr MenuRow kCalculatorEdit[] = {{.text = "Copy", .command = kCopy, .shortcut = "Ctrl+C"}, {.text = "Paste", .command = kPaste, .shortcut = "Ctrl+V"}};
// The mark on Standard is fixed in the table, and neither row has a command, so choosing
// Scientific leaves the mark where it is.
constexpr MenuRow kCalculatorView[] = {{.text = "Scientific"}, {.text = "Standard", .icon = kMark}};
constexpr MenuRow kCalculatorHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help On..."}, {.text = "How to use Help"}, kLine, {.text = "About Calculator..."},
};
constexpr Menu31 kCalculatorMenus[] = {
    {.label = "Edit", .label_x = 5,  .title_x = 1,  .title_w = 30, .box_x = 1,  .box_w = 95,  .box_h = 31, .shortcut_x = 57, .rows = kCalculatorEdit},
    {.label = "View", .label_x = 32, .title_x = 31, .title_w = 30, .box_x = 31, .box_w = 95,  .box_h = 31, .shortcut_x = 0,  .rows = kCalculatorView},
    {.label = "Help", .label_x = 62, .title_x = 61, .title_w = 30, .box_x = 61, .box_w = 134, .box_h = 61, .shortcut_x = 0,  .rows = kCalculatorHelp},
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
// The title band and the box have separate x values because they need not agree: Help's band
// starts at 40 and its box at 42.
constexpr Menu31 kMinesMenus[] = {
    {.label = "Game", .label_x = 5,  .title_x = 1,  .title_w = 39, .box_x = 1,  .box_w = 111, .box_h = 136, .shortcut_x = 94,  .rows = kMinesGame},
    {.label = "Help", .label_x = 43, .title_x = 40, .title_w = 32, .box_x = 42, .box_w = 156, .box_h = 61,  .shortcut_x = 181, .rows = kMinesHelp},
};

// Clock (window 8).
constexpr MenuRow kClockSettings[] = {
    {.text = "Analog", .command = kAnalog}, {.text = "Digital", .command = kDigital}, kLine, {.text = "Set Font..."}, kLine,
    {.text = "No Title"}, kLine, {.text = "Seconds", .command = kSeconds}, {.text = "Date", .command = kDate}, kLine,
    {.text = "About Clock"},
};
constexpr Menu31 kClockMenus[] = {
    {.label = "Settings", .label_x = 10, .title_x = 5, .title_w = 53, .box_x = 5, .box_w = 95, .box_h = 106, .shortcut_x = 0, .rows = kClockSettings},
};

// clang-format on

constexpr int kEditMenu = 1, kPasteRow = 1;
// Greys Paste in the Edit menu while the calculator's clipboard is empty. Both numbers are tested
// because a row number repeats from menu to menu: row 1 is also Standard in View. kPasteRow must
// follow the order of kCalculatorEdit.
bool calculator_greyed(const Game& g, int menu, int row) { return menu == kEditMenu && row == kPasteRow && g.calcclpbrd.empty(); }

// Positions in kClockSettings with the lines skipped: Analog 0, Digital 1, Set Font... 2, No Title
// 3, Seconds 4, Date 5. A row inserted above Seconds moves the last two numbers; a separator
// inserted there does not.
constexpr int kAnalogRow = 0, kDigitalRow = 1, kSecondsRow = 4, kDateRow = 5;
// The menu number is ignored because the clock has a single menu. Analog and Digital test the same
// field in opposite ways, so exactly one of them is checked for whatever value J31clockm holds.
// Seconds and Date are checked only when their field equals 1, not for just any nonzero value.
bool clock_checked(const Game& g, int, int row) {
    switch (row) {
        case kAnalogRow: return g.J31clockm != 0;
        case kDigitalRow: return g.J31clockm == 0;
        case kSecondsRow: return g.J31clockss == 1;
        case kDateRow: return g.J31clocksd == 1;
        default: return false;
    }
}

// clang-format off
constexpr ProgramMenus31 kProgramMenus31[] = {
    {.window = 7,  .menus = kCalculatorMenus, .greyed_now = calculator_greyed},
    {.window = 8,  .menus = kClockMenus,      .checked_now = clock_checked},
    {.window = 12, .menus = kNotepadMenus},
    {.window = 13, .menus = kMinesMenus},
    {.window = 18, .menus = kWriteMenus},
    {.window = 19, .menus = kTerminalMenus},
};
// clang-format on

bool is_line(const MenuRow& r) { return std::string_view(r.text) == "-"; }

}  // namespace

// Searches the table from the start, so a window number should appear in it once; a second entry
// would never be found. The result points into constant data that lasts as long as the program, so
// callers neither free it nor need to copy it.
const ProgramMenus31* program_menus31(int w) {
    const auto* it = std::ranges::find_if(kProgramMenus31, [w](const ProgramMenus31& p) { return p.window == w; });
    return it == std::end(kProgramMenus31) ? nullptr : it;
}

// The range test comes before the subtraction, so 0 or a negative number never turns into a huge
// index. For window 7, which has three menus, menu 2 gives index 1, the View menu, while 0 and 4
// give nullptr. An unknown window also gives nullptr.
const Menu31* program_menu31(int w, int menu) {
    const ProgramMenus31* p = program_menus31(w);
    if (p == nullptr || menu < 1 || menu > static_cast<int>(p->menus.size())) return nullptr;
    return &p->menus[static_cast<size_t>(menu - 1)];
}

// Walks the rows and advances the count only on real ones. In Notepad's Edit menu, row 1 passes
// Undo as 0, skips the line and returns Cut.
const MenuRow* menu_row31(const Menu31& m, int row) {
    if (row < 0) return nullptr;
    int i = 0;
    for (const MenuRow& r : m.rows) {
        if (is_line(r)) continue;
        // The comparison uses the count before it is raised, which is what makes the first real
        // row number 0.
        if (i++ == row) return &r;
    }
    return nullptr;
}

// Counts by the same test that menu_row31 skips by, so the valid rows are 0 up to this count less
// one.
int menu_row_count31(const Menu31& m) {
    return static_cast<int>(std::ranges::count_if(m.rows, [](const MenuRow& r) { return !is_line(r); }));
}

// Remembers whether a line was met since the last real row. In the Clock menu, row 2 (Set Font...)
// gives true because a line follows Digital, and row 1 gives false. A row the menu does not have
// gives false, even if the menu were to end in a line.
bool separator_above31(const Menu31& m, int row) {
    int i = 0;
    bool line = false;
    for (const MenuRow& r : m.rows) {
        if (is_line(r)) {
            line = true;
            continue;
        }
        if (i++ == row) return line;
        // Forgets the line once a row has passed below it; otherwise each later row would seem to
        // have one above it too.
        line = false;
    }
    return false;
}

// Greyed in the table wins over the state, so the program's condition can add greyed rows but
// cannot enable one fixed as greyed. With an empty calculator clipboard, window 7, menu 1, row 1
// is greyed by the condition alone. A window, menu or row that does not exist reads as not greyed.
bool menu_row_greyed31(const Game& g, int w, int menu, int row) {
    const Menu31* m = program_menu31(w, menu);
    const MenuRow* r = m ? menu_row31(*m, row) : nullptr;
    if (r == nullptr) return false;
    if (r->enabled == kGreyed) return true;
    const ProgramMenus31* p = program_menus31(w);
    // p needs no null test: a row was found above, which is possible only if the window is in the
    // table. greyed_now does need one, since most programs leave it unset.
    return p->greyed_now != nullptr && p->greyed_now(g, menu, row);
}

// Same order as for greying: a mark fixed in the table, such as Beginner in Minesweeper, shows
// whatever the state, and only an unmarked row is put to the program's condition. A row that does
// not exist reads as unchecked.
bool menu_row_checked31(const Game& g, int w, int menu, int row) {
    const Menu31* m = program_menu31(w, menu);
    const MenuRow* r = m ? menu_row31(*m, row) : nullptr;
    if (r == nullptr) return false;
    if (r->icon == kMark) return true;
    const ProgramMenus31* p = program_menus31(w);
    return p->checked_now != nullptr && p->checked_now(g, menu, row);
}

}  // namespace rd
