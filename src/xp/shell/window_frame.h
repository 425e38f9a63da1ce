// The XP window frame painter: one window's body, the explorer toolbar and
// left pane, the menu-bar labels and contents, then over them its blue title bar with rounded caps, the side and
// bottom borders, the caption buttons with their look under the pointer, the
// title icon and the white title. Active and inactive windows differ only in
// the bar and the borders.
#pragma once

namespace rd {

struct Game;

// Draws window w when it is shown; sets `window` to w and limitxtnv in any
// case, and `align` for a shown explorer window.
void JXPWC(Game& g, int w);

// The caption buttons' places: d pixels left of the window's right edge, at
// PY + 3, 17 pixels square, hit as drawn (the pointer 7 pixels up).
inline constexpr int kCaptionCloseDx = 20;
inline constexpr int kCaptionMaxDx = 38;
inline constexpr int kCaptionMinDx = 56;
inline constexpr int kCaptionDy = 3;
inline constexpr int kCaptionSize = 17;

}  // namespace rd
