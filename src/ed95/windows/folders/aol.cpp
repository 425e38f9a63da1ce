// The Aol service folder (window 45).
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 46, .label = "Aolsetup", .label_x = 25,  .box = kThreeItemBoxes[0], .size = "48.5KB"},
    {.column = 1, .row = 0, .icon = 59, .label = "Setup25i", .label_x = 101, .box = kThreeItemBoxes[1], .size = "1.85MB"},
    {.column = 0, .row = 1, .icon = 46, .label = "Setup32",  .label_x = 26,  .box = kThreeItemBoxes[2], .size = "6.41MB"},
};
// clang-format on

}  // namespace

// Both totals are plain text that nothing adds up from the item sizes, so a change to the table
// needs a matching change here. Selecting Setup32, for example, replaces them with "1 object(s)
// selected" and "6.41MB".
constexpr FolderView kAolView = {.items = kItems, .total_left = "3 object(s)", .total_right = "8.32MB"};

}  // namespace rd
