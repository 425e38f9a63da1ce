// The XP look: the beige face of its dialogs and bars, the blue of its title
// bars, the colours of its desktop and taskbar, and the fonts it writes with.
// The title bar itself, its caps, borders and caption buttons are pictures
// (src/assets/xp/), drawn by the frame painter.
#pragma once
#include "look/look.h"
#include "platform/bitmap.h"

namespace rd::look_xp {

// clang-format off
inline constexpr int kBlack      = 0;
inline constexpr int kWhite      = 16777215;
inline constexpr int kFace       = make_colour(236, 233, 216);  // dialogs, bodies, buttons
inline constexpr int kShadow     = make_colour(172, 168, 153);
inline constexpr int kDarkShadow = make_colour(113, 111, 100);
inline constexpr int kGreyText   = 12105912;                    // captions of greyed buttons
inline constexpr int kTitleBlue  = make_colour(0, 84, 227);
inline constexpr int kTray       = make_colour(16, 150, 238);   // the taskbar's notification area
inline constexpr int kTrayEdge   = make_colour(10, 80, 160);
inline constexpr int kTooltip    = 14024703;                    // the tooltip's pale yellow
inline constexpr int kMenuBlue   = make_colour(49, 106, 197);   // a lit menu row
inline constexpr int kMenuEdge   = make_colour(172, 168, 153);  // a drop-down menu's border
inline constexpr int kStartEdge  = make_colour(0, 61, 170);     // the Start menu's and its cascades' border

inline constexpr ColourRoles kRoles = {
    .highlight   = kWhite,
    .light       = kFace,
    .face        = kFace,
    .shadow      = kShadow,
    .dark_shadow = kDarkShadow,
};

inline constexpr Look kDesktopLook = {
    .roles     = kRoles,
    .text      = kBlack,
    .selection = kSelectionBlue,
    .body_font = "sans7",
    .title     = {.sprite         = "JXPwindow_barbody1",
                  .active_frame   = 0,
                  .inactive_frame = 1,
                  .font           = "sans8b",
                  .inset          = 0,
                  .height         = 22,
                  .text_dx        = 5,
                  .text_dy        = 5,
                  .icon_text_dx   = 19,
                  .active_text    = kWhite,
                  .inactive_text  = kWhite},
};
// clang-format on

}  // namespace rd::look_xp
