// The 3.1 scheme: the colour numbers of the 3.1 default colours and its Look
// (flat frames drawn from the J31windows_1 swatches, the bevels only on the
// caption buttons). Data alone, beside the 95 one.
#pragma once
#include "look/look.h"

namespace rd::look31 {

// clang-format off
inline constexpr int kBlack       = 0;
inline constexpr int kWhite       = 16777215;
inline constexpr int kGreyedText  = 14013909;  // a greyed menu row
inline constexpr int kDesktop     = 12632256;  // the plain grey desktop of the default colours

inline constexpr Look kLook31 = {
    .roles     = {.highlight = kWhite, .light = kWhite, .face = 12632256, .shadow = 8421504, .dark_shadow = kBlack},
    .text      = kBlack,
    .selection = 8388608,                       // J31windows_1 swatch 1: navy bands
    .body_font = "cor5",
    .title     = {.sprite        = "J31bar1",
                  .font          = "sans8b",
                  .inset         = 5,           // the sizable frame's; the fixed frame's bar lies 1 px in
                  .height        = 14,
                  .text_dx       = 0,           // each window centres its own title
                  .text_dy       = 5,
                  .icon_text_dx  = 0,           // no window icon stands in a 3.1 title bar
                  .active_text   = kWhite,
                  .inactive_text = kBlack},
};
// clang-format on

}  // namespace rd::look31
