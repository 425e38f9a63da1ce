// The server look's push button and progress bar, drawn by the edition's own
// screens (setup, sign-in, message boxes). Neither keeps state; whoever draws
// a button does its own hit test.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Button styles.
inline constexpr int kButtonDisabled = 0;
inline constexpr int kButtonEnabled = 1;
inline constexpr int kButtonShield = 2;  // enabled, the shield before its caption

// A button with its corner at (x, y). Enabled, it is hot while the pointer
// lies strictly inside it (7 px drop); disabled, its caption is grey whatever
// colour says and it ignores the pointer.
void J19BT(Game& g, int x, int y, int style, int width, int height, std::string_view caption, int colour);

// A progress bar whose green part is `filled` pixels wide (not limited to the bar).
void J19IBAR(Game& g, int x, int y, int width, int height, int filled);

}  // namespace rd
