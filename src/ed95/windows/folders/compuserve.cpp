// The CompuServe service folder (window 46).
#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 58, .label = "Cs3kit",  .label_x = 31,  .box = kThreeItemBoxes[0], .size = "5.51MB"},
    {.column = 1, .row = 0, .icon = 48, .label = "Cssetup", .label_x = 103, .box = kThreeItemBoxes[1], .size = "111KB"},
};
// clang-format on

}  // namespace

constexpr FolderView kCompuServeView = {.items = kItems, .total_left = "2 object(s)", .total_right = "5.62MB"};

}  // namespace rd
