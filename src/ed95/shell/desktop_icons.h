// The six icons of the 95 desktop: where a press selects or opens each (raw
// pointer coordinates, bounds strict), what it runs, and its label.
#pragma once
#include <array>

namespace rd {

struct Game;

struct DesktopIcon {
    int x1, x2, y1, y2;   // press box: x1 < px < x2 and y1 < py < y2
    int command;          // run by the second press on the selected icon
    const char* label;    // "#" breaks the line
};

// clang-format off
inline constexpr std::array<DesktopIcon, 6> kDesktopIcons = {{
    {.x1 = 20, .x2 = 54,  .y1 = -4,  .y2 = 38,  .command = 36, .label = "My Computer"},
    {.x1 = 20, .x2 = 54,  .y1 = 58,  .y2 = 100, .command = 45, .label = "Inbox"},
    {.x1 = 20, .x2 = 54,  .y1 = 131, .y2 = 174, .command = 44, .label = "Recycle Bin"},
    {.x1 = 20, .x2 = 54,  .y1 = 203, .y2 = 243, .command = 21, .label = "The Internet"},
    {.x1 = 20, .x2 = 54,  .y1 = 279, .y2 = 327, .command = 43, .label = "Online Services"},
    {.x1 = 91, .x2 = 125, .y1 = -4,  .y2 = 58,  .command = 46, .label = "The Microsoft#Network"},
}};
// clang-format on

// The online-network icon, shown only until the player removes it.
inline constexpr int kOnlineNetworkIcon = 5;

bool desktop_icon_shown(const Game& g, int icon);

}  // namespace rd
