// The 95 scheme: the colour numbers the 95 family writes with and its Look
// (the colour roles of its bevels, its fonts, its title bars). Data alone, so
// the 95 pictures in assets/ and the 95 widgets draw from the same numbers.
#pragma once
#include "look/look.h"

namespace rd::look95 {

// The selection blue is every family's own (look.h).
using rd::kSelectionBlue;

// clang-format off
inline constexpr int kBlack         = 0;
inline constexpr int kWhite         = 16777215;
inline constexpr int kGrey          = 8421504;
inline constexpr int kLightGrey     = 12435133;
inline constexpr int kNavy          = 8388608;
inline constexpr int kTeal          = 8421376;   // the 95 desktop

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

}  // namespace rd::look95
