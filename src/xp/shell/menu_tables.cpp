/*
 * Holds the XP pop-up menus' rows as constant tables and copies one menu at a time into the row
 * arrays of Game. A menu is picked by its (table, selector) pair, and its rows replace those of
 * the menu filled before, so a reader of the arrays needs the right fill to have come just before.
 * The window menu alone gets a second pass, which greys rows by the window's state and swaps their
 * glyphs. The menu sets in menus.cpp hand JXPMD to the menu engine as their row filler.
 */
#include "xp/shell/menu_tables.h"

#include <iterator>

#include "core/game.h"
#include "core/explorer_menu_rows.h"
#include "core/menu_rows.h"
#include "core/window_menu.h"

namespace rd {

namespace {

// Shared by the rows that open a further menu, in the programs menu and in Accessories.
constexpr int kFolderIcon = 46;

// clang-format off
constexpr MenuRow kExplorerFile[] = {  // 0, 1
    {.text = "Create Shortcut", .enabled = kGreyed},
    {.text = "Delete",          .enabled = kGreyed},
    {.text = "Rename",          .enabled = kGreyed},
    {.text = "Properties",      .enabled = kGreyed},
    {.text = "-",               .enabled = kGreyed},
    {.text = "Close"},
};
// Twelve rows with the separators counted, the number that menu id 1 gives in kMenuPlaces. The
// count is kept by hand there, so a row added here needs the same change in that entry.
constexpr MenuRow kExplorerEdit[] = {  // 0, 2
    {.text = "Undo",              .enabled = kGreyed, .shortcut = "Ctrl+Z"},
    {.text = "-"},
    {.text = "Cut",               .enabled = kGreyed, .shortcut = "Ctrl+X"},
    {.text = "Copy",              .enabled = kGreyed, .shortcut = "Ctrl+C"},
    {.text = "Paste",             .enabled = kGreyed, .shortcut = "Ctrl+V"},
    {.text = "Paste Shortcut",    .enabled = kGreyed},
    {.text = "-"},
    {.text = "Copy To Folder...", .enabled = kGreyed},
    {.text = "Move To Folder...", .enabled = kGreyed},
    {.text = "-"},
    {.text = "Select All",        .shortcut = "Ctrl+A"},
    {.text = "Invert Selection"},
};
// Command numbers run on from this menu into kCardHelp: 1 to 4 here, 5 for About Solitaire. They
// are the row's command, not its position, so Deck... is row 3 but command 2.
constexpr MenuRow kCardGame[] = {  // 11, 1
    {.text = "Deal",       .command = 1, .shortcut = "F2"},
    {.text = "-"},
    {.text = "Undo",       .enabled = kGreyed},
    {.text = "Deck...",    .command = 2},
    {.text = "Options...", .command = 3},
    {.text = "-"},
    {.text = "Exit",       .command = 4},
};
constexpr MenuRow kCardHelp[] = {  // 11, 2
    {.text = "Contents",              .shortcut = "F1"},
    {.text = "Search for Help on..."},
    {.text = "How to Use Help"},
    {.text = "-"},
    {.text = "About Solitaire",       .command = 5},
};
// Rows 0, 3 and 4 follow the window's state (window_menu_state).
constexpr MenuRow kWindowMenu[] = {  // 1000, 1
    {.text = "Restore",  .icon = 32},
    {.text = "Move",     .enabled = kGreyed},
    {.text = "Size",     .enabled = kGreyed},
    {.text = "Minimize", .icon = 35},
    {.text = "Maximize", .icon = 38},
    {.text = "-"},
    {.text = "Close",    .command = kCommandClose, .shortcut = "Alt+F4", .icon = 40},
};
// Two fields do double duty: kCascade stands in the shortcut field in place of key text, and kMark
// in the icon field in place of an icon number.
constexpr MenuRow kTaskbarMenu[] = {  // 1000, 2
    {.text = "Toolbars",                  .shortcut = kCascade},
    {.text = "-"},
    {.text = "Cascade Windows",           .enabled = kGreyed},
    {.text = "Tile Windows Horizontally", .enabled = kGreyed},
    {.text = "Tile Windows Vertically",   .enabled = kGreyed},
    {.text = "Show Desktop"},
    {.text = "-"},
    {.text = "Task Manager"},
    {.text = "-"},
    {.text = "Lock the Taskbar",          .icon = kMark},
    {.text = "Properties"},
};
// On a kCascade row the command is the id of the menu to open, not a command to run: 900, 901 and
// 902 are ids in kMenuPlaces. On the other rows it is a number for the command bank, such as 84
// for the media player, so the two kinds of number must not overlap.
constexpr MenuRow kProgramsMenu[] = {  // 1001, 1
    {.text = "Set Program Access and Defaults", .icon = 43},
    {.text = "Windows Catalog",                 .icon = 44},
    {.text = "Windows Update",                  .icon = 45},
    {.text = "-"},
    {.text = "Accessories",                     .command = 900, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Games",                           .command = 901, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Startup",                         .command = 902, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Internet Explorer",               .icon = 47},
    {.text = "MSN",                             .icon = 48},
    {.text = "Outlook Express",                 .icon = 49},
    {.text = "Remote Assistance",               .icon = 50},
    {.text = "Windows Media Player",            .command = 84, .icon = 51},
    {.text = "Windows Messenger",               .command = 75, .icon = 52},
    {.text = "Windows Movie Maker",             .icon = 53},
};
// The third level hangs from here: 903 to 906 are again menu ids, and their places end at x 284,
// where this menu begins, so they open leftwards over the programs menu. System Tools, for one,
// starts at 121 and is 163 wide.
constexpr MenuRow kAccessories[] = {  // 1001, 2
    {.text = "Accessibility",                .command = 903, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Communications",               .command = 904, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Entertainment",                .command = 905, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "System Tools",                 .command = 906, .shortcut = kCascade, .icon = kFolderIcon},
    {.text = "Address Book",                 .icon = 63},
    {.text = "Calculator",                   .command = 72, .icon = 2},
    {.text = "Command Prompt",               .command = 82, .icon = 17},
    {.text = "Notepad",                      .command = 74, .icon = 11},
    {.text = "Paint",                        .command = 77, .icon = 13},
    {.text = "Program Compatibility Wizard", .icon = 64},
    {.text = "Remote Desktop Connection",    .icon = 65},
    {.text = "Synchronize",                  .icon = 66},
    {.text = "Tour Windows XP",              .icon = 67},
    {.text = "Windows Explorer",             .command = 90, .icon = 68},
    {.text = "Wordpad",                      .command = 87, .icon = 24},
};
// Minesweeper and Solitaire are the only rows here that carry a command.
constexpr MenuRow kGames[] = {  // 1001, 3
    {.text = "FreeCell",            .icon = 54},
    {.text = "Hearts",              .icon = 55},
    {.text = "Internet Backgammon", .icon = 56},
    {.text = "Internet Checkers",   .icon = 57},
    {.text = "Internet Hearts",     .icon = 58},
    {.text = "Internet Reversi",    .icon = 59},
    {.text = "Internet Spades",     .icon = 60},
    {.text = "Minesweeper",         .command = 70, .icon = 9},
    {.text = "Pinball",             .icon = 61},
    {.text = "Solitaire",           .command = 73, .icon = 10},
    {.text = "Solitaire Spider",    .icon = 62},
};
// Serves two places, menu ids 902 (Startup) and 907, so a change to it shows in both.
constexpr MenuRow kEmptyList[] = {  // 1001, 4
    {.text = "(Empty)"},
};
constexpr MenuRow kAccessibility[] = {  // 1001, 5
    {.text = "Accessibility Wizard", .icon = 69},
    {.text = "Magnifier",            .icon = 70},
    {.text = "Narrator",             .icon = 71},
    {.text = "On-Screen Keyboard",   .icon = 72},
    {.text = "Utility Manager",      .icon = 73},
};
// The width of menu id 904 is fixed at 152 in kMenuPlaces and does not follow the longest text
// here.
constexpr MenuRow kCommunications[] = {  // 1001, 6
    {.text = "HyperTerminal",                 .icon = 74},
    {.text = "Network Connections",           .command = 86, .icon = 22},
    {.text = "Network Setup Wizard",          .icon = 75},
    {.text = "New Connection Wizard",         .icon = 76},
    {.text = "Wireless Network Setup Wizard", .icon = 77},
};
// The media player row repeats command 84 and icon 51 from kProgramsMenu; change the two together.
constexpr MenuRow kEntertainment[] = {  // 1001, 7
    {.text = "Sound Recorder",       .icon = 78},
    {.text = "Volume Control",       .icon = 79},
    {.text = "Windows Media Player", .command = 84, .icon = 51},
};
constexpr MenuRow kSystemTools[] = {  // 1001, 8
    {.text = "Backup",                             .icon = 80},
    {.text = "Character Map",                      .icon = 81},
    {.text = "Disk Cleanup",                       .icon = 82},
    {.text = "Disk Defragmenter",                  .icon = 83},
    {.text = "Files and Settings Transfer Wizard", .icon = 84},
    {.text = "Scheduled Tasks",                    .icon = 85},
    {.text = "Security Center",                    .icon = 86},
    {.text = "System Information",                 .icon = 87},
    {.text = "System Restore",                     .icon = 88},
};

// A row array is reached only through its entry here, and each (table, selector) pair appears
// once. The explorer's File menu has two forms: (0, 1) without New and (1, 1) with it, used by
// menu ids 9 and 6.
constexpr MenuTable kTables[] = {
    {.table = 0,    .selector = 1, .rows = kExplorerFile},
    {.table = 0,    .selector = 2, .rows = kExplorerEdit},
    {.table = 0,    .selector = 3, .rows = kExplorerView},
    {.table = 0,    .selector = 4, .rows = kExplorerFavorites},
    {.table = 0,    .selector = 5, .rows = kExplorerTools},
    {.table = 0,    .selector = 6, .rows = kExplorerHelp},
    {.table = 1,    .selector = 1, .rows = kExplorerFileWithNew},
    {.table = 11,   .selector = 1, .rows = kCardGame},
    {.table = 11,   .selector = 2, .rows = kCardHelp},
    {.table = kWindowMenuTable, .selector = kWindowMenuSelector,  .rows = kWindowMenu},
    {.table = kWindowMenuTable, .selector = kTaskbarMenuSelector, .rows = kTaskbarMenu},
    {.table = kWindowMenuTable, .selector = kDesktopMenuSelector, .rows = kClassicDesktopMenuRows},
    {.table = 1001, .selector = 1, .rows = kProgramsMenu},
    {.table = 1001, .selector = 2, .rows = kAccessories},
    {.table = 1001, .selector = 3, .rows = kGames},
    {.table = 1001, .selector = 4, .rows = kEmptyList},
    {.table = 1001, .selector = 5, .rows = kAccessibility},
    {.table = 1001, .selector = 6, .rows = kCommunications},
    {.table = 1001, .selector = 7, .rows = kEntertainment},
    {.table = 1001, .selector = 8, .rows = kSystemTools},
};
// clang-format on
static_assert(std::size(kTables) == 20);
// Stops the build when a menu outgrows the row arrays in Game, rather than letting a fill run past
// them.
static_assert(fits_the_row_table(kTables));

// A row greyed by the window's state shows the greyed glyph, one frame below.
void window_menu_glyphs(Game& g) {
    // These are positions in kWindowMenu: Restore, Minimize and Maximize. A greyed Restore goes
    // from icon 32 to 31, which also takes it out of kLitIcons, so its glyph no longer lights up.
    // The step is relative, so it must run once per fill; a second run would give 30.
    for (int row : {0, 3, 4})
        if (g.JXPMDACT[row] == 0) g.JXPMDI[row] -= 1;
}

}  // namespace

void JXPMD(Game& g, int table, int selector) {
    // Must come first: it puts back the icon numbers from the table, which the glyph step below
    // then lowers.
    fill_menu_rows(g, kTables, table, selector);
    // Other menus keep the greying written in their rows.
    if (table == kWindowMenuTable && selector == kWindowMenuSelector) {
        // Sets the enabled flags that window_menu_glyphs reads, so the two calls cannot trade
        // places.
        window_menu_state(g);
        window_menu_glyphs(g);
    }
}

}  // namespace rd
