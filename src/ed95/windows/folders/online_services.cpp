// The desktop's Online Services folder (window 25): an information file and
// four sign-up shortcuts. Its items select; none opens.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 29, .label = "About the#  Online#Services",     .label_x = 23,  .box = {21, 78, 65, 109},   .size = "3.48KB"},
    {.column = 1, .row = 0, .icon = 46, .label = "AOL & Internet#   FREE Trial!",   .label_x = 89,  .box = {87, 78, 150, 99},   .size = "349 bytes"},
    {.column = 2, .row = 0, .icon = 47, .label = "   AT&T#WorldNet#  Signup",       .label_x = 178, .box = {176, 78, 217, 109}, .size = "390 bytes"},
    {.column = 0, .row = 1, .icon = 48, .label = "    Setup#CompuServe#      3.0",  .label_x = 16,  .box = {14, 154, 69, 185},  .size = "367 bytes"},
    {.column = 1, .row = 1, .icon = 49, .label = "Setup WOW!#     from#CompuServe", .label_x = 94,  .box = {92, 154, 148, 185}, .size = "410 bytes"},
};
// clang-format on

}  // namespace

constexpr FolderView kOnlineServicesView = {.items = kItems, .total_left = "5 object(s)", .total_right = "4.96KB"};

}  // namespace rd
