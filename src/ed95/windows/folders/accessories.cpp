// Accessories under Program Files (window 41).
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 27, .label = "HyperTerminal", .label_x = 13,  .box = kThreeItemBoxes[0]},
    {.column = 1, .row = 0, .icon = 55, .label = "Mspaint",       .label_x = 103, .box = kThreeItemBoxes[1], .size = "304KB"},
    {.column = 0, .row = 1, .icon = 56, .label = "Wordpad",       .label_x = 24,  .box = kThreeItemBoxes[2], .size = "179KB"},
};
// clang-format on

}  // namespace

// The folder_tables.h include matters for linkage: its extern declaration is what makes this
// constexpr object visible to other source files. The totals are fixed text, and HyperTerminal
// gives no size, so its right pane is blank while selected.
constexpr FolderView kAccessoriesView = {
    .items = kItems, .total_left = "3 object(s)(plus 4 hidden)", .total_right = "762KB"};

}  // namespace rd
