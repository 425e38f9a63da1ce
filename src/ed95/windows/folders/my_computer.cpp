// My Computer (window 2): the drives, Control Panel and Printers.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 0, .label = "3 1/2 Floppy (A:)", .label_x = 13,  .box = {11, 78, 86, 88},    .command = 100},
    {.column = 1, .row = 0, .icon = 1, .label = "(C:)",              .label_x = 110, .box = {108, 78, 130, 88},   .command = 37,
     .size = "Free Space: 410MB,...", .size_maximised = "Free Space: 410MB, Capacity: 499MB"},
    {.column = 2, .row = 0, .icon = 2, .label = "(D:)",              .label_x = 187, .box = {185, 78, 207, 88},   .command = 101},
    {.column = 0, .row = 1, .icon = 3, .label = "Control Panel",     .label_x = 16,  .box = {14, 154, 73, 164},   .command = 34},
    {.column = 1, .row = 1, .icon = 4, .label = "Printers",          .label_x = 105, .box = {103, 154, 138, 164}, .command = 35},
};
// clang-format on

}  // namespace

// The left total repeats the length of kItems as text, so a sixth item needs it changed too. No
// right total is given. Only (C:) has a size, in two texts: a short one, and a longer one for the
// maximised window that adds the capacity. Each of the five items carries a command.
constexpr FolderView kMyComputerView = {.items = kItems, .total_left = "5 object(s)"};

}  // namespace rd
