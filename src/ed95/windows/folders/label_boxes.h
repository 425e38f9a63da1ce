// Label boxes that several folder windows share: the boxes of the five-column
// grid (the Control Panel's and the wider program folders'), and the three
// boxes of the small three-item folders.
#pragma once
#include "ed95/windows/folders/folder_view.h"

namespace rd {

// clang-format off
inline constexpr ItemBox kCellLabelBoxes[4][5] = {
    {{17, 78, 66, 98},   {96, 78, 137, 98},   {166, 78, 221, 98},  {249, 78, 294, 87},  {334, 78, 365, 87}},
    {{28, 154, 52, 163}, {100, 154, 135, 163}, {179, 154, 214, 163}, {251, 154, 293, 163}, {331, 154, 368, 163}},
    {{29, 230, 57, 239}, {94, 230, 140, 239},  {177, 230, 215, 239}, {249, 230, 295, 239}, {336, 230, 364, 239}},
    {{26, 306, 58, 315}, {98, 306, 138, 326},  {177, 306, 209, 315}, {256, 306, 288, 315}, {336, 306, 364, 315}},
};

inline constexpr ItemBox kThreeItemBoxes[3] = {
    {11, 78, 85, 87},
    {108, 78, 129, 87},
    {14, 154, 72, 163},
};
// clang-format on

constexpr ItemBox cell_label_box(int column, int row) { return kCellLabelBoxes[row][column]; }

}  // namespace rd
