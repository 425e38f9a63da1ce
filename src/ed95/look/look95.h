// The 95 look's shared vocabulary: the colour numbers its painters write with,
// its Look (the colour roles of its bevels, its fonts, its title bars), and the
// plain swatches of J31windows_1 that its painters stretch into boxes and
// lines, named by the part each plays in a raised box.
#pragma once
#include "look/look.h"

namespace rd {

struct Game;

namespace look95 {

// clang-format off
inline constexpr int kBlack         = 0;
inline constexpr int kWhite         = 16777215;
inline constexpr int kGrey          = 8421504;
inline constexpr int kLightGrey     = 12435133;
inline constexpr int kNavy          = 8388608;
inline constexpr int kTeal          = 8421376;   // the 95 desktop
inline constexpr int kSelectionBlue = 8060928;   // selected icons, rows and list items

inline constexpr Look kLook95 = {
    .roles     = {.highlight = kWhite, .light = 14671839, .face = 12632256, .shadow = kGrey, .dark_shadow = kBlack},
    .text      = kBlack,
    .selection = kSelectionBlue,
    .body_font = "sans7",
    .title     = {.sprite        = "J95dialogtitle1",
                  .font          = "sans8b",
                  .inset         = 3,
                  .height        = 16,
                  .text_dx       = 5,
                  .text_dy       = 4,
                  .icon_text_dx  = 22,
                  .active_text   = kWhite,
                  .inactive_text = 14408667},
};
// clang-format on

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
