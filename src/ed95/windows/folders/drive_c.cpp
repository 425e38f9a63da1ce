// (C:) (window 6): the two folders that lead on, and four files that only select.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 27, .label = "Program Files",          .label_x = 15,  .box = {13, 78, 70, 88},     .command = 47},
    {.column = 1, .row = 0, .icon = 27, .label = "Windows",                .label_x = 100, .box = {98, 78, 138, 88},    .command = 48},
    {.column = 2, .row = 0, .icon = 28, .label = "Command",                .label_x = 175, .box = {173, 78, 218, 88},   .command = 50, .size = "91.6KB"},
    {.column = 0, .row = 1, .icon = 29, .label = "Netlog",                 .label_x = 30,  .box = {28, 154, 57, 164},   .size = "489 bytes"},
    {.column = 1, .row = 1, .icon = 30, .label = "Scandisk.log",           .label_x = 95,  .box = {93, 154, 146, 164},  .size = "448 bytes"},
    {.column = 2, .row = 1, .icon = 30, .label = "The Microsoft#     Sound", .label_x = 167, .box = {165, 154, 222, 175}, .size = "132KB"},
};
// clang-format on

}  // namespace

// Items with a command take two presses to open. The first press on Windows stores 2 as the
// selection, and the second finds 2 already stored and runs command 48. Program Files and Windows
// have no size, so their right pane is blank while selected. Label boxes are written out by hand
// here, so a changed label needs its box adjusted as well.
constexpr FolderView kDriveCView = {
    .items = kItems, .total_left = "6 object(s)(plus 11 hidden)", .total_right = "1.08 MB"};

}  // namespace rd
