// The six icons of the NT 4.0 Server desktop: where a press selects or opens
// each (raw pointer coordinates, bounds strict), the NT 4.0 command it runs,
// and its label. A program the edition does not have answers as a shortcut to
// a missing program does, with the run-error box.
#pragma once
#include <array>

namespace rd {

struct DesktopIconNt4 {
    int x1, x2, y1, y2;   // press box: x1 < px < x2 and y1 < py < y2
    int command;          // run by the second press on the selected icon
    const char* label;    // "#" breaks the line
};

inline constexpr int kRunErrorCommandNt4 = 44;
inline constexpr int kDialUpCommandNt4 = 28;

// clang-format off
inline constexpr std::array<DesktopIconNt4, 6> kDesktopIconsNt4 = {{
    {.x1 = 20, .x2 = 54,  .y1 = -4,  .y2 = 38,  .command = kRunErrorCommandNt4, .label = "My Computer"},
    {.x1 = 20, .x2 = 54,  .y1 = 58,  .y2 = 100, .command = kDialUpCommandNt4,   .label = "Network#Neighborhood"},
    {.x1 = 20, .x2 = 54,  .y1 = 131, .y2 = 174, .command = kRunErrorCommandNt4, .label = "Inbox"},
    {.x1 = 20, .x2 = 54,  .y1 = 203, .y2 = 243, .command = kRunErrorCommandNt4, .label = "Recycle Bin"},
    {.x1 = 20, .x2 = 54,  .y1 = 279, .y2 = 327, .command = kRunErrorCommandNt4, .label = "Internet#Explorer"},
    {.x1 = 91, .x2 = 125, .y1 = -4,  .y2 = 58,  .command = kRunErrorCommandNt4, .label = "My Briefcase"},
}};
// clang-format on

}  // namespace rd
