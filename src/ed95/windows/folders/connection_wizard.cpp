// ICW-Internet Connection Wizard under Program Files (window 55), four to a row.
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 61, .label = "Icwconn1",    .label_x = 22,  .box = cell_label_box(0, 0), .size = "121KB"},
    {.column = 1, .row = 0, .icon = 61, .label = "Icwconn2",    .label_x = 101, .box = cell_label_box(1, 0), .size = "102KB"},
    {.column = 2, .row = 0, .icon = 30, .label = "Icwip.dun",   .label_x = 176, .box = cell_label_box(2, 0), .size = "328 bytes"},
    {.column = 3, .row = 0, .icon = 30, .label = "Icwx25a.dun", .label_x = 247, .box = cell_label_box(3, 0), .size = "490 bytes"},
    {.column = 0, .row = 1, .icon = 30, .label = "Icwx25b.dun", .label_x = 17,  .box = cell_label_box(0, 1), .size = "547 bytes"},
    {.column = 1, .row = 1, .icon = 30, .label = "Icwx25c.dun", .label_x = 94,  .box = cell_label_box(1, 1), .size = "468 bytes"},
    {.column = 2, .row = 1, .icon = 62, .label = "Inetwiz",     .label_x = 183, .box = cell_label_box(2, 1), .size = "18.0KB"},
    {.column = 3, .row = 1, .icon = 62, .label = "Isignup",     .label_x = 260, .box = cell_label_box(3, 1), .size = "14.0KB"},
    {.column = 0, .row = 2, .icon = 61, .label = "Msicw",       .label_x = 31,  .box = cell_label_box(0, 2), .size = "189 bytes"},
    {.column = 1, .row = 2, .icon = 61, .label = "Msn",         .label_x = 113, .box = cell_label_box(1, 2), .size = "197 bytes"},
    {.column = 2, .row = 2, .icon = 30, .label = "Phone.icw",   .label_x = 176, .box = cell_label_box(2, 2), .size = "7.56KB"},
    {.column = 3, .row = 2, .icon = 30, .label = "State.icw",   .label_x = 254, .box = cell_label_box(3, 2), .size = "851 bytes"},
};
// clang-format on

}  // namespace

// Selection numbers follow the order of the table, which runs row by row, so an item's number is
// row * 4 + column + 1. Msn at column 1, row 2 is number 10, and selecting it puts "1 object(s)
// selected" and "197 bytes" in the panes. Reordering the entries changes which number means which
// file, though not where each is drawn, as that comes from its column and row. No entry has a
// command, so a second press on the selected file only clears the selection. The fifth grid column
// holds no item, and a press there clears the selection too.
constexpr FolderView kConnectionWizardView = {
    .items = kItems, .total_left = "12 object(s)(plus 1 hidden)", .total_right = "297KB"};

}  // namespace rd
