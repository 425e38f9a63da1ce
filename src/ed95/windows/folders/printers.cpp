// Printers (window 4): only the Add Printer Wizard; one status pane.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 5, .label = "Add Printer", .label_x = 19, .box = {17, 78, 66, 88}, .command = 41},
};
// clang-format on

}  // namespace

constexpr FolderView kPrintersView = {.items = kItems, .panes = kOnePane, .total_left = "1 object(s)"};

}  // namespace rd
