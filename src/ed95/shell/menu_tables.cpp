/*
 * Holds the rows of the 95 menus as constant lists and picks one by a pair of numbers, table and
 * selector. J95MD first offers the pair to the shared classic menus and looks in kMenuTables only
 * if they do not take it. Table 1001 forms a tree: a cascade row there carries the number of the
 * menu it leads to as its command, while its other rows with a command carry one that starts
 * something. The lists are only data, so what a command does is decided where it is run.
 */
#include "ed95/shell/menu_tables.h"

#include "core/game.h"
#include "core/explorer_menu_rows.h"
#include "core/menu_rows.h"
#include "core/window_menu.h"
#include "ed95/shell/command_bank.h"

namespace rd {

namespace {

// clang-format off

// Table 0.
constexpr MenuRow kFolderFileMenu[] = {  // selector 1, menu 9
    {.text = "Create Shortcut", .enabled = kGreyed},
    {.text = "Delete",          .enabled = kGreyed},
    {.text = "Rename",          .enabled = kGreyed},
    {.text = "Properties",      .enabled = kGreyed},
    {.text = "-"},
    {.text = "Close"},
};
// Arrange Icons and New carry the cascade mark but no menu number, unlike the cascades of table
// 1001. Properties is the only row here with a command.
constexpr MenuRow kDesktopMenu[] = {  // selector 2, menu 1
    {.text = "Arrange Icons",  .shortcut = kCascade},
    {.text = "Line up Icons"},
    {.text = "-"},
    {.text = "Paste",          .enabled = kGreyed},
    {.text = "Paste Shortcut", .enabled = kGreyed},
    {.text = "-"},
    {.text = "New",            .shortcut = kCascade},
    {.text = "-"},
    {.text = "Properties",     .command = 39},
};
// These rows have pictures but no commands, so choosing one has no command number to pass on.
constexpr MenuRow kFavoritesMenu[] = {  // selector 4, menu 3
    {.text = "Add to Favorites..."},
    {.text = "Organize Favorites..."},
    {.text = "-"},
    {.text = "Links",               .shortcut = kCascade, .icon = 30},
    {.text = "www.msn.com",         .icon = 29},
    {.text = "Radio Station Guide", .icon = 29},
};

// Table 11: the card game.
constexpr MenuRow kGameMenu[] = {  // selector 1, menu 7
    {.text = "Deal",       .command = 1},
    {.text = "-"},
    {.text = "Undo",       .enabled = kGreyed},
    {.text = "Deck...",    .command = 2},
    {.text = "Options...", .command = 3},
    {.text = "-"},
    {.text = "Exit",       .command = 4},
};
// Kept apart from kGameMenu because each menu of the card game window has its own selector in
// table 11.
constexpr MenuRow kCardHelpMenu[] = {  // selector 2, menu 8
    {.text = "Help Topics"},
    {.text = "-"},
    {.text = "About Solitaire"},
};

// Table 1001: the Start tree. The ActiveMovie rows, "Taskbar..." and "Files or
// Folders..." open their windows (63, 60, 62 and 61), as they did on the real
// system; FreeCell, Hearts, the online services and Readme have no window.
constexpr MenuRow kProgramsMenu[] = {  // selector 1, menu 1002
    {.text = "Accessories",          .command = 900, .shortcut = kCascade, .icon = 21},
    {.text = "Online Services",      .command = 905, .shortcut = kCascade, .icon = 21},
    {.text = "StartUp",              .command = 906, .shortcut = kCascade, .icon = 21},
    {.text = "Internet Explorer",    .command = 21,                        .icon = 20},
    {.text = "Internet Mail",        .command = 53,                        .icon = 19},
    {.text = "Internet News",        .command = 54,                        .icon = 18},
    {.text = "Microsoft NetMeeting", .command = 55,                        .icon = 17},
    {.text = "MS-DOS Prompt",        .command = 22,                        .icon = 10},
    {.text = "Windows Explorer",     .command = 23,                        .icon = 16},
};
// Reached from the Accessories row of kProgramsMenu, whose command 900 is this menu's number. In
// the same way Games carries 901 and leads to kGamesMenu. The numbers from 900 up are menus and
// the small ones below are programs, so a new program must not take a number in the menu range.
constexpr MenuRow kAccessoriesMenu[] = {  // selector 2, menu 900
    {.text = "Games",          .command = 901, .shortcut = kCascade, .icon = 21},
    {.text = "Internet Tools", .command = 902, .shortcut = kCascade, .icon = 21},
    {.text = "Multimedia",     .command = 903, .shortcut = kCascade, .icon = 21},
    {.text = "System Tools",   .command = 904, .shortcut = kCascade, .icon = 21},
    {.text = "Calculator",     .command = 24,                        .icon = 9},
    {.text = "HyperTerminal",  .command = 25,                        .icon = 22},
    {.text = "Imaging",        .command = 26,                        .icon = 8},
    {.text = "Notepad",        .command = 27,                        .icon = 23},
    {.text = "Paint",          .command = 28,                        .icon = 25},
    {.text = "Phone Dialer",   .command = 29,                        .icon = 11},
    {.text = "WordPad",        .command = 30,                        .icon = 26},
};
// The selector breaks the pattern of its neighbours. Menus 900 and 902 to 909 have their number
// less 898 as selector, so 902 gives 4, but 901 has 12 and not 3. Table 1001 has no selector 3.
constexpr MenuRow kGamesMenu[] = {  // selector 12, menu 901
    {.text = "FreeCell",                     .icon = 27},
    {.text = "Hearts",                       .icon = 28},
    {.text = "Minesweeper",  .command = 52,  .icon = 29},
    {.text = "Solitaire",    .command = 51,  .icon = 30},
};
// Internet Explorer is also listed in kProgramsMenu with the same command 21 and icon 20, so a
// change to one row should be made in both.
constexpr MenuRow kInternetToolsMenu[] = {  // selector 4, menu 902
    {.text = "Get on the Internet", .command = 49, .icon = 31},
    {.text = "Internet Explorer",   .command = 21, .icon = 20},
};
constexpr MenuRow kMultimediaMenu[] = {  // selector 5, menu 903
    {.text = "ActiveMovie Control",    .command = kCommandActiveMovieControl,  .icon = 32},
    {.text = "ActiveMovie File Types", .command = kCommandActiveMovieSettings, .icon = 32},
    {.text = "CD Player",              .command = 87,                          .icon = 33},
    {.text = "Media Player",           .command = 86,                          .icon = 34},
};
constexpr MenuRow kSystemToolsMenu[] = {  // selector 6, menu 904
    {.text = "Disk Defragmenter", .command = 32, .icon = 6},
    {.text = "ScanDisk",          .command = 31, .icon = 4},
};
constexpr MenuRow kOnlineServicesMenu[] = {  // selector 7, menu 905
    {.text = "AOL & Internet FREE Trial!", .icon = 35},
    {.text = "AT&T WorldNet Signup",       .icon = 36},
    {.text = "Setup CompuServe 3.0",       .icon = 37},
    {.text = "Setup WOW! from CompuServe", .icon = 38},
};
// A single greyed row stands in for an empty folder, so the menu still has something to show.
constexpr MenuRow kStartUpMenu[] = {  // selector 8, menu 906
    {.text = "(Empty)", .enabled = kGreyed},
};
constexpr MenuRow kDocumentsMenu[] = {  // selector 9, menu 907
    {.text = "Readme", .icon = 13},
};
// No cascade row in this file leads to menus 907, 908 and 909, so the Documents, Settings and Find
// menus are opened by their numbers from elsewhere.
constexpr MenuRow kSettingsMenu[] = {  // selector 10, menu 908
    {.text = "Control Panel", .command = 34,                        .icon = 2},
    {.text = "Printers",      .command = 35,                        .icon = 1},
    {.text = "Taskbar...",    .command = kCommandTaskbarProperties, .icon = 39},
};
constexpr MenuRow kFindMenu[] = {  // selector 11, menu 909
    {.text = "Files or Folders...", .command = kCommandFindFiles, .icon = 40},
};

// The pair of table and selector is the key, and no pair occurs twice, so each list can be reached
// without regard to order. A new list has no effect until it has an entry here. The kExplorer rows
// come from a core header, so editing them there can reach beyond this table. The assertion below
// checks the size at compile time, so a menu that grows too long stops the build.
constexpr MenuTable kMenuTables[] = {
    {.table = 0,    .selector = 1,  .rows = kFolderFileMenu},
    {.table = 0,    .selector = 2,  .rows = kDesktopMenu},
    {.table = 0,    .selector = 3,  .rows = kExplorerView},
    {.table = 0,    .selector = 4,  .rows = kFavoritesMenu},
    {.table = 0,    .selector = 5,  .rows = kExplorerTools},
    {.table = 0,    .selector = 6,  .rows = kExplorerHelp},
    {.table = 1,    .selector = 1,  .rows = kExplorerFileWithNew},
    {.table = 11,   .selector = 1,  .rows = kGameMenu},
    {.table = 11,   .selector = 2,  .rows = kCardHelpMenu},
    {.table = 1001, .selector = 1,  .rows = kProgramsMenu},
    {.table = 1001, .selector = 2,  .rows = kAccessoriesMenu},
    {.table = 1001, .selector = 12, .rows = kGamesMenu},
    {.table = 1001, .selector = 4,  .rows = kInternetToolsMenu},
    {.table = 1001, .selector = 5,  .rows = kMultimediaMenu},
    {.table = 1001, .selector = 6,  .rows = kSystemToolsMenu},
    {.table = 1001, .selector = 7,  .rows = kOnlineServicesMenu},
    {.table = 1001, .selector = 8,  .rows = kStartUpMenu},
    {.table = 1001, .selector = 9,  .rows = kDocumentsMenu},
    {.table = 1001, .selector = 10, .rows = kSettingsMenu},
    {.table = 1001, .selector = 11, .rows = kFindMenu},
};

// clang-format on
static_assert(fits_the_row_table(kMenuTables));

}  // namespace

void J95MD(Game& g, int table, int selector) {
    // The order gives the shared menus priority: when fill_classic_window_menus returns true,
    // kMenuTables is not consulted, so an entry here for a pair it already handles would never be
    // used. The caller gets no result, so it cannot tell from this call whether either source knew
    // the pair.
    if (!fill_classic_window_menus(g, table, selector)) fill_menu_rows(g, kMenuTables, table, selector);
}

}  // namespace rd
