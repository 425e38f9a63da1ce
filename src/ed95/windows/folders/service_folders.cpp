// Online Services under Program Files (window 44): one folder per service.
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 27, .label = "Aol",        .label_x = 35,  .box = kThreeItemBoxes[0], .command = 70},
    {.column = 1, .row = 0, .icon = 27, .label = "At&t",       .label_x = 109, .box = kThreeItemBoxes[1], .command = 71},
    {.column = 0, .row = 1, .icon = 27, .label = "CompuServe", .label_x = 16,  .box = kThreeItemBoxes[2], .command = 72},
};
// clang-format on

}  // namespace

constexpr FolderView kServiceFoldersView = {.items = kItems, .total_left = "3 object(s)", .total_right = "0 bytes"};

}  // namespace rd
