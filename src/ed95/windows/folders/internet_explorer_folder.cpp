// Internet Explorer under Program Files (window 42).
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 12, .label = "Iexplore", .label_x = 25,  .box = {13, 78, 70, 88},     .size = "37.5KB"},
    {.column = 1, .row = 0, .icon = 57, .label = "Infinst",  .label_x = 105, .box = {98, 78, 138, 88},    .size = "67.5KB"},
    {.column = 2, .row = 0, .icon = 29, .label = "Ralicens", .label_x = 180, .box = {173, 78, 218, 88},   .size = "4.65KB"},
    {.column = 0, .row = 1, .icon = 29, .label = "Rareadme", .label_x = 21,  .box = {28, 154, 57, 164},   .size = "7.04KB"},
    {.column = 1, .row = 1, .icon = 28, .label = "Regexp",   .label_x = 103, .box = {93, 154, 146, 164},  .size = "20.5KB"},
    {.column = 2, .row = 1, .icon = 58, .label = "Swinst4",  .label_x = 182, .box = {165, 154, 222, 175}, .size = "985KB"},
};
// clang-format on

}  // namespace

// The right total is typed in but agrees with the items: 37.5 + 67.5 + 4.65 + 7.04 + 20.5 + 985 is
// 1122.19KB, or 1.10MB at 1024KB to the megabyte. Both totals are plain texts, so adding or
// resizing an item means editing them by hand. No item here names a command.
constexpr FolderView kInternetExplorerView = {
    .items = kItems, .total_left = "6 object(s)(plus 2 hidden)", .total_right = "1.10MB"};

}  // namespace rd
