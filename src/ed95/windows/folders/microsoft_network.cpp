// The Microsoft Network under Program Files (window 47).
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 27, .label = "Temp",     .label_x = 30,  .box = {13, 78, 70, 88},    .command = 73},
    {.column = 1, .row = 0, .icon = 60, .label = "Msnsig13", .label_x = 100, .box = {98, 78, 138, 88},   .size = "252KB"},
    {.column = 0, .row = 1, .icon = 29, .label = "Msnver",   .label_x = 27,  .box = {28, 154, 57, 164},  .size = "4 bytes"},
    {.column = 1, .row = 1, .icon = 60, .label = "Signup",   .label_x = 104, .box = {93, 154, 146, 164}, .size = "212KB"},
};
// clang-format on

}  // namespace

// The totals cover more than the table and cannot be worked out from it: the listed sizes, 252KB,
// 212KB and 4 bytes, come to about 464KB, well under 1.16MB. Temp is the one item with a command,
// and it has no size.
constexpr FolderView kMicrosoftNetworkView = {
    .items = kItems, .total_left = "4 object(s)(plus 13 hidden)", .total_right = "1.16MB"};

}  // namespace rd
