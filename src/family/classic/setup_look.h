// What NT 4.0's and 2000's setups draw alike: the bevels of both editions,
// the 95 greys with no inner light line (the inner top and left ring of a
// raised box is the face itself), and the setup look, whose title bars are
// the gradient of J2000titlebar1. NT 4.0's desktop look and 2000's started
// system's are this look with title bars of their own.
#pragma once
#include "family/classic/classic.h"
#include "look/look.h"

namespace rd {

struct Game;

namespace look95 {

// clang-format off
inline constexpr int kInactiveTitle = 14408667;

inline constexpr ColourRoles kNtRoles = {
    .highlight   = kLook95.roles.highlight,
    .light       = kLook95.roles.face,   // no inner light
    .face        = kLook95.roles.face,
    .shadow      = kLook95.roles.shadow,
    .dark_shadow = kLook95.roles.dark_shadow,
};

inline constexpr Look kSetupLook = {
    .roles     = kNtRoles,
    .text      = kLook95.roles.dark_shadow,
    .selection = kSelectionBlue,
    .body_font = "msans7",
    .title     = {.sprite         = "J2000titlebar1",
                  .active_frame   = 0,
                  .inactive_frame = 1,
                  .font           = "msans7b",
                  .inset          = 3,
                  .height         = 18,
                  .text_dx        = 5,
                  .text_dy        = 4,
                  .icon_text_dx   = 22,
                  .active_text    = kLook95.roles.highlight,
                  .inactive_text  = kInactiveTitle},
};
// clang-format on

// Whether the system has started: the phases past the setup (the first start
// at level 9, the desktop at level 10), where NT 4.0 and 2000 leave the
// setup look for their own.
bool started_system(const Game& g);

}  // namespace look95

}  // namespace rd
