// The four-pane window flag of the 95 Start button, in the icon letters
// (icon_palette.h): the Start button's picture, and the flag the property
// sheets' pictures show on a screen and a taskbar.
#pragma once
#include <string_view>

namespace rd::art {

// clang-format off
inline constexpr std::string_view kWindowFlag[] = {
    "......KKK.......",
    "....KKRRRK..K...",
    "...KRRRRRKKK....",
    "...KRRRRKEEEK...",
    "..KRRRRRKEEEK...",
    "..KRRRRKEEEEK...",
    "..KKKKKKEEEK....",
    "..KBBBKKKKKK....",
    ".KBBBBKYYYK.....",
    ".KBBBKYYYYK.....",
    ".KBBBKYYYK......",
    "KKKKKKYYYK......",
    ".....KKKK.......",
};
// clang-format on

}  // namespace rd::art
