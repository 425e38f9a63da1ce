// NetMeeting under Program Files (window 56), four to a row.
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 27, .label = "Received Files", .label_x = 15,  .box = cell_label_box(0, 0), .command = 69},
    {.column = 1, .row = 0, .icon = 30, .label = "Blip",           .label_x = 111, .box = cell_label_box(1, 0), .size = "20.7KB"},
    {.column = 2, .row = 0, .icon = 63, .label = "Cb32",           .label_x = 185, .box = cell_label_box(2, 0), .size = "297KB"},
    {.column = 3, .row = 0, .icon = 64, .label = "Conf",           .label_x = 263, .box = cell_label_box(3, 0), .size = "451KB"},
    {.column = 0, .row = 1, .icon = 28, .label = "Mnmalp",         .label_x = 26,  .box = cell_label_box(0, 1), .size = "5.03KB"},
    {.column = 1, .row = 1, .icon = 28, .label = "Mnmnet",         .label_x = 103, .box = cell_label_box(1, 1), .size = "4.35KB"},
    {.column = 2, .row = 1, .icon = 28, .label = "Mnmom",          .label_x = 180, .box = cell_label_box(2, 1), .size = "5.50KB"},
    {.column = 3, .row = 1, .icon = 28, .label = "Mnmshco",        .label_x = 255, .box = cell_label_box(3, 1), .size = "4.31KB"},
    {.column = 0, .row = 2, .icon = 28, .label = "Msconfft",       .label_x = 25,  .box = cell_label_box(0, 2), .size = "99.5KB"},
    {.column = 1, .row = 2, .icon = 29, .label = "Netmeet",        .label_x = 102, .box = cell_label_box(1, 2), .size = "22.0KB"},
    {.column = 2, .row = 2, .icon = 65, .label = "Obscure",        .label_x = 179, .box = cell_label_box(2, 2), .size = "3.08KB"},
    {.column = 3, .row = 2, .icon = 30, .label = "Ringin",         .label_x = 260, .box = cell_label_box(3, 2), .size = "9.79KB"},
    {.column = 0, .row = 3, .icon = 30, .label = "Type",           .label_x = 31,  .box = cell_label_box(0, 3), .size = "8.98KB"},
    {.column = 1, .row = 3, .icon = 66, .label = "Wb32",           .label_x = 108, .box = cell_label_box(1, 3), .size = "626KB"},
};
// clang-format on

}  // namespace

// The items fill three rows of four and then two cells of the last row, 3 * 4 + 2 = 14, the count
// in the left total. Each box is fetched by the item's own column and row, column first, so moving
// an item means changing both the fields and the call: cell_label_box(3, 1) reads
// kCellLabelBoxes[1][3], which is {251, 154, 294, 164}. The grid's fifth column stays unused.
// Received Files has a command and no size; the other 13 have a size and no command. Those sizes
// come to about 1.52MB, so the 3.60MB cannot be derived from the table.
constexpr FolderView kNetMeetingView = {
    .items = kItems, .total_left = "14 object(s)(plus 38 hidden)", .total_right = "3.60MB"};

}  // namespace rd
