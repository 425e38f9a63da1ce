/*
 * Holds the rows of the pop-up menus as constant arrays and copies the requested one into the
 * game's row table. kMenuTables ties each array to a (table, selector) pair, which JNT4MD hands to
 * fill_menu_rows. Rows that depend on live state are patched afterwards, directly in that row
 * table: the window menu by window_menu_state and the clock menu by clock_marks. The order
 * matters, because filling resets the rows first and would wipe earlier patches. Positions, widths
 * and row counts are kept apart, in the kMenuPlaces table of menus.cpp, so the two have to agree.
 */
#include "nt4/desktop/menu_tables.h"

#include "core/game.h"
#include "core/explorer_menu_rows.h"
#include "core/menu_rows.h"
#include "core/window_menu.h"

namespace rd {

namespace {

// clang-format off
constexpr MenuRow kIconMenu[] = {  // 0, 1
    {.text = "Create Shortcut", .enabled = kGreyed},
    {.text = "Delete",          .enabled = kGreyed},
    {.text = "Rename",          .enabled = kGreyed},
    {.text = "Properties",      .enabled = kGreyed},
    {.text = "-"},
    {.text = "Close"},
};
// The desktop's "Properties" would ask for the display's settings, which
// this edition has no window for: the row does nothing.
constexpr MenuRow kDesktopMenu[] = {  // 0, 2
    {.text = "Arrange Icons",  .shortcut = kCascade},
    {.text = "Line up Icons"},
    {.text = "-"},
    {.text = "Paste",          .enabled = kGreyed},
    {.text = "Paste Shortcut", .enabled = kGreyed},
    {.text = "-"},
    {.text = "New",            .shortcut = kCascade},
    {.text = "-"},
    {.text = "Properties"},
};
// Commands 1 to 4 here, 6 to 9 in the clock menu and the program numbers in the Start cascades do
// not overlap. Menu 7 draws these rows and gives its count as 7, separators included, so a row
// added here needs that count raised too.
constexpr MenuRow kCardGameMenu[] = {  // 11, 1
    {.text = "Deal",       .command = 1},
    {.text = "-"},
    {.text = "Undo",       .enabled = kGreyed},
    {.text = "Deck...",    .command = 2},
    {.text = "Options...", .command = 3},
    {.text = "-"},
    {.text = "Exit",       .command = 4},
};
// No row carries a command or is greyed, so the entries look enabled although none of them names
// an action.
constexpr MenuRow kCardHelpMenu[] = {  // 11, 2
    {.text = "Contents"},
    {.text = "Search for Help on..."},
    {.text = "How to Use Help"},
    {.text = "-"},
    {.text = "About Solitaire"},
};
// The marks follow the clock's settings (clock_marks).
constexpr MenuRow kClockMenu[] = {  // 12, 1
    {.text = "Analog",  .command = 9},
    {.text = "Digital", .command = 6},
    {.text = "-"},
    {.text = "Set Font..."},
    {.text = "-"},
    {.text = "GMT"},
    {.text = "No Title"},
    {.text = "-"},
    {.text = "Seconds", .command = 7},
    {.text = "Date",    .command = 8},
    {.text = "-"},
    {.text = "About Clock..."},
};
// On a cascade row the command is the id of the menu it opens, looked up in kMenuPlaces. For
// example, Accessories has 900, whose place names selector 2 of table 1001, which is
// kAccessoriesMenu. The two Startup rows need separate ids, 901 and 903, because their submenus
// open at different heights, though both show the same rows.
constexpr MenuRow kProgramsMenu[] = {  // 1001, 1
    {.text = "Accessories",                   .command = 900, .shortcut = kCascade, .icon = 1},
    {.text = "Startup",                       .command = 901, .shortcut = kCascade, .icon = 1},
    {.text = "Books Online",                  .command = 23,                        .icon = 39},
    {.text = "Command Prompt",                                                      .icon = 40},
    {.text = "Windows NT Explorer",                                                 .icon = 41},
    {.text = "-"},
    {.text = "Administrative Tools (Common)", .command = 902, .shortcut = kCascade, .icon = 42},
    {.text = "Startup",                       .command = 903, .shortcut = kCascade, .icon = 42},
};
// Commands 904, 905 and 906 lead to selectors 12, 4 and 5. Those submenus have fixed screen
// positions, so moving the first three rows means changing the y of their places as well. The
// place of menu 900 counts 16 rows, the length of this array.
constexpr MenuRow kAccessoriesMenu[] = {  // 1001, 2
    {.text = "Games",              .command = 904, .shortcut = kCascade, .icon = 1},
    {.text = "Hyperterminal",      .command = 905, .shortcut = kCascade, .icon = 1},
    {.text = "Multimedia",         .command = 906, .shortcut = kCascade, .icon = 1},
    {.text = "Calculator",         .command = 24, .icon = 6},
    {.text = "Character Map",      .command = 27, .icon = 7},
    {.text = "Chat",               .command = 26, .icon = 2},
    {.text = "Clipboard Viewer",   .command = 29, .icon = 8},
    {.text = "Clock",              .command = 41, .icon = 9},
    {.text = "Dial-Up Networking", .command = 28, .icon = 44},
    {.text = "Imaging",            .command = 30, .icon = 12},
    {.text = "Notepad",            .command = 31, .icon = 45},
    {.text = "Object Packager",    .command = 32, .icon = 14},
    {.text = "Paint",              .command = 33, .icon = 15},
    {.text = "Phone Dialer",       .command = 34, .icon = 21},
    {.text = "Telnet",             .command = 35, .icon = 46},
    {.text = "WordPad",            .command = 36, .icon = 18},
};
// Shared by menus 901, 903 and 1003: a change here shows in all three, and each of their places
// counts one row.
constexpr MenuRow kEmptyMenu[] = {  // 1001, 3
    {.text = "(Empty)", .enabled = kGreyed},
};
// The rows have an icon but no command; the cascade itself is menu 905, with a count of 6.
constexpr MenuRow kHyperterminalMenu[] = {  // 1001, 4
    {.text = "AT&T Mail",         .icon = 47},
    {.text = "CompuServe",        .icon = 48},
    {.text = "HyperTerminal",     .icon = 49},
    {.text = "HyperTerminal BBS", .icon = 50},
    {.text = "MCI Mail",          .icon = 51},
    {.text = "Microsoft BBS",     .icon = 52},
};
constexpr MenuRow kMultimediaMenu[] = {  // 1001, 5
    {.text = "CD Player",      .command = 38, .icon = 25},
    {.text = "Media Player",   .command = 39, .icon = 27},
    {.text = "Sound Recorder", .command = 42, .icon = 31},
    {.text = "Volume Control", .command = 43, .icon = 33},
};
// The 13 rows match the count in the place of menu 902, whose y of 308 is chosen for that height;
// a longer list needs both changed.
constexpr MenuRow kAdministrativeMenu[] = {  // 1001, 7
    {.text = "Administrative Wizards",       .icon = 58},
    {.text = "Backup",                       .icon = 59},
    {.text = "Disk Administrator",           .icon = 60},
    {.text = "Event Viewer",                 .icon = 61},
    {.text = "License Manager",              .icon = 62},
    {.text = "Migration Tool for NetWare",   .icon = 63},
    {.text = "Network Client Administrator", .icon = 64},
    {.text = "Performance Monitor",          .icon = 65},
    {.text = "Remote Access Admin",          .icon = 66},
    {.text = "Server Manager",               .icon = 67},
    {.text = "System Policy Editor",         .icon = 68},
    {.text = "User Manager for Domains",     .icon = 69},
    {.text = "Windows NT Diagnostics",       .icon = 70},
};
constexpr MenuRow kSettingsMenu[] = {  // 1001, 10
    {.text = "Control Panel", .icon = 53},
    {.text = "Printers",      .icon = 54},
    {.text = "Taskbar...",    .icon = 55},
};
constexpr MenuRow kFindMenu[] = {  // 1001, 11
    {.text = "Files or Folders...", .icon = 56},
    {.text = "Computer...",         .icon = 57},
};
// Reached through command 904 of the Accessories rows, not through the selector number 12 or the
// position in kMenuTables.
constexpr MenuRow kGamesMenu[] = {  // 1001, 12
    {.text = "FreeCell",    .command = 37, .icon = 22},
    {.text = "Minesweeper", .command = 52, .icon = 23},
    {.text = "Pinball",     .command = 21, .icon = 24},
    {.text = "Solitaire",   .command = 51, .icon = 3},
};

// The pair is the key, not the position: table 1001 has no selector 6, 8 or 9, and table 0 mixes
// the desktop's menus with Explorer's. A new menu needs an entry here for its rows and one in
// kMenuPlaces with the same pair for its place.
constexpr MenuTable kMenuTables[] = {
    {.table = 0,    .selector = 1,  .rows = kIconMenu},
    {.table = 0,    .selector = 2,  .rows = kDesktopMenu},
    {.table = 0,    .selector = 3,  .rows = kExplorerView},
    {.table = 0,    .selector = 4,  .rows = kExplorerFavorites},
    {.table = 0,    .selector = 5,  .rows = kExplorerTools},
    {.table = 0,    .selector = 6,  .rows = kExplorerHelp},
    {.table = 1,    .selector = 1,  .rows = kExplorerFileWithNew},
    {.table = 11,   .selector = 1,  .rows = kCardGameMenu},
    {.table = 11,   .selector = 2,  .rows = kCardHelpMenu},
    {.table = 12,   .selector = 1,  .rows = kClockMenu},
    {.table = kWindowMenuTable, .selector = kWindowMenuSelector,  .rows = kClassicWindowMenuRows},
    {.table = kWindowMenuTable, .selector = kTaskbarMenuSelector, .rows = kClassicTaskbarMenuRows},
    {.table = kWindowMenuTable, .selector = kDesktopMenuSelector, .rows = kClassicDesktopMenuRows},
    {.table = 1001, .selector = 1,  .rows = kProgramsMenu},
    {.table = 1001, .selector = 2,  .rows = kAccessoriesMenu},
    {.table = 1001, .selector = 3,  .rows = kEmptyMenu},
    {.table = 1001, .selector = 4,  .rows = kHyperterminalMenu},
    {.table = 1001, .selector = 5,  .rows = kMultimediaMenu},
    {.table = 1001, .selector = 7,  .rows = kAdministrativeMenu},
    {.table = 1001, .selector = 10, .rows = kSettingsMenu},
    {.table = 1001, .selector = 11, .rows = kFindMenu},
    {.table = 1001, .selector = 12, .rows = kGamesMenu},
};
// clang-format on
static_assert(fits_the_row_table(kMenuTables));

constexpr int kClockTable = 12;
// Zero-based positions in kClockMenu, with separators counted: Seconds comes after three
// separators and five other rows, hence 8. Inserting or moving a row there shifts these numbers,
// and the marks would land on the wrong rows.
constexpr int kAnalogRow = 0, kDigitalRow = 1, kSecondsRow = 8, kDateRow = 9;

// Sets each of the four rows explicitly, to kMark or to -1 for no mark. With J31clockm 0,
// J31clockss 1 and J31clocksd 0, rows 1 and 8 are marked while 0 and 9 get -1. Analog and Digital
// test the same field for different values, so they are never marked together.
void clock_marks(Game& g) {
    const auto mark = [&g](int row, bool on) { g.JXPMDI[row] = on ? kMark : -1; };
    mark(kAnalogRow, g.J31clockm == 1);
    mark(kDigitalRow, g.J31clockm == 0);
    mark(kSecondsRow, g.J31clockss == 1);
    mark(kDateRow, g.J31clocksd == 1);
}

}  // namespace

void JNT4MD(Game& g, int table, int selector) {
    // When the fill reports failure, the state steps are skipped, so they do not write onto rows
    // that belong to no menu.
    if (!fill_menu_rows(g, kMenuTables, table, selector)) return;
    // Both numbers are tested because the taskbar and desktop menus share this table and must not
    // get the window's state. The clock's table has a single menu, so its number is enough below.
    if (table == kWindowMenuTable && selector == kWindowMenuSelector) window_menu_state(g);
    if (table == kClockTable) clock_marks(g);
}

}  // namespace rd
