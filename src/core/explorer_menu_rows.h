// The folder windows' View, Favorites, Tools and Help menus and the File
// menu that opens with "New", which 95's, NT 4.0's and XP's folders show
// alike (95's Favorites holds one row more).
#pragma once
#include "core/menu_rows.h"

namespace rd {

// clang-format off
inline constexpr MenuRow kExplorerView[] = {
    {.text = "Toolbars",          .shortcut = kCascade},
    {.text = "Status Bar"},
    {.text = "Explorer Bar",      .shortcut = kCascade},
    {.text = "-"},
    {.text = "Thumbnails"},
    {.text = "Tiles",             .icon = kMark},
    {.text = "Icons"},
    {.text = "List"},
    {.text = "Details"},
    {.text = "-"},
    {.text = "Arrange Icons By",  .shortcut = kCascade},
    {.text = "-"},
    {.text = "Choose Details..."},
    {.text = "Go To",             .shortcut = kCascade},
    {.text = "Refresh"},
};
inline constexpr MenuRow kExplorerFavorites[] = {
    {.text = "Add to Favorites..."},
    {.text = "Organize Favorites..."},
    {.text = "-"},
    {.text = "Links",               .shortcut = kCascade, .icon = 30},
    {.text = "Radio Station Guide", .icon = 29},
};
inline constexpr MenuRow kExplorerTools[] = {
    {.text = "Map Network Drive..."},
    {.text = "Disconnect Network Drive..."},
    {.text = "Synchronize..."},
    {.text = "-"},
    {.text = "Folder Options..."},
};
inline constexpr MenuRow kExplorerHelp[] = {
    {.text = "Help and Support Center"},
    {.text = "-"},
    {.text = "About Windows"},
};
inline constexpr MenuRow kExplorerFileWithNew[] = {
    {.text = "New",             .shortcut = kCascade},
    {.text = "-"},
    {.text = "Create Shortcut", .enabled = kGreyed},
    {.text = "Delete",          .enabled = kGreyed},
    {.text = "Rename",          .enabled = kGreyed},
    {.text = "Properties",      .enabled = kGreyed},
    {.text = "-"},
    {.text = "Close"},
};
// clang-format on

}  // namespace rd
