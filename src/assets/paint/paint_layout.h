// Where Paint's colour box lies, and its colours: the picture JXPpaintcolor1
// is painted from this table and the window's presses are tested against it,
// so a cell always answers where it is drawn. Boxes are relative to the Paint
// window's corner; colours are numbers with blue in the high byte.
#pragma once
#include <array>
#include <cstddef>

#include "platform/rect.h"

namespace rd::paint_box {

// The colour box picture's top left.
constexpr int kPictureX = 3, kPictureY = 249;

constexpr int kColumns = 14, kRows = 2;
constexpr int kFirstCellX = 28, kCellPitch = 12, kCellSize = 9;
constexpr std::array<int, kRows> kRowTop = {248, 260};

// The hit box of cell `column` of `row`: a press lies strictly inside it.
constexpr Rect cell_box(int row, int column) {
    const int x = kFirstCellX + kCellPitch * column, y = kRowTop[static_cast<std::size_t>(row)];
    return {.x1 = x, .y1 = y, .x2 = x + kCellSize, .y2 = y + kCellSize};
}

// clang-format off
constexpr int kColours[kRows][kColumns] = {
    // black, grey, maroon, olive, green, teal, navy, purple, dull olive, dark teal, azure, dark azure, violet, brown
    {0,        8421504,  128, 32896, 32768, 8421376,  8388608,  8388736,  4227200, 4210688, 16744448, 8404992,  16711808, 16512},
    // white, silver, red, yellow, lime, cyan, blue, magenta, pale yellow, spring green, pale cyan, pale blue, rose, orange
    {16777215, 12632256, 255, 65535, 65280, 16776960, 16711680, 16711935, 8454143, 8453888, 16777088, 16744576, 8388863,  4227327},
};
// clang-format on

}  // namespace rd::paint_box
