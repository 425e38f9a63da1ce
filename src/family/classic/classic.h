// The classic family: what 95, NT 4.0 and 2000 draw alike. They share the 95
// scheme (look/scheme95.h) and the plain swatches of J31windows_1 named here;
// beside this header the family holds its widgets (widgets.h: bevels, push
// buttons, panels, tabs, fields and title bars in the 95 Look), the caption
// rules of the NT 4.0 and 2000 push buttons (buttons.h), the raised panel
// whose face each edition passes (panel.h), the frame painter every
// classic edition runs on its own data (window_frame.h), and the taskbar
// button's steps with each edition's faces, pictures and places
// (taskbar_button.h).
#pragma once
#include "look/scheme95.h"

namespace rd {

struct Game;

namespace look95 {

inline constexpr const char* kSwatches = "J31windows_1";

// clang-format off
inline constexpr int kDarkEdge   = 0;  // outer bottom and right of a raised box
inline constexpr int kLightEdge  = 2;  // outer top and left of a raised box
inline constexpr int kFace       = 3;
inline constexpr int kShadow     = 4;  // inner bottom and right of a raised box
inline constexpr int kInnerLight = 5;  // inner top and left of a raised box
inline constexpr int kTrack      = 5;  // a scroll bar's track: the inner light's grey
// clang-format on

// A swatch stretched over x..x+w-1, y..y+h-1.
void swatch(Game& g, int frame, int x, int y, int w, int h);

}  // namespace look95

}  // namespace rd
