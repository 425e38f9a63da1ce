// Label boxes that several folder windows share: the boxes of the five-column
// grid (the Control Panel's and the wider program folders'), and the three
// boxes of the small three-item folders. A box is filled from (x1, y1) up to,
// not including, (x2, y2).
#pragma once
#include "ed95/windows/folders/folder_view.h"

namespace rd {

// clang-format off
inline constexpr Rect kCellLabelBoxes[4][5] = {
    {{17, 78, 67, 99},   {96, 78, 138, 99},   {166, 78, 222, 99},  {249, 78, 295, 88},  {334, 78, 366, 88}},
    {{28, 154, 53, 164}, {100, 154, 136, 164}, {179, 154, 215, 164}, {251, 154, 294, 164}, {331, 154, 369, 164}},
    {{29, 230, 58, 240}, {94, 230, 141, 240},  {177, 230, 216, 240}, {249, 230, 296, 240}, {336, 230, 365, 240}},
    {{26, 306, 59, 316}, {98, 306, 139, 327},  {177, 306, 210, 316}, {256, 306, 289, 316}, {336, 306, 365, 316}},
};

inline constexpr Rect kThreeItemBoxes[3] = {
    {11, 78, 86, 88},
    {108, 78, 130, 88},
    {14, 154, 73, 164},
};
// clang-format on

constexpr Rect cell_label_box(int column, int row) { return kCellLabelBoxes[row][column]; }

}  // namespace rd
