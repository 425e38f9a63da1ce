// The letters the 95 icon pictures are written in: the sixteen colours the 95
// icons were drawn with, plus the warm yellows of its folders.
#pragma once
#include "assets/pixel_art.h"

namespace rd::art {

// clang-format off
inline constexpr Ink kIcon95Inks[] = {
    {.letter = 'K', .colour = make_colour(0, 0, 0)},        // black
    {.letter = 'W', .colour = make_colour(255, 255, 255)},  // white
    {.letter = 'L', .colour = make_colour(192, 192, 192)},  // light grey
    {.letter = 'G', .colour = make_colour(128, 128, 128)},  // grey
    {.letter = 'D', .colour = make_colour(64, 64, 64)},     // dark grey
    {.letter = 'R', .colour = make_colour(255, 0, 0)},      // red
    {.letter = 'r', .colour = make_colour(128, 0, 0)},      // dark red
    {.letter = 'Y', .colour = make_colour(255, 255, 0)},    // yellow
    {.letter = 'y', .colour = make_colour(128, 128, 0)},    // olive
    {.letter = 'E', .colour = make_colour(0, 255, 0)},      // green
    {.letter = 'e', .colour = make_colour(0, 128, 0)},      // dark green
    {.letter = 'C', .colour = make_colour(0, 255, 255)},    // cyan
    {.letter = 'c', .colour = make_colour(0, 128, 128)},    // teal
    {.letter = 'B', .colour = make_colour(0, 0, 255)},      // blue
    {.letter = 'b', .colour = make_colour(0, 0, 128)},      // navy
    {.letter = 'M', .colour = make_colour(255, 0, 255)},    // magenta
    {.letter = 'm', .colour = make_colour(128, 0, 128)},    // purple
    {.letter = 'F', .colour = make_colour(255, 236, 139)},  // folder face
    {.letter = 'f', .colour = make_colour(204, 163, 51)},   // folder shade
    {.letter = 'N', .colour = make_colour(128, 64, 0)},     // brown
    {.letter = 'O', .colour = make_colour(255, 128, 0)},    // orange
    {.letter = 'S', .colour = make_colour(255, 204, 153)},  // skin
};
// clang-format on

}  // namespace rd::art
