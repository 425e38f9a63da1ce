// The 95 look's shared vocabulary: its scheme (look/scheme95.h: the colour
// numbers its painters write with and its Look), and the plain swatches of
// J31windows_1 that its painters stretch into boxes and lines, named by the
// part each plays in a raised box.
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
