// NT 4.0's two looks and the colours its painters write with. The look
// follows the phase: the logon and the desktop (levels 9 and 10) have the
// desktop look, with the flat title bars of J31windows_1; every other phase
// (the graphical setup runs at level 7) has the setup look, whose title bars
// are the 2000-style gradient of J2000titlebar1. Both share NT 4.0's bevels:
// the 95 greys, but with no inner light line, so the inner top and left ring
// of a raised box is the face itself.
#pragma once
#include "family/classic/classic.h"
#include "look/look.h"

namespace rd {

struct Game;

namespace look_nt4 {

// clang-format off
inline constexpr int kBlack         = 0;
inline constexpr int kWhite         = 16777215;
inline constexpr int kDarkGrey      = 8421504;
inline constexpr int kEtchedGrey    = 9341574;   // etched lines and group frames
inline constexpr int kDisabledGrey  = 12435133;  // greyed fields
inline constexpr int kInactiveTitle = 14408667;
inline constexpr int kDesktop       = 8421376;   // the desktop's teal

inline constexpr ColourRoles kRoles = {
    .highlight   = kWhite,
    .light       = look95::kLook95.roles.face,   // no inner light
    .face        = look95::kLook95.roles.face,
    .shadow      = kDarkGrey,
    .dark_shadow = kBlack,
};

inline constexpr Look kDesktopLook = {
    .roles     = kRoles,
    .text      = kBlack,
    .selection = look95::kSelectionBlue,
    .body_font = "msans7",
    .title     = {.sprite         = look95::kSwatches,
                  .active_frame   = 9,
                  .inactive_frame = 10,
                  .font           = "msans7b",
                  .inset          = 3,
                  .height         = 18,
                  .text_dx        = 5,
                  .text_dy        = 4,
                  .icon_text_dx   = 22,
                  .active_text    = kWhite,
                  .inactive_text  = kInactiveTitle},
};
// clang-format on

// The setup look is the desktop look with the gradient title bars.
constexpr Look with_setup_title_bars(Look look) {
    look.title.sprite = "J2000titlebar1";
    look.title.active_frame = 0;
    look.title.inactive_frame = 1;
    return look;
}
inline constexpr Look kSetupLook = with_setup_title_bars(kDesktopLook);

// The look of the phase running now.
bool desktop_look(const Game& g);
const Look& look_of(const Game& g);

}  // namespace look_nt4

}  // namespace rd
