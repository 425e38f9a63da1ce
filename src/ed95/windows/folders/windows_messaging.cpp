// Windows Messaging under Program Files (window 54). Its selected state always
// names the one file's size.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 43, .label = "MIset32", .label_x = 26, .box = {13, 78, 70, 88}},
};
// clang-format on

}  // namespace

constexpr FolderView kWindowsMessagingView = {.items = kItems,
                                              .total_left = "1 object(s)(plus 1 hidden)",
                                              .total_right = "66.5 KB",
                                              .selected_right = "40.6 KB"};

}  // namespace rd
