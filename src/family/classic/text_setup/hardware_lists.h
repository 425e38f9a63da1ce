// The lists the NT 4.0 text-mode setup offers while the player reviews the
// hardware it found: computer types, displays, pointing devices and keyboard
// layouts, and the keyboard-layout list drawn as a window of 18 rows that
// follows the chosen row.
#pragma once
#include <string_view>

namespace rd {

struct Game;

inline constexpr int kHardwareComputer = 0;
inline constexpr int kHardwareDisplay = 1;
inline constexpr int kHardwarePointer = 2;
inline constexpr int kHardwareLayout = 3;

inline constexpr int kKeyboardLayouts = 62;  // entries 1 to 62
inline constexpr int kLayoutUs = 58;
inline constexpr int kLayoutRowsShown = 18;
inline constexpr int kLayoutRowH = 17;

// The first and last index of a list (the layouts have no entry 0).
int hardware_first(int list);
int hardware_last(int list);

// The name of entry index of list; "" outside the list.
std::string_view JNT4hardware(int index, int list);

// The first keyboard layout of the 18 rows shown while selected is chosen.
int first_layout_shown(int selected);

// Draws the keyboard-layout list (list 0) with its first visible row's text at
// (x, y), the chosen row highlighted, and keeps that row's name in J2selected.
void JNT4kdist(Game& g, int list, int x, int y, int selected);

}  // namespace rd
