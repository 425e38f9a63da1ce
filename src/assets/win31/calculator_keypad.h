// The 3.1 Calculator's keypad: where each key lies in the picture J31calc,
// its caption and caption colour. The picture is painted from this table and
// the window's presses are tested against it, so a key answers where it is
// drawn. Places are relative to the picture's top left.
#pragma once
#include <string_view>

namespace rd::keypad31 {

// The picture's top left in the Calculator window, and its size.
inline constexpr int kPictureX = 5, kPictureY = 59;
inline constexpr int kPictureW = 168, kPictureH = 117;
inline constexpr int kKeyH = 19;

struct Key {
    int x, y, w;
    std::string_view caption;
    int colour;
};

// Caption colours: clearing keys in dark red, memory keys and operators in
// red, digits in blue, functions in dark blue.
inline constexpr int kDarkRed = 128, kRed = 255, kBlue = 16711680, kDarkBlue = 8388608;

// The well the memory mark "M" shows in, at the end of the clearing keys.
inline constexpr int kMemoryWellX = 130, kMemoryWellY = 4, kMemoryWellW = 20;

// clang-format off
inline constexpr Key kKeys[] = {
    {.x = 37,  .y = 4,  .w = 29, .caption = "Back", .colour = kDarkRed},
    {.x = 68,  .y = 4,  .w = 29, .caption = "CE",   .colour = kDarkRed},
    {.x = 99,  .y = 4,  .w = 29, .caption = "C",    .colour = kDarkRed},

    {.x = 5,   .y = 28, .w = 25, .caption = "MC",   .colour = kRed},
    {.x = 37,  .y = 28, .w = 24, .caption = "7",    .colour = kBlue},
    {.x = 63,  .y = 28, .w = 24, .caption = "8",    .colour = kBlue},
    {.x = 89,  .y = 28, .w = 24, .caption = "9",    .colour = kBlue},
    {.x = 115, .y = 28, .w = 24, .caption = "/",    .colour = kRed},
    {.x = 141, .y = 28, .w = 24, .caption = "sqrt", .colour = kDarkBlue},

    {.x = 5,   .y = 50, .w = 25, .caption = "MR",   .colour = kRed},
    {.x = 37,  .y = 50, .w = 24, .caption = "4",    .colour = kBlue},
    {.x = 63,  .y = 50, .w = 24, .caption = "5",    .colour = kBlue},
    {.x = 89,  .y = 50, .w = 24, .caption = "6",    .colour = kBlue},
    {.x = 115, .y = 50, .w = 24, .caption = "*",    .colour = kRed},
    {.x = 141, .y = 50, .w = 24, .caption = "%",    .colour = kDarkBlue},

    {.x = 5,   .y = 72, .w = 25, .caption = "MS",   .colour = kRed},
    {.x = 37,  .y = 72, .w = 24, .caption = "1",    .colour = kBlue},
    {.x = 63,  .y = 72, .w = 24, .caption = "2",    .colour = kBlue},
    {.x = 89,  .y = 72, .w = 24, .caption = "3",    .colour = kBlue},
    {.x = 115, .y = 72, .w = 24, .caption = "-",    .colour = kRed},
    {.x = 141, .y = 72, .w = 24, .caption = "1/x",  .colour = kDarkBlue},

    {.x = 5,   .y = 94, .w = 25, .caption = "M+",   .colour = kRed},
    {.x = 37,  .y = 94, .w = 24, .caption = "0",    .colour = kBlue},
    {.x = 63,  .y = 94, .w = 24, .caption = "+/-",  .colour = kBlue},
    {.x = 89,  .y = 94, .w = 24, .caption = ".",    .colour = kBlue},
    {.x = 115, .y = 94, .w = 24, .caption = "+",    .colour = kRed},
    {.x = 141, .y = 94, .w = 24, .caption = "=",    .colour = kRed},
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);

}  // namespace rd::keypad31
